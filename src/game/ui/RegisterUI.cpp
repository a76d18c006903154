#include "game/Game.h"

#include "game/ui/framework/MenuStateMachine.h"
#include "game/ui/framework/TweenComponents.h"
#include "game/ui/framework/UIDialogBox.h"
#include "game/ui/framework/UILoadingDialogBox.h"
#include "game/ui/framework/UIQuantityPopup.h"
#include "game/ui/framework/UIScrollingText.h"
#include "game/ui/framework/Widgets.h"
#include "game/ui/screens/PlayerClassTab.h"

namespace Velmorian {

void RegisterUI() {
    RegisterClasses<MenuState, MenuStateMachine, UIDialogBox, UILoadingDialogBox, UIQuantityPopup>();
    RegisterClasses<AutoHideScrollbar, GraphicIgnoreRaycast, IncrementScrollViewPosition, KeyLabel, PlaySoundOnClick,
                    ShowForDevice, UIScrollingText, UISetPositionAction>();
    RegisterClasses<LTFadeIn, LTFadeOut, LTMoveBy, LTMoveByUI, LTRotateBy, LTScaleBy>();
    RegisterClasses<PlayerClassTab>();
}

}

/*
 * Registers the UI's component classes with the engine, grouped by area: menu framework, widgets
 * and tweens, then the HUD, then the separate screens with their slots, tabs and fields. The
 * function only names types and runs no logic of theirs, so a new class of this kind is added to
 * the group it belongs to, together with its header above.
 */
#include "game/Game.h"

#include "game/ui/framework/MenuStateMachine.h"
#include "game/ui/framework/TweenComponents.h"
#include "game/ui/framework/UIDialogBox.h"
#include "game/ui/framework/UILoadingDialogBox.h"
#include "game/ui/framework/UIQuantityPopup.h"
#include "game/ui/framework/UIScrollingText.h"
#include "game/ui/framework/Widgets.h"
#include "game/ui/hud/AimReticle.h"
#include "game/ui/hud/Bars.h"
#include "game/ui/hud/BuffIcon.h"
#include "game/ui/hud/ClassBadge.h"
#include "game/ui/hud/NotificationPopup.h"
#include "game/ui/hud/QuickSlotReadouts.h"
#include "game/ui/hud/UIBreathMeter.h"
#include "game/ui/hud/UIConversationScreen.h"
#include "game/ui/hud/UIInterface.h"
#include "game/ui/hud/UIQuestTracker.h"
#include "game/ui/screens/InventorySlots.h"
#include "game/ui/screens/MapPicture.h"
#include "game/ui/screens/MapSceneMarker.h"
#include "game/ui/screens/PlayerClassTab.h"
#include "game/ui/screens/QuestLogWindow.h"
#include "game/ui/screens/StatFields.h"
#include "game/ui/screens/UIGemShopScreen.h"
#include "game/ui/screens/UIInventoryScreen.h"
#include "game/ui/screens/UIItemContainerScreen.h"
#include "game/ui/screens/UIItemDetails.h"
#include "game/ui/screens/UIItemShopScreen.h"
#include "game/ui/screens/UIItemShopSlot.h"
#include "game/ui/screens/UISkillScreen.h"
#include "game/ui/screens/UISkillSlot.h"
#include "game/ui/screens/UIStatsScreen.h"
#include "game/ui/screens/UIWorldMapScreen.h"

namespace Velmorian {

void RegisterUI() {
    // MenuState is listed beside its subclasses because it is a concrete class and can serve as a
    // screen without code of its own. Such a state falls back to its class name as ID, and the
    // machine's lookup returns the first match, so two plain ones on the same machine need IDs of
    // their own.
    RegisterClasses<MenuState, MenuStateMachine, UIDialogBox, UILoadingDialogBox, UIQuantityPopup>();
    RegisterClasses<AutoHideScrollbar, GraphicIgnoreRaycast, HideWhenEmpty, IncrementScrollViewPosition, KeyLabel,
                    PlaySoundOnClick, ShowForDevice, SliderStepName, UIScrollingText, UISetPositionAction>();
    // Just the concrete tweens stand here. Their bases, TweenComponent and LoopingTweenComponent,
    // leave MakeTween pure virtual and cannot be instantiated.
    RegisterClasses<LTFadeIn, LTFadeOut, LTMoveBy, LTMoveByUI, LTRotateBy, LTScaleBy>();

    RegisterClasses<UIInterface, AimReticle, BuffIcon, NotificationPopup, UIBreathMeter, UIQuestTracker,
                    UIConversationScreen>();
    RegisterClasses<HealthBar, EnergyBar, XPBar, EnemyHealthBar, ClassBadge, PotionCountLabel, SkillCooldownDial>();

    RegisterClasses<UIInventoryScreen, UIInventoryDropSlot, UIInventoryEquipSlot, UIInventoryItemSlot,
                    UIInventoryItemTab, UIInventoryStatField, UIItemDetails>();
    RegisterClasses<UIItemContainerScreen, UIItemContainerSlot, UIItemContainerTab>();
    RegisterClasses<UIGemShopScreen, UIGemShopSlot, UIGoldExchangeScreen>();
    RegisterClasses<UIItemShopScreen, UIItemShopSlot, UIItemShopTab, UIQuestLog, QuestLogWindow, QuestHeader,
                    QuestEntry>();
    RegisterClasses<UISkillScreen, UISkillSlot, UIStatsScreen, AttributeField, StatField, PlayerClassTab>();
    RegisterClasses<UIWorldMapScreen, UIFastTravelPoint, MapPicture, WorldMapMarker, StandardMapMarker,
                    StreamingMapMarker>();
}

}

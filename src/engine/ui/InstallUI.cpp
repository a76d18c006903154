/*
 * Registers the UI's component classes, along with TextAsset and ActorName, and then installs
 * UISystem in the runtime.
 */
#include "engine/Services.h"

#include "engine/content/TextAsset.h"
#include "engine/dialogue/ActorName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScreenKeyboard.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"

namespace Engine {

void InstallUI(Runtime& runtime) {
    RegisterClasses<Canvas, CanvasGroup, RectTransform, RectMask, Image, Text>();
    // LinearLayoutGroup is left out because it cannot be created by itself: its constructor is
    // protected and needs an axis, which the horizontal and vertical groups supply.
    RegisterClasses<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, LayoutElement, ContentSizeFitter>();
    RegisterClasses<Button, Toggle, Slider, Scrollbar, ScrollRect, InputField, Dropdown, PressTrigger>();
    RegisterClasses<TextAsset, ActorName, ImmediateGui, ScreenKeyboard>();
    runtime.Install<UISystem>(runtime);
}

}

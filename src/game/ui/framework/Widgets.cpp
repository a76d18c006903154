/*
 * Implements small components that work on their own object or on authored references. Some act
 * once, when created or started, or when an event calls them. Those that mirror changing state,
 * such as scroll bars, child visibility and slider steps, poll it in OnLateUpdate and need no
 * notification from its owner.
 */
#include "game/ui/framework/Widgets.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/object/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Velmorian {
namespace {

// A bar's size is the share of the content in view, so 1 means that all of it fits. If the object
// or the bar is missing, nothing is switched.
void ShowIfNeeded(GameObject* object, const Scrollbar* bar) {
    if (object && bar) object->SetActive(bar->Size() < 1.0f);
}

/// As it is printed on the key.
std::string_view KeyCap(std::string_view key) {
    constexpr std::pair<std::string_view, std::string_view> CAPS[] = {
        {"Escape", "Esc"},   {"Left Shift", "Shift"}, {"Left Ctrl", "Ctrl"},  {"Left Alt", "Alt"},
        {"Return", "Enter"}, {"Mouse Left", "LMB"},   {"Mouse Right", "RMB"}, {"Mouse Middle", "MMB"}};
    for (const auto& [name, cap] : CAPS)
        if (name == key) return cap;
    // Keys outside the table keep their own name.
    return key;
}

}

void AutoHideScrollbar::Describe(Type<AutoHideScrollbar>& type) {
    type.Field("horizontal", &AutoHideScrollbar::m_horizontal);
    type.Field("vertical", &AutoHideScrollbar::m_vertical);
    type.Field("horizontalScrollbar", &AutoHideScrollbar::m_horizontalScrollbar);
    type.Field("verticalScrollbar", &AutoHideScrollbar::m_verticalScrollbar);
    // After the scroll view has measured its content.
    type.UpdateOrder(1);
}

void AutoHideScrollbar::OnLateUpdate() {
    const Ref view = GetComponent<ScrollRect>();
    if (m_horizontal) ShowIfNeeded(m_horizontalScrollbar, view->HorizontalScrollbar());
    if (m_vertical) ShowIfNeeded(m_verticalScrollbar, view->VerticalScrollbar());
}

// Toggles the graphic and not the object, since switching the object off would hide the children
// too. A child counts by its own active flag, whatever its parents' state.
void HideWhenEmpty::OnLateUpdate() {
    const bool shows =
        std::ranges::any_of(Owner().Children(), [](const GameObject* child) { return child->IsActiveSelf(); });
    if (auto* graphic = GetComponent<Graphic>(); graphic && graphic->IsEnabled() != shows) graphic->SetEnabled(shows);
}

void IncrementScrollViewPosition::Describe(Type<IncrementScrollViewPosition>& type) {
    type.Message("ScrollUp", &IncrementScrollViewPosition::ScrollUp);
    type.Message("ScrollDown", &IncrementScrollViewPosition::ScrollDown);
}

// The scroll position is a share of the whole, so rows are converted by the number of the
// content's children: 4 rows out of 20 move it by 0.2. Hidden children count as well, and an empty
// content is skipped to avoid dividing by zero.
void IncrementScrollViewPosition::ScrollBy(float rows) {
    const Ref view = GetComponent<ScrollRect>();
    const auto rowCount = static_cast<float>(view->Content().Owner().Children().size());
    if (rowCount > 0.0f) view->SetVerticalPosition(view->VerticalPosition() + rows / rowCount);
}

void PlaySoundOnClick::Describe(Type<PlaySoundOnClick>& type) {
    type.Field("soundGroup", &PlaySoundOnClick::m_soundGroup);
}

void PlaySoundOnClick::OnCreate() {
    Ref(GetComponent<Button>())->Clicked.Add(this, [this] { Audio::Play(m_soundGroup); });
}

void UISetPositionAction::Describe(Type<UISetPositionAction>& type) {
    type.Field("transform", &UISetPositionAction::m_transform);
    type.Field("position", &UISetPositionAction::m_position);
    type.Message("SetPosition", &UISetPositionAction::SetPosition);
}

void UISetPositionAction::SetPosition() {
    m_transform->SetAnchoredPosition(m_position);
}

void ShowForDevice::Describe(Type<ShowForDevice>& type) {
    type.Field("touch", &ShowForDevice::m_touch);
}

// Decides once, and can only switch off: an object authored inactive stays so even when the device
// matches.
void ShowForDevice::OnCreate() {
    if (m_touch != Runtime::Options().touch) Owner().SetActive(false);
}

void SliderStepName::Describe(Type<SliderStepName>& type) {
    type.Field("slider", &SliderStepName::m_slider);
    type.Field("names", &SliderStepName::m_names);
}

void SliderStepName::OnLateUpdate() {
    if (!m_slider || m_names.empty()) return;
    // Steps count from the slider's least value: with a minimum of 1, a value of 3 is step 2 and
    // picks the third name. Values past the list take the last name. The clamp needs a non-empty
    // list, which the return above ensures.
    const auto step = std::lround(m_slider->GetValue() - m_slider->MinValue());
    const std::string& name = m_names[std::size_t(std::clamp<long>(step, 0, long(m_names.size()) - 1))];
    if (auto* text = GetComponent<Text>(); text && text->GetText() != name) text->SetText(name);
}

void KeyLabel::Describe(Type<KeyLabel>& type) {
    type.Field("action", &KeyLabel::m_action);
}

// Reads the binding once, at the start; the label does not follow later changes by itself.
void KeyLabel::OnStart() {
    Ref(GetComponent<Text>())->SetText(KeyCap(Input::KeyOf(m_action).Text()));
}

}

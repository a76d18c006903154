/*
 * Turns pointer clicks, the shortcut key and the "Click" message into Clicked, all by way of
 * Click, which checks AcceptsInput at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/input/Input.h"

namespace Engine {

void Button::Describe(Type<Button>& type) {
    type.Base<Control>();
    type.Field("onClick", &Button::Clicked);
    type.Field("shortcut", &Button::m_shortcut);
    type.Message("Click", &Button::Click);
}

void Button::Click() {
    if (AcceptsInput()) Clicked();
}

void Button::OnEnable() {
    m_shortcutIsDown = false;
    m_frameShown = Time::FrameCount();
}

void Button::OnUpdate() {
    // The press that brought the button up is not meant for it.
    if (m_shortcut.IsEmpty() || m_frameShown == Time::FrameCount()) return;
    if (Input::KeyPressed(m_shortcut))
        m_shortcutIsDown = !Input::IsTextEntry() && AcceptsInput();
    else if (!Input::KeyHeld(m_shortcut) && std::exchange(m_shortcutIsDown, false))
        Click();
}

}

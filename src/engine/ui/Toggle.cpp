/*
 * Holds an on/off state that clicks and code both change through SetOn(), which updates the
 * checkmark before it tells listeners.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Control>();
    type.Field("isOn", &Toggle::m_isOn);
    type.Field("checkmark", &Toggle::m_checkmark);
    type.Field("onValueChanged", &Toggle::ValueChanged);
    type.Message("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    // The new state is already stored when listeners run, so one that sets it again ends here.
    if (std::exchange(m_isOn, on) == on) return;
    ShowState();
    ValueChanged(on);
}

void Toggle::OnPointerClick(const Pointer&) {
    if (AcceptsInput()) SetOn(!m_isOn);
}

void Toggle::ShowState() {
    if (m_checkmark) m_checkmark->SetActive(m_isOn);
}

}

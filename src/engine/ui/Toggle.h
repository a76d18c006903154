#pragma once

#include "engine/ui/Control.h"

namespace Engine {

class Toggle final : public Control, public IClickHandler {
public:
    static void Describe(Type<Toggle>& type);

    /// "onValueChanged": at once on every real change, also from code and while hidden.
    WiredEvent<bool> ValueChanged;

    bool IsOn() const { return m_isOn; }
    void SetOn(bool on);
    void OnPointerClick(const Pointer& pointer) override;

private:
    void OnCreate() override { ShowState(); }
    void ShowState();

    bool m_isOn = false;
    Ref<GameObject> m_checkmark;
};

}

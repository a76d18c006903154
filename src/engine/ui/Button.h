#pragma once

#include "engine/ui/Control.h"

namespace Engine {

class Button final : public Control, public IClickHandler {
public:
    static void Describe(Type<Button>& type);

    WiredEvent<> Clicked;  ///< "onClick"

    /// Raises Clicked if the button accepts input.
    void Click();
    void OnPointerClick(const Pointer&) override { Click(); }

private:
    void OnUpdate() override;
    void OnEnable() override;
    bool LooksPressed() const override { return m_shortcutIsDown || Control::LooksPressed(); }

    /// A key that clicks the button. It acts on release, so that whatever the click uncovers does not see the press.
    Name m_shortcut;
    bool m_shortcutIsDown = false;
    int m_frameShown = 0;
};

}

#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIElement.h"

namespace Engine {

/// The base of the stock controls. It tints its object and all below it to show hover, press and being disabled.
class Control : public UIElement, public IPressHandler {
public:
    static void Describe(Type<Control>& type);

    /// The control's own flag.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    /// Whether it is active, and both its own flag and its canvas groups allow input.
    bool AcceptsInput() const;

    void Modify(UIContext& context) const override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

protected:
    virtual bool LooksPressed() const { return m_presses > 0; }

private:
    bool m_interactable = true;
    Color m_normalTint{0.88f, 0.88f, 0.88f, 1.0f};  ///< Leaves room for the hover, which is white.
    Color m_pressedTint{0.62f, 0.62f, 0.62f, 1.0f};
    Color m_disabledTint{0.62f, 0.62f, 0.62f, 0.55f};
    int m_presses = 0;
};

}

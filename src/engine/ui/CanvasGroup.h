#pragma once

#include "engine/animation/IAnimatable.h"
#include "engine/ui/UIElement.h"

namespace Engine {

/// Fades, or locks the controls of, its object and all below it.
class CanvasGroup final : public UIElement, public IAnimatable {
public:
    static void Describe(Type<CanvasGroup>& type);

    /// False when a group at or above the object is not interactable; one that ignores its parents ends the search.
    /// The stock controls obey this. A pointer handler of the game's own asks for itself, if it wants to.
    static bool AllowsInteraction(const GameObject& object);

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

    void Modify(UIContext& context) const override;
    /// "alpha".
    bool Animate(Name property, const Vec4& value) override;

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}

#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

/// Shows a sprite, or a plain quad when it has none.
class Image final : public Graphic {
public:
    /// How a fill below 1 is shown: from the left, from the bottom, or clockwise from the top.
    enum class FillMethod { Horizontal, Vertical, Radial };

    static void Describe(Type<Image>& type);

    Sprite* GetSprite() const { return m_sprite; }
    void SetSprite(Sprite* sprite);
    /// Shown in place of the sprite, unless it is none.
    void SetOverrideSprite(Sprite* sprite);
    Sprite* ShownSprite() const { return m_overrideSprite ? m_overrideSprite : m_sprite; }

    float FillAmount() const { return m_fillAmount; }
    /// Clamped to 0..1; not a number counts as 0.
    void SetFillAmount(float amount) { m_fillAmount = amount > 0.0f ? Clamp01(amount) : 0.0f; }

    void Draw(DrawList& list, const Rect& rect, Color tint) const override;

private:
    Ref<Sprite> m_sprite;
    Ref<Sprite> m_overrideSprite;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    float m_fillAmount = 1.0f;
    bool m_preserveAspect = false;
};

}

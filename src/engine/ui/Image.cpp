/*
 * Draws a sprite, or a plain quad, cut down to its fill amount. Draw picks the sprite to show,
 * shrinks the box to the sprite's shape if asked, and hands DrawList either a radial slice or a
 * rectangular part.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

/// The largest rectangle of that shape in the middle of the box.
Rect FitInside(const Rect& box, Vec2 shape) {
    if (shape.x <= 0.0f || shape.y <= 0.0f) return box;
    // A 50 by 50 shape in a box of 200 by 100 takes the smaller factor, 2, and becomes 100 by 100.
    const Vec2 half = shape * std::min(box.Width() / shape.x, box.Height() / shape.y) * 0.5f;
    return {box.Center() - half, box.Center() + half};
}

}

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &Image::m_sprite);
    type.Field("fillMethod", &Image::m_fillMethod);
    type.Field("fillAmount", &Image::m_fillAmount);
    type.Field("preserveAspect", &Image::m_preserveAspect);
}

void Image::SetSprite(Sprite* sprite) {
    m_sprite = sprite;
}

void Image::SetOverrideSprite(Sprite* sprite) {
    m_overrideSprite = sprite;
}

void Image::Draw(DrawList& list, const Rect& rect, Color tint) const {
    const Sprite* sprite = ShownSprite();
    const Rect box = sprite && m_preserveAspect ? FitInside(rect, sprite->Size()) : rect;
    const Color color = GetColor() * tint;
    if (box.IsEmpty() || m_fillAmount <= 0.0f) return;

    if (m_fillMethod == FillMethod::Radial && m_fillAmount < 1.0f) {
        list.AddSpriteSlice(sprite, box, color, m_fillAmount);
    } else {
        // A horizontal fill of 0.25 shows the part from (0, 0) to (0.25, 1). A full radial fill
        // also ends up here and shows everything.
        const Vec2 shown = m_fillMethod == FillMethod::Vertical ? Vec2(1.0f, m_fillAmount) : Vec2(m_fillAmount, 1.0f);
        list.AddSprite(sprite, box, color, {Vec2(0.0f), shown});
    }
}

}

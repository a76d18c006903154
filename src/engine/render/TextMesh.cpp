/*
 * Draws a line of text at its object's place on the screen, in pixels. While enabled, the
 * component is listed in the RenderWorld.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/View.h"

namespace Engine {
namespace {

/// As parts of the screen's height: text stays legible from afar, and modest beside the camera.
constexpr float SMALLEST = 0.022f;
constexpr float LARGEST = 0.075f;

}

void TextMesh::Describe(Type<TextMesh>& type) {
    type.Field("text", &TextMesh::m_text);
    type.Field("color", &TextMesh::m_color);
    type.Field("size", &TextMesh::m_size);
    type.Field("reach", &TextMesh::m_reach);
}

void TextMesh::Draw(const View& view, DrawList& list) const {
    const Vec4 clip = view.viewProjection * Vec4(Owner().Position(), 1.0f);
    // clip.w is the depth along the view direction, so this also drops text behind the camera
    // before the division by it.
    if (clip.w < view.nearPlane || (m_reach > 0.0f && clip.w > m_reach)) return;

    const Font& font = Font::Get(FontStyle::Bold);
    // At depth 10 with a half height of 0.5, 0.3 m fills 0.03 of the screen. The object's scale
    // comes after the clamp and can exceed its limits.
    const float onScreen = Clamp(m_size / (2.0f * view.halfSize.y * clip.w), SMALLEST, LARGEST);
    const float size = onScreen * list.ScreenSize().y * Owner().WorldScale().y;
    const Vec2 center = (Vec2(clip) / clip.w * 0.5f + 0.5f) * list.ScreenSize();
    const Vec2 pen = center + Vec2(-font.Width(m_text, size) / 2.0f, font.LineHeight(size) / 2.0f - font.Ascent(size));

    // Squared alpha makes the four overlapping outline copies fade sooner than the text: 0.5
    // becomes 0.25.
    const Color outline{0.08f, 0.05f, 0.06f, m_color.a * m_color.a};
    for (const Vec2& side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)})
        list.AddText(font, size, pen + side * std::ceil(size * 0.035f), m_text, outline);
    list.AddText(font, size, pen, m_text, m_color);
}

void TextMesh::OnEnable() {
    RenderWorld::Get().texts.Add(this);
}

void TextMesh::OnDisable() {
    RenderWorld::Get().texts.Remove(this);
}

}

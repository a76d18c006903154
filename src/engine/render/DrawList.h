#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Atlas.h"

#include <string_view>

namespace Engine {

class Texture;

/// Maps a widget's own units to pixels.
struct Transform2 {
    Vec2 origin;
    Vec2 xAxis{1.0f, 0.0f};
    Vec2 yAxis{0.0f, 1.0f};

    Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
};

/// What is drawn over the picture, in order. Pixels count from the screen's bottom left.
/// Only a change of clip or a sprite with a texture of its own costs a further draw call.
class DrawList {
public:
    /// Consecutive vertices that are drawn together.
    struct Run {
        int first = 0;
        Rect clip;
        const Texture* texture = nullptr;  ///< None is the atlas.
    };

    explicit DrawList(Atlas& atlas) : m_atlas(atlas) {}

    /// Empties the list for a screen of that many pixels.
    void Reset(IVec2 screenSize);
    Vec2 ScreenSize() const { return m_clips.front().max; }

    /// Applies to all that is added from now on, but not to clips.
    void SetTransform(const Transform2& transform) { m_transform = transform; }
    /// What is added from now on fades out over the last `width` pixels below the top and above the bottom of `edges`,
    /// as scrolling text does at the edges of its window. A width of 0 fades nothing.
    void SetFade(const Rect& edges, float width) { m_fade = {edges, width}; }
    /// In pixels; it narrows the clip that is in force.
    void PushClip(const Rect& pixels);
    void PopClip();

    void AddRect(const Rect& box, Color color) { AddGradient(box, color, color); }
    void AddGradient(const Rect& box, Color bottom, Color top);
    /// Stretches the sprite over the box, and its border keeps its size as far as there is room.
    /// Only `part` of the box shows, in 0..1, as for a bar that is half full. None draws a plain rectangle.
    void AddSprite(const Sprite* sprite, const Rect& box, Color color, const Rect& part = {{0, 0}, {1, 1}});
    /// The slice of the sprite that a clock's hand sweeps from twelve in `amount` of a turn.
    void AddSpriteSlice(const Sprite* sprite, const Rect& box, Color color, float amount, bool clockwise = true);
    /// One line of UTF-8 text from the pen on its baseline; gives the width that the pen has moved by.
    float AddText(const Font& font, float size, Vec2 pen, std::string_view text, Color color);

    const std::vector<AtlasVertex>& Vertices() const { return m_vertices; }
    const std::vector<Run>& Runs() const { return m_runs; }

private:
    AtlasRegion UseSprite(const Sprite* sprite, Vec2 shownSize);
    void UseTexture(const Texture* texture);
    void AddQuad(const Transform2& transform, const Rect& box, const AtlasRegion& region, Rgba8 bottom, Rgba8 top);

    struct Fade {
        Rect edges;
        float width = 0.0f;
    };

    Atlas& m_atlas;
    Transform2 m_transform;
    Fade m_fade;
    std::vector<Rect> m_clips;
    std::vector<AtlasVertex> m_vertices;
    std::vector<Run> m_runs;
};

}

#pragma once

#include "engine/object/Object.h"
#include "engine/render/Bitmap.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

enum class FigureKind { Rect, Circle, Polygon, Line };

/// One flat figure of a sprite. docs/art.md explains the fields.
struct Figure {
    static void Describe(Type<Figure>& type);

    FigureKind kind = FigureKind::Rect;
    Vec2 center{0.0f};
    Vec2 size{0.0f};
    float radius = 0.0f;
    std::vector<Vec2> points;
    bool smooth = false;
    float rotation = 0.0f;

    Color color;
    std::optional<Color> bottomColor;
    float stroke = 0.0f;
    float blur = 0.0f;
    bool erase = false;
};

/// Paints figures in order over a premultiplied image that shows a canvas of `canvasSize`.
void PaintFigures(std::span<const Figure> figures, Vec2 canvasSize, Bitmap& image);

}

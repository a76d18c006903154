#pragma once

#include "engine/render/DynamicRenderer.h"

#include <vector>

namespace Engine {

/// A thin line through moving objects, such as a bowstring.
class LineRenderer final : public DynamicRenderer {
public:
    static void Describe(Type<LineRenderer>& type);

    void Build(GeometryBatch& batch) const override;

private:
    std::vector<Ref<GameObject>> m_points;
    float m_width = 0.01f;
    Color m_color;
};

}

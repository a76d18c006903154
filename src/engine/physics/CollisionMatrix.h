#pragma once

#include <array>
#include <map>

#include "engine/content/Assets.h"

namespace Engine {

/// Which layers meet. Each listed pair holds both ways, and a layer that is never named meets nothing.
class CollisionMatrix final : public Asset {
public:
    static void Describe(Type<CollisionMatrix>& type) { type.Field("meets", &CollisionMatrix::m_meets); }

    const std::array<LayerMask, LAYER_COUNT>& Rows() const { return m_rows; }

private:
    void OnLoaded() override;

    std::map<std::string, LayerMask> m_meets;
    std::array<LayerMask, LAYER_COUNT> m_rows;
};

}

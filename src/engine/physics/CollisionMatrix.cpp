/*
 * Turns the layers that the asset lists by name into a mask of partners for each layer, written in
 * both directions.
 */
#include "engine/physics/CollisionMatrix.h"

#include <stdexcept>

namespace Engine {

void CollisionMatrix::OnLoaded() {
    for (const auto& [name, others] : m_meets) {
        const int layer = LayerByName(name);
        if (layer < 0) throw std::invalid_argument("there is no layer " + name);
        // Adds to the row, since an earlier name may have put pairs there already.
        m_rows[layer] = m_rows[layer] | others;
        for (int other = 0; other < LAYER_COUNT; ++other)
            if (others.Contains(other)) m_rows[other] = m_rows[other] | LayerMask::Of(layer);
    }
}

}

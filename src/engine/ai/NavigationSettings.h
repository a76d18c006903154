#pragma once

namespace Engine {

/// The walker that a navigation mesh is made for, and the mesh's grain. Metres and degrees.
struct NavigationSettings {
    static constexpr int CELLS_PER_TILE = 64;

    float agentRadius = 0.5f;
    float agentHeight = 1.8f;
    float maxClimb = 0.3f;
    float maxSlope = 42.0f;
    float cellSize = 0.25f;
    float cellHeight = 0.1f;

    float TileSize() const { return cellSize * CELLS_PER_TILE; }
};

}

#pragma once

#include "engine/render/Terrain.h"
#include "game/Common.h"

#include <map>

namespace Velmorian {

class WorldMover;

/// Joins the terrains of a streamed world to their neighbours whenever tiles come or go, so that no seam shows.
/// The first terrain seen fixes the grid: its corner and its size.
class TerrainNeighbours final : public Component {
public:
    static void Describe(Type<TerrainNeighbours>& type);

    void SetNeighbours();

private:
    Ref<WorldMover> m_worldMover;
    std::vector<Ref<Terrain>> m_terrains;
    std::map<std::pair<int, int>, Ref<Terrain>> m_terrainDict;
    std::optional<Vec2> m_firstPosition;
    Vec2 m_size{1.0f};
};

}

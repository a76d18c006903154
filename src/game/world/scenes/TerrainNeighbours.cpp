/*
 * Sorts the loaded terrains into a grid of cells and joins each new one to whatever stands in the
 * cells around it. The cells are worked out from true positions, with the world's offset taken
 * off, so a terrain keeps its cell however often the origin shifts. A call that finds no new
 * terrain changes no joins.
 */
#include "game/world/scenes/TerrainNeighbours.h"

#include "game/world/scenes/WorldMover.h"

namespace Velmorian {

void TerrainNeighbours::Describe(Type<TerrainNeighbours>& type) {
    type.Field("worldMover", &TerrainNeighbours::m_worldMover);
}

void TerrainNeighbours::SetNeighbours() {
    // Terrains of unloaded tiles read as none, and their places are taken by the next ones there.
    std::erase_if(m_terrains, [](const Ref<Terrain>& terrain) { return !terrain; });
    std::vector<Terrain*> fresh;
    for (Terrain* terrain : Terrain::All())
        if (std::ranges::none_of(m_terrains, [&](const Ref<Terrain>& known) { return known.Get() == terrain; }))
            fresh.push_back(terrain);
    if (fresh.empty()) return;

    const Vec3 move = m_worldMover ? m_worldMover->CurrentMove() : Vec3(0.0f);
    if (!m_firstPosition) {
        const Vec3 first = fresh.front()->Owner().Position() - move;
        m_firstPosition = Vec2(first.x, first.z);
        // Whole units, and at least 1, so that the division below never meets a zero size.
        m_size = glm::max(Vec2(glm::trunc(fresh.front()->Size().x), glm::trunc(fresh.front()->Size().z)), Vec2(1.0f));
    }
    std::vector<std::pair<int, int>> keys;
    for (Terrain* terrain : fresh) {
        m_terrains.emplace_back(terrain);
        const Vec3 place = terrain->Owner().Position() - move;
        // With a size of 500 and the first terrain at x = 1000, one at x = 2000.2 gives 2.0004 and
        // rounds to cell 2; rounding absorbs small drift in the positions.
        const Vec2 cell = glm::round((Vec2(place.x, place.z) - *m_firstPosition) / m_size);
        keys.emplace_back(int(cell.x), int(cell.y));
        m_terrainDict[keys.back()] = terrain;
    }
    const auto at = [&](int x, int z) -> Terrain* {
        const auto found = m_terrainDict.find({x, z});
        return found == m_terrainDict.end() ? nullptr : found->second.Get();
    };
    // Runs only after all new terrains are in the grid, so that two arriving together find each
    // other. Empty cells are passed on as null.
    for (const auto& [x, z] : keys) {
        Terrain* terrain = at(x, z);
        if (!terrain) continue;
        terrain->Stitch(at(x - 1, z), at(x, z + 1), at(x + 1, z), at(x, z - 1));
        // Each corner is shared with the diagonal neighbour too.
        for (const int cornerX : {x, x + 1})
            for (const int cornerZ : {z, z + 1})
                Terrain::JoinCorners({at(cornerX - 1, cornerZ - 1), at(cornerX, cornerZ - 1), at(cornerX - 1, cornerZ),
                                      at(cornerX, cornerZ)});
    }
}

}

#pragma once

#include "engine/ai/NavigationPath.h"
#include "engine/ai/NavigationTileBuilder.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

/// An endless Detour mesh whose tiles are built when a question first reaches them. It knows nothing of scenes: all
/// positions are in its own frame.
class NavigationTiles {
public:
    /// Gives the scenery that reaches into the bounds.
    using ScenerySource = std::function<TileScenery(const Bounds&)>;

    NavigationTiles(const NavigationSettings& settings, ScenerySource scenery);
    ~NavigationTiles();

    /// Builds up to so many of the missing tiles under the bounds; true when there were any.
    bool Build(const Bounds& area, int limit = std::numeric_limits<int>::max());
    /// Forgets the tiles that scenery within the bounds affects.
    void Remove(const Bounds& area);
    int TileCount() const { return int(m_tiles.size()); }

    /// The nearest point on the mesh within the given distances along each axis.
    std::optional<Vec3> Nearest(const Vec3& point, const Vec3& reach);
    NavigationPath FindPath(const Vec3& from, const Vec3& to);

private:
    struct Place {
        unsigned polygon = 0;
        Vec3 point{};
    };

    TileCoord TileAt(const Vec3& point) const;
    void BuildTile(TileCoord tile);
    void MakeRoomNear(TileCoord tile);
    void Unlink(TileCoord tile);
    std::optional<Place> Locate(const Vec3& point, const Vec3& reach);
    bool IsStraightWalk(const Place& from, const Place& to) const;
    NavigationPath Search(const Place& from, const Place& to) const;

    NavigationSettings m_settings;
    ScenerySource m_scenery;
    /// Detour points into this data. Tiles with nothing to walk on are kept too, empty.
    std::map<TileCoord, std::vector<unsigned char>> m_tiles;
    std::unique_ptr<dtNavMesh> m_mesh;
    std::unique_ptr<dtNavMeshQuery> m_query;
};

}

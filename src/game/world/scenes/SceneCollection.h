#pragma once

#include "game/Common.h"

#include <array>
#include <optional>

namespace Velmorian {

/// The index of a tile along x, y and z.
using TileKey = std::array<int, 3>;

/// One grid of a streamed world: the names of its tile scenes, the size of a tile and the indices that exist.
/// A tile scene is named after the prefix and its indices, as "World_x-2_z5"; an axis without a part is 0.
class SceneCollection final : public Component {
public:
    static void Describe(Type<SceneCollection>& type);

    /// The indices in a tile scene's name; a trailing ".lua" is ignored.
    static TileKey KeyOfName(std::string_view sceneName, std::string_view prefix);
    static std::string WithoutExtension(std::string_view sceneName);

    std::span<const std::string> Names() const { return m_names; }
    const std::string& Prefix() const { return m_prefixScene; }
    /// Metres per tile along each axis; 0 on an axis that is not cut.
    Vec3 TileSize() const;
    bool IsCut(int axis) const { return m_split[size_t(axis)]; }
    int Lowest(int axis) const { return m_lowest[size_t(axis)]; }
    int Highest(int axis) const { return m_highest[size_t(axis)]; }
    /// The number of tiles along the axis.
    int Range(int axis) const { return std::max(Highest(axis) - Lowest(axis) + 1, 1); }
    /// The tile under a point of the unshifted world.
    TileKey TileAt(Vec3 position) const;

private:
    std::string m_prefixScene = "Scene";
    std::vector<std::string> m_names;
    std::array<bool, 3> m_split{true, false, true};
    std::array<int, 3> m_size{10, 10, 10};
    std::array<int, 3> m_lowest{0, 0, 0};
    std::array<int, 3> m_highest{0, 0, 0};
};

}

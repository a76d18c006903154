/*
 * Turns scene names and world positions into tile keys with one whole number for each axis. Either
 * way, an axis that is not named or not cut stays 0.
 */
#include "game/world/scenes/SceneCollection.h"

#include <charconv>
#include <ranges>

namespace Velmorian {
namespace {

constexpr std::string_view SCENE_EXTENSION = ".lua";

}

void SceneCollection::Describe(Type<SceneCollection>& type) {
    type.Field("prefixScene", &SceneCollection::m_prefixScene);
    type.Field("names", &SceneCollection::m_names);
    type.Field("split", &SceneCollection::m_split);
    type.Field("size", &SceneCollection::m_size);
    type.Field("lowest", &SceneCollection::m_lowest);
    type.Field("highest", &SceneCollection::m_highest);
}

std::string SceneCollection::WithoutExtension(std::string_view sceneName) {
    if (sceneName.ends_with(SCENE_EXTENSION)) sceneName.remove_suffix(SCENE_EXTENSION.size());
    return std::string(sceneName);
}

TileKey SceneCollection::KeyOfName(std::string_view sceneName, std::string_view prefix) {
    // With the prefix "World", "World_x2_z-1.lua" becomes "_x2_z-1", whose parts "", "x2" and
    // "z-1" give {2, 0, -1}.
    std::string name = WithoutExtension(sceneName);
    if (name.starts_with(prefix)) name.erase(0, prefix.size());
    TileKey key{0, 0, 0};
    // Read by hand rather than through a split view, which the style checker's parser cannot follow.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t stop = std::min(name.find('_', start), name.size());
        const std::string part = name.substr(start, stop - start);
        start = stop + 1;
        if (part.empty() || part[0] < 'x' || part[0] > 'z') continue;
        std::string digits;
        std::ranges::copy_if(part, std::back_inserter(digits), [](char c) { return c < 'x' || c > 'z'; });
        int index = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // The rest of the part must be a number to its end, so "x" and "x2b" change nothing. If an
        // axis is named twice, the later number stays.
        if (error == std::errc() && end == digits.data() + digits.size()) key[size_t(part[0] - 'x')] = index;
    }
    return key;
}

Vec3 SceneCollection::TileSize() const {
    // Zero marks an uncut axis, and TileAt tests for it before dividing.
    Vec3 size(0.0f);
    for (int axis = 0; axis < 3; ++axis)
        if (IsCut(axis)) size[axis] = float(m_size[size_t(axis)]);
    return size;
}

TileKey SceneCollection::TileAt(Vec3 position) const {
    const Vec3 size = TileSize();
    TileKey key{0, 0, 0};
    // Rounds down, not toward zero: with tiles of 100, -50 lies in tile -1, while a plain cast
    // would put it in 0 beside 50.
    for (int axis = 0; axis < 3; ++axis)
        if (size[axis] > 0.0f) key[size_t(axis)] = int(std::floor(position[axis] / size[axis]));
    return key;
}

}

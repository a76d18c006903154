#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

inline constexpr int LAYER_COUNT = 32;

/// A set of layers. In content: a list of layer names, or "Everything".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    template <class... Layers>
    static constexpr LayerMask Of(Layers... layers) {
        return {((1u << layers) | ...)};
    }

    constexpr bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

/// The number that "data/layers" gives the name, or -1.
int LayerByName(std::string_view name);

}

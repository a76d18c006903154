#pragma once

#include "engine/math/Math.h"

#include <cstdint>

/// Repeatable irregularity for looks. It leaves the game's random generator alone, whose draw order is a rule.
namespace Engine {

/// A value in -1..1 that depends on nothing but the arguments.
constexpr float HashNoise(int x, int y, int z = 0) {
    uint32_t hash = uint32_t(x) * 0x9E3779B1u + uint32_t(y) * 0x85EBCA77u + uint32_t(z) * 0xC2B2AE3Du;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
    hash = (hash ^ (hash >> 12)) * 0x297A2D39u;
    return float((hash ^ (hash >> 15)) >> 8) / float(1 << 23) - 1.0f;
}

/// Smooth noise in -1..1, with features about one unit across.
inline float SmoothNoise(Vec2 point, int seed = 0) {
    const Vec2 cell = glm::floor(point);
    const Vec2 t = glm::smoothstep(Vec2(0.0f), Vec2(1.0f), point - cell);
    const int x = int(cell.x);
    const int y = int(cell.y);
    return glm::mix(glm::mix(HashNoise(x, y, seed), HashNoise(x + 1, y, seed), t.x),
                    glm::mix(HashNoise(x, y + 1, seed), HashNoise(x + 1, y + 1, seed), t.x), t.y);
}

}

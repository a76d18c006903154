#pragma once

#include "engine/effects/ParticleEffect.h"

#include <cstdint>
#include <span>

namespace Engine {

/// A corner of a particle's mesh, which is about one unit across.
struct ShapeVertex {
    float x = 0.0f;
    float y = 0.0f;
    float alpha = 1.0f;
    float light = 0.0f;  ///< -1 black, 0 the particle's colour, 1 white
};

/// The triangles of a shape, three vertices each. Irregular shapes come in variants; any number picks one.
/// Spikes, beams, bolts and cracks stand on their origin, the others surround it.
std::span<const ShapeVertex> ShapeTriangles(ParticleShape shape, std::uint32_t variant);

}

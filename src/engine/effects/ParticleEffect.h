#pragma once

#include "engine/content/Assets.h"

#include <vector>

namespace Engine {

/// The outline of a particle. All are small vertex-coloured meshes, like the rest of the world.
enum class ParticleShape { Glow, Puff, Shard, Spark, Star, Flame, Ring, Hoop, Cross, Spike, Beam, Bolt, Crack };

/// How a particle is turned.
enum class ParticleFacing {
    Camera,
    Motion,   ///< Towards the camera, with its long axis along its velocity.
    Ground,   ///< Flat, or along the ground that it was born on.
    Upright,  ///< Towards the camera, but standing.
};

/// Where particles are born. The flat volumes lie in the object's XZ plane.
enum class EmitterVolume { Ball, Disc, Circle };

/// One stream of like particles. A `Vec2` is a range from which each particle draws its value.
struct ParticleEmitter {
    static void Describe(Type<ParticleEmitter>& type);

    ParticleShape shape = ParticleShape::Glow;
    ParticleFacing facing = ParticleFacing::Camera;

    int burst = 0;          ///< Particles born at once, after the delay.
    float rate = 0.0f;      ///< Particles a second.
    float perMetre = 0.0f;  ///< Particles for each metre that the object travels.
    float delay = 0.0f;
    float duration = 0.0f;  ///< Seconds of continuous emission; 0 goes on until the system is stopped.

    EmitterVolume volume = EmitterVolume::Ball;
    float radius = 0.0f;
    Vec3 offset{0.0f};
    bool attached = false;  ///< The particles move with the object, and vanish with it.
    LayerMask groundMask;   ///< When set, particles are born on this ground, as high as their offset says.

    Vec3 direction{0.0f, 1.0f, 0.0f};
    float spread = 0.0f;  ///< Half-angle of the cone around the direction; 180 is everywhere.
    Vec2 speed{0.0f};
    Vec2 outward{0.0f};  ///< Further speed away from the emitter's axis.
    float orbit = 0.0f;  ///< Degrees a second around that axis.
    float gravity = 0.0f;
    float drag = 0.0f;        ///< Speed falls by a factor of e in 1 / drag seconds.
    LayerMask collisionMask;  ///< A particle that meets these dies, and its object gets "OnParticleCollision".

    Vec2 life{1.0f};
    Vec2 size{0.2f};       ///< Metres across.
    float stretch = 1.0f;  ///< Length over width.
    float tilt = 0.0f;     ///< Greatest turn at birth, either way.
    float spin = 0.0f;     ///< Greatest degrees a second, either way.
    float glow = 0.0f;     ///< 0 covers what is behind it, 1 only adds light.

    /// Evenly spaced keys over a particle's life; without keys the value is 1, or white.
    std::vector<float> sizes;
    std::vector<float> alphas;
    std::vector<Color> colors;
};

/// What a `ParticleSystem` shows. Later emitters are drawn over earlier ones.
class ParticleEffect final : public Asset {
public:
    static void Describe(Type<ParticleEffect>& type);

    std::vector<ParticleEmitter> emitters;
};

}

#pragma once

#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/object/Layer.h"

namespace Engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;  ///< Never none in a result; keep it as a Ref.
    Vec3 point;                    ///< On the collider.
    Vec3 normal;
    float distance = 0.0f;  ///< How far the ray, or the centre of the sphere, went.
};

enum class Triggers { Ignore, Include };

/// Questions about the colliders as they stand at this moment. Disabled colliders and inactive objects are never met.
/// Lists name each collider once, oldest first; they are not sorted by distance. Only they allocate.
namespace Physics {

inline constexpr float GRAVITY = 9.81f;
inline constexpr LayerMask ALL_LAYERS = LayerMask::Everything();

/// A ray ignores a box, sphere or capsule that it starts in. The distance may be INFINITE, and the direction of any
/// length; a zero direction hits nothing.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = INFINITE, LayerMask layers = ALL_LAYERS,
                                  Triggers triggers = Triggers::Ignore);
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITE, LayerMask layers = ALL_LAYERS,
                                   Triggers triggers = Triggers::Ignore);
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = ALL_LAYERS,
                                   Triggers triggers = Triggers::Ignore);

/// A sphere that starts in a collider hits it at distance 0, unless it is on its way out.
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = INFINITE,
                                     LayerMask layers = ALL_LAYERS, Triggers triggers = Triggers::Ignore);
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = INFINITE,
                                      LayerMask layers = ALL_LAYERS, Triggers triggers = Triggers::Ignore);
/// Whether a cast counts a hit on the collider.
using HitTest = bool (*)(const Collider& collider);
/// The nearest hit that counts, of a ray or, with a radius, a sphere; it passes over the others, and triggers.
std::optional<RaycastHit> NearestHit(const Ray& ray, float radius, float maxDistance, LayerMask layers, HitTest counts);

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = ALL_LAYERS,
                                     Triggers triggers = Triggers::Ignore);
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers = ALL_LAYERS,
                                  Triggers triggers = Triggers::Ignore);
/// The two points are the centres of the caps.
std::vector<Collider*> OverlapCapsule(Vec3 from, Vec3 to, float radius, LayerMask layers = ALL_LAYERS,
                                      Triggers triggers = Triggers::Ignore);

/// The layers that movers, bodies and triggers on this layer meet, as "data/collisions" says; all without that file.
LayerMask LayersMetBy(int layer);

}

}

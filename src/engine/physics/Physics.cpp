/*
 * Answers casts and overlap questions against the colliders in PhysicsWorld. Rays are sphere casts
 * of radius 0: a Cast gathers its candidates when it is built, and First or All then tests each
 * one through Against. The overlap functions build a CollisionShape and share Overlap. In both
 * cases the index narrows the choice before the exact shapes are tested.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine::Physics {

namespace {

/// Lets a cast start clear of the collider and end beyond it.
constexpr float CLIP_MARGIN = 0.05f;

ColliderFilter FilterOf(LayerMask layers, Triggers triggers) {
    return {layers, true, triggers == Triggers::Include};
}

/// A ray, or with a radius a sphere, on its way.
struct Cast {
    Cast(const Ray& way, float radius, float maxDistance, const ColliderFilter& filter)
        : ray{way.origin, Normalized(way.direction)}, radius(radius), maxDistance(maxDistance) {
        // A zero direction leaves the candidates empty, so that First and All find nothing.
        if (LengthSquared(ray.direction) > 0.0f)
            candidates = PhysicsWorld::Get().colliders.Along(ray, maxDistance, radius, filter);
    }

    /// Only the stretch within the collider's bounds is cast, which keeps endless rays finite and long ones precise.
    std::optional<RaycastHit> Against(const ColliderProxy& proxy) const {
        // The bounds are grown by the radius because it is the sphere's centre that travels along
        // the ray.
        const std::optional<RaySpan> span = ClipRay(ray, maxDistance, proxy.bounds, radius + CLIP_MARGIN);
        if (!span) return std::nullopt;
        const Vec3 start = ray.At(span->enter);
        const float length = span->leave - span->enter;
        const auto hit = radius > 0.0f ? proxy.shape.SweepSphere(start, radius, ray.direction, length)
                                       : proxy.shape.Raycast(start, ray.direction, length);
        if (!hit) return std::nullopt;
        // The shape measured from the clipped start, so the skipped stretch is added back:
        // entering at 40 and hitting 0.3 later gives 40.3.
        return RaycastHit{&proxy.collider, hit->point, hit->normal, span->enter + hit->distance};
    }

    // Shortens `maxDistance` to each nearer hit, so that later candidates are clipped to what
    // could still win. This changes the Cast, and All would afterwards see only the shortened way.
    std::optional<RaycastHit> First(HitTest counts = nullptr) {
        std::optional<RaycastHit> nearest;
        for (const ColliderProxy* proxy : candidates) {
            // Asked before the geometry is tested, so a collider that does not count never
            // shortens the way to those behind it.
            if (counts && !counts(proxy->collider)) continue;
            const std::optional<RaycastHit> hit = Against(*proxy);
            // At equal distances the earlier candidate stays.
            if (!hit || (nearest && hit->distance >= nearest->distance)) continue;
            nearest = hit;
            maxDistance = hit->distance;
        }
        return nearest;
    }

    // Leaves `maxDistance` alone, so hits behind one another are all kept, in candidate order.
    std::vector<RaycastHit> All() const {
        std::vector<RaycastHit> hits;
        for (const ColliderProxy* proxy : candidates)
            if (const std::optional<RaycastHit> hit = Against(*proxy)) hits.push_back(*hit);
        return hits;
    }

    Ray ray;
    float radius;
    float maxDistance;
    // A view, not a copy: the list must outlive the Cast. The functions below build one, ask it
    // once and drop it.
    std::span<ColliderProxy* const> candidates;
};

std::vector<Collider*> Overlap(const CollisionShape& shape, LayerMask layers, Triggers triggers) {
    std::vector<Collider*> colliders;
    // Near goes by world bounds, which a rotated or round shape does not fill, hence the exact
    // test after it.
    for (ColliderProxy* proxy : PhysicsWorld::Get().colliders.Near(shape.WorldBounds(), FilterOf(layers, triggers)))
        if (shape.Overlaps(proxy->shape)) colliders.push_back(&proxy->collider);
    return colliders;
}

}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    return SphereCast(ray, 0.0f, maxDistance, layers, triggers);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    return SphereCastAll(ray, 0.0f, maxDistance, layers, triggers);
}

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    // Cast normalises the direction, so the length must be passed separately. Equal points give a
    // zero direction and hit nothing.
    return Raycast({from, to - from}, Distance(from, to), layers, triggers);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                     Triggers triggers) {
    return Cast(ray, radius, maxDistance, FilterOf(layers, triggers)).First();
}

std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                      Triggers triggers) {
    return Cast(ray, radius, maxDistance, FilterOf(layers, triggers)).All();
}

std::optional<RaycastHit> NearestHit(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                     HitTest counts) {
    // The filter drops triggers, so `counts` is asked about solid colliders only.
    return Cast(ray, radius, maxDistance, FilterOf(layers, Triggers::Ignore)).First(counts);
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    // Equal ends make a capsule without an axis, which is a sphere.
    return OverlapCapsule(center, center, radius, layers, triggers);
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers, Triggers triggers) {
    // A negative half size, as from a mirrored scale, counts as its positive one.
    return Overlap({CollisionShape::Box{glm::abs(halfSize)}, center, rotation}, layers, triggers);
}

std::vector<Collider*> OverlapCapsule(Vec3 from, Vec3 to, float radius, LayerMask layers, Triggers triggers) {
    // Half the distance, as the shape is placed by its middle: ends 3 apart give 1.5 either way.
    const CollisionShape::Capsule capsule{radius, Distance(from, to) / 2.0f};
    // Equal points have no direction to turn towards, and a sphere needs none.
    const Quat rotation = from == to ? Quat() : FromToRotation(UP, to - from);
    return Overlap({capsule, (from + to) / 2.0f, rotation}, layers, triggers);
}

LayerMask LayersMetBy(int layer) {
    return PhysicsWorld::Get().LayersMetBy(layer);
}

}

/*
 * Moves and draws all particles from one shared list. Emit draws a particle's random values,
 * places it and advances it by the age it is given. OnLateUpdate then moves each particle, tests
 * it for collisions, removes the dead and only after that sends the collision messages. Build
 * turns the living ones into triangles for the current view and changes nothing. Each particle
 * points to its emitter, whose settings are read again at every step.
 */
#include "engine/effects/ParticleCloud.h"

#include "engine/effects/ParticleShapes.h"
#include "engine/object/Scenes.h"
#include "engine/object/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <algorithm>

namespace Engine {
namespace {

using Particle = ParticleCloud::Particle;

/// How far above and below a particle its ground is looked for.
constexpr float GROUND_SEARCH = 2.5f;
/// A particle is not drawn beyond this many times its own length.
constexpr float SIGHT_IN_LENGTHS = 250.0f;

// Blends between the two keys around the progress. With three keys and progress 0.75 the place is
// 1.5, halfway between the second and the third. At progress 1 the index is already the last, and
// the minimum keeps its neighbour inside the list.
template <class T>
T Sample(const std::vector<T>& keys, float progress, T absent) {
    if (keys.empty()) return absent;
    const float place = Clamp01(progress) * float(keys.size() - 1);
    const auto index = std::size_t(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - float(index));
}

void SettleOnGround(Particle& particle) {
    const ParticleEmitter& emitter = *particle.emitter;
    // The ray starts above the particle and runs twice the search height, so ground is found on
    // either side of it. Where there is none, the particle keeps its height and its upward normal.
    const auto ground =
        Physics::Raycast({particle.position + UP * GROUND_SEARCH, DOWN}, 2.0f * GROUND_SEARCH, emitter.groundMask);
    if (!ground) return;
    particle.position.y = ground->point.y + emitter.offset.y;
    particle.groundNormal = ground->normal;
}

void FollowSource(Particle& particle) {
    if (!particle.source || !particle.source->IsActive()) {
        // A life of 0 is never above the age, so the same update removes the particle.
        particle.life = 0.0f;
        return;
    }
    // Adds only how far the source has moved since the last step; a turn of the source does not
    // carry the particle round.
    particle.position += particle.source->Position() - particle.origin;
    particle.origin = particle.source->Position();
}

void Advance(Particle& particle, float seconds) {
    const ParticleEmitter& emitter = *particle.emitter;
    particle.age += seconds;
    particle.angle += particle.spin * seconds;

    // Drag is integrated exactly, so that a burst reaches as far at 15 frames a second as at 144.
    const float kept = emitter.drag > 0.0f ? std::exp(-emitter.drag * seconds) : 1.0f;
    // The seconds of undamped flight that cover the same distance: with drag 2 over 0.5 s, `kept`
    // is 0.37 and this is 0.32. Zero drag takes the other branch, which avoids a division by zero.
    const float coasting = emitter.drag > 0.0f ? (1.0f - kept) / emitter.drag : seconds;
    const Vec3 fall = DOWN * (emitter.gravity * coasting);
    // Without drag this is the usual half g t squared: gravity 10 over 0.1 s adds 1 to the falling
    // speed and 0.05 to the drop.
    particle.position += particle.velocity * coasting + fall * (0.5f * seconds);
    particle.velocity = particle.velocity * kept + fall;

    if (emitter.orbit != 0.0f) {
        const Quat turn = AngleAxis(emitter.orbit * seconds, UP);
        particle.position = particle.origin + turn * (particle.position - particle.origin);
        // The velocity turns along with the position, so a particle that flies outwards keeps
        // flying outwards.
        particle.velocity = turn * particle.velocity;
    }
}

/// The directions of a particle's width and length.
std::pair<Vec3, Vec3> AxesOf(const Particle& particle, const View& view) {
    switch (particle.emitter->facing) {
    case ParticleFacing::Motion: {
        const Vec3 along = Normalized(particle.velocity);
        // The width is square to both the flight and the line of sight, so the particle shows its
        // broad side to the camera.
        return {Normalized(Cross(along, particle.position - view.position)), along};
    }
    case ParticleFacing::Ground: {
        const Quat slope = FromToRotation(UP, particle.groundNormal);
        return {slope * RIGHT, slope * FORWARD};
    }
    case ParticleFacing::Upright: return {Normalized(Flat(view.right)), UP};
    case ParticleFacing::Camera: break;
    }
    return {view.right, view.up};
}

/// The share of its way to the camera that a particle is moved, which changes only what hides it: light must not be
/// cut off by the body or the ground that it comes from.
float NearnessOf(const Particle& particle, float width, const View& view) {
    const ParticleShape shape = particle.emitter->shape;
    if (shape != ParticleShape::Glow && shape != ParticleShape::Star) return 0.0f;
    // Amounts to half the particle's width: 0.2 wide at a distance of 2 gives 0.05, a move of 0.1.
    // The limit keeps a very close particle from going more than halfway to the camera.
    return std::min(0.5f, 0.5f * width / Distance(particle.position, view.position));
}

Color Lit(Color color, const ShapeVertex& vertex) {
    // The sign of the light picks white or black, and its size says how far the colour goes there.
    // Alpha comes from the particle and the vertex alone.
    const float target = vertex.light > 0.0f ? 1.0f : 0.0f;
    return Lerp(color, Color{target, target, target, 1.0f}, std::abs(vertex.light)).WithAlpha(color.a * vertex.alpha);
}

void BuildParticle(const Particle& particle, GeometryBatch& batch) {
    const ParticleEmitter& emitter = *particle.emitter;
    const View& view = batch.GetView();
    const float progress = particle.age / particle.life;
    const float width = particle.size * Sample(emitter.sizes, progress, 1.0f);
    const float length = width * emitter.stretch;
    // With a length of 0.2 the particle disappears beyond 50.
    if (Distance(particle.position, view.position) > length * SIGHT_IN_LENGTHS) return;
    // The box is sized by the longer side in all directions, so it holds however the particle is
    // turned.
    if (!view.Sees(Bounds::FromCenter(particle.position, Vec3(2.0f * std::max(width, length))))) return;

    const auto [right, up] = AxesOf(particle, view);
    const float sine = std::sin(particle.angle * DEG_TO_RAD), cosine = std::cos(particle.angle * DEG_TO_RAD);
    // The axes are turned first and scaled afterwards, so a stretched particle keeps its
    // proportions at any angle.
    const Vec3 x = (right * cosine + up * sine) * width;
    const Vec3 y = (up * cosine - right * sine) * length;
    Color color = Sample(emitter.colors, progress, Color{});
    color.a *= Sample(emitter.alphas, progress, 1.0f);
    const float nearness = NearnessOf(particle, width, view);
    for (const ShapeVertex& vertex : ShapeTriangles(emitter.shape, particle.variant)) {
        const Vec3 corner = particle.position + x * vertex.x + y * vertex.y;
        batch.AddCorner(Lerp(corner, view.position, nearness), Lit(color, vertex), emitter.glow);
    }
}

}

void ParticleCloud::Describe(Type<ParticleCloud>& type) {
    // After whatever moves an emitting object late, and before the systems add this frame's particles.
    type.UpdateOrder(900);
}

ParticleCloud& ParticleCloud::Get() {
    return Exists() ? *Instance() : GameObject::Create("Particles").AddComponent<ParticleCloud>();
}

void ParticleCloud::Emit(const ParticleEmitter& emitter, GameObject& source, Vec3 origin, float age) {
    if (m_particles.size() == CAPACITY) return;
    const Vec3 point = DrawPoint(emitter.volume);
    const Vec3 launch = DrawDirection(emitter.direction, emitter.spread) * Draw(emitter.speed);
    // Points away from the vertical axis through the volume, in the direction in which the birth
    // point lies.
    const Vec3 spreading = Normalized(Flat(point)) * Draw(emitter.outward);
    Particle& particle = m_particles.emplace_back(Particle{
        .emitter = &emitter,
        .source = source,
        .origin = origin,
        .position = origin + source.TransformDirection(emitter.offset + point * emitter.radius),
        .velocity = source.TransformDirection(launch + spreading),
        .life = Draw(emitter.life),
        .size = Draw(emitter.size),
        .angle = m_random.Range(-emitter.tilt, emitter.tilt),
        .spin = m_random.Range(-emitter.spin, emitter.spin),
        .variant = m_random.Next(),
    });
    // Must come before the advance, which would otherwise have its change in height overwritten by
    // the ground.
    if (emitter.groundMask.bits != 0) SettleOnGround(particle);
    // Makes up for time already passed: at speed 10 and age 0.01 the particle appears 0.1 along
    // its way.
    Advance(particle, age);
}

void ParticleCloud::Build(GeometryBatch& batch) const {
    for (const Particle& particle : m_particles)
        if (particle.age < particle.life) BuildParticle(particle, batch);
}

void ParticleCloud::OnCreate() {
    if (!ClaimInstance()) return;
    // Emit stops at the same number, so the list never has to move in memory after this.
    m_particles.reserve(CAPACITY);
    Scenes::OriginShifted().Add(this, &ParticleCloud::FollowShift);
}

void ParticleCloud::FollowShift(Vec3 offset) {
    for (Particle& particle : m_particles) {
        // The origin has to shift as well, or FollowSource would take the shift for a movement of
        // the source and add it a second time.
        particle.origin += offset;
        particle.position += offset;
    }
}

void ParticleCloud::OnLateUpdate() {
    for (Particle& particle : m_particles) {
        if (particle.emitter->attached) FollowSource(particle);
        // Taken after the source's movement, so the collision line covers only the particle's own
        // step.
        const Vec3 from = particle.position;
        Advance(particle, Time::Delta());
        if (particle.emitter->collisionMask.bits != 0) Collide(particle, from);
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // Sent once the particle list is no longer being walked, since a receiver may emit new
    // particles. Both objects are checked here because an earlier message may have removed one.
    for (const auto& [source, other] : m_impacts)
        if (source && other) source->SendMessage("OnParticleCollision", other);
    m_impacts.clear();
}

void ParticleCloud::Collide(Particle& particle, Vec3 from) {
    const auto hit = Physics::Linecast(from, particle.position, particle.emitter->collisionMask);
    if (!hit) return;
    particle.life = 0.0f;
    m_impacts.push_back({particle.source, hit->collider->Owner()});
}

Vec3 ParticleCloud::DrawPoint(EmitterVolume volume) {
    if (volume == EmitterVolume::Ball) return m_random.InsideUnitSphere();
    const Vec2 point = m_random.InsideUnitCircle();
    // The points lie in a unit volume, which Emit scales by the radius; normalizing moves them
    // from the disc's inside to its rim.
    const Vec3 flat(point.x, 0.0f, point.y);
    return volume == EmitterVolume::Circle ? Normalized(flat) : flat;
}

Vec3 ParticleCloud::DrawDirection(Vec3 axis, float spread) {
    // An even draw of the height spreads directions evenly over the cone's cap, without crowding
    // at the axis. A spread of 0 gives the axis itself, and 180 gives heights from -1 to 1, the
    // full sphere.
    const float height = m_random.Range(std::cos(spread * DEG_TO_RAD), 1.0f);
    // The maximum guards the root against a slightly negative value from rounding.
    const float width = std::sqrt(std::max(0.0f, 1.0f - height * height));
    const float bearing = m_random.Range(0.0f, 2.0f * PI);
    return FromToRotation(UP, axis) * Vec3(width * std::sin(bearing), height, width * std::cos(bearing));
}

}

/*
 * Steering sets velocity and rotation from the current placement, and Integrate then applies both
 * over the tick, so it has to be called last.
 */
#include "engine/ai/Kinematic.h"

#include <algorithm>

#include "engine/math/Trigonometry.h"

namespace Engine {

namespace {

/// The rate that covers the amount within the tick if the limit allows. A paused tick keeps the wish to move.
float RateFor(float amount, float limit, float deltaTime) {
    // With 0.02 s and a limit of 360, 10 degrees exceed the 7.2 within reach and give 360, while 5
    // degrees give 250. At a delta of 0 the limit is chosen, so nothing is divided by 0.
    return amount == 0.0f ? 0.0f : std::abs(amount) < limit * deltaTime ? amount / deltaTime : Sign(amount) * limit;
}

}

float Kinematic::YawTo(Vec3 point) const {
    const Vec3 way = Flat(point - position);
    return LengthSquared(way) > 1e-10f ? DeltaAngle(orientation.y, YawOf(way)) : 0.0f;
}

void Kinematic::SteerTowards(Vec3 point, float arrivalDistance, const SteeringLimits& limits, float deltaTime) {
    TurnTowards(point, limits, deltaTime);
    const Vec3 way = limits.allow3DMovement ? point - position : Flat(point - position);
    // Judged by the heading before this tick's turn, which Integrate has yet to apply.
    const bool mustStand = Length(way) <= arrivalDistance || std::abs(YawTo(point)) > limits.faceBeforeMoveAngle;
    velocity = mustStand ? Vec3(0.0f) : Normalized(way) * RateFor(Length(way), limits.speed, deltaTime);
}

bool Kinematic::TurnTowards(Vec3 point, const SteeringLimits& limits, float deltaTime) {
    const Vec3 way = point - position;
    const bool pitches = limits.allow3DRotation && LengthSquared(way) > 0.0f;
    const float pitch = pitches ? DeltaAngle(orientation.x, Atan2(-way.y, Length(Flat(way))) * RAD_TO_DEG) : 0.0f;
    const float yaw = YawTo(point);
    rotation = {RateFor(pitch, limits.rotationSpeed, deltaTime), RateFor(yaw, limits.rotationSpeed, deltaTime), 0.0f};
    return std::max(std::abs(pitch), std::abs(yaw)) <= limits.closeEnoughAngle;
}

void Kinematic::Integrate(float deltaTime) {
    position += velocity * deltaTime;
    orientation += rotation * deltaTime;
}

}

#pragma once

#include "engine/math/Math.h"

namespace Engine {

/// How hard a steering step may push. Metres, seconds and degrees.
struct SteeringLimits {
    float speed = 1.0f;
    float rotationSpeed = 360.0f;
    float closeEnoughAngle = 0.1f;
    float faceBeforeMoveAngle = 360.0f;
    bool allow3DMovement = false;
    bool allow3DRotation = false;
};

/// An agent's placement and the motion that it wants for this tick, in world space. Steering never overshoots.
struct Kinematic {
    Vec3 position;
    Vec3 orientation;  ///< Pitch, yaw and roll.
    Vec3 velocity;
    Vec3 rotation;  ///< Degrees a second about each of those three.

    Vec3 Forward() const { return Euler(orientation) * FORWARD; }
    /// The turn from the heading to the point, -180..180; 0 when it stands on the point.
    float YawTo(Vec3 point) const;

    void ResetVelocities() { velocity = rotation = Vec3(0.0f); }
    /// Turns towards the point and moves there, unless it is within the arrival distance.
    void SteerTowards(Vec3 point, float arrivalDistance, const SteeringLimits& limits, float deltaTime);
    /// True when it faces the point already.
    bool TurnTowards(Vec3 point, const SteeringLimits& limits, float deltaTime);
    void Integrate(float deltaTime);
};

}

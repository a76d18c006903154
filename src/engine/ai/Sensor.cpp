/*
 * Finds the entities that an agent can see at the moment it is asked. Candidates near the eye are
 * narrowed down by distance, by angle and at last by a ray, and the rest are appended to the
 * caller's list.
 */
#include "engine/ai/Sensor.h"

#include "engine/ai/AIWorld.h"
#include "engine/ai/PerceptionEntity.h"
#include "engine/physics/Physics.h"

namespace Engine {

void VisualSensor::Describe(Type<VisualSensor>& type) {
    type.Base<Sensor>();
    type.Field("range", &VisualSensor::m_range);
    type.Field("fieldOfView", &VisualSensor::m_fieldOfView);
    type.Field("nearRange", &VisualSensor::m_nearRange);
    type.Field("eyeHeight", &VisualSensor::m_eyeHeight);
    type.Field("layers", &VisualSensor::m_layers);
    type.Field("sightMask", &VisualSensor::m_sightMask);
}

void VisualSensor::Sense(AspectList& detected) const {
    const GameObject& body = Body();
    const Vec3 eye = body.Position() + UP * m_eyeHeight;
    for (PerceptionEntity* entity : AIWorld::Get().entities.Near(eye, m_range, m_layers)) {
        if (&entity->Form() == &body) continue;
        const Vec3 aspect = entity->AspectPosition();
        const float distance = Distance(eye, aspect);
        // Half the width lies to each side, so 90 allows 45 degrees left or right, and 360 lets
        // everything through. The direction is flattened, so a difference in height does not count
        // against the cone.
        const bool isNoticed =
            distance <= m_nearRange || Angle(body.Forward(), Flat(aspect - eye)) <= m_fieldOfView / 2.0f;
        // The ray comes last, so it is cast just for entities that passed the other tests. Being
        // near replaces the cone but not the clear view.
        if (distance <= m_range && isNoticed && !Physics::Linecast(eye, aspect, m_sightMask))
            detected.push_back({entity, entity->Form()});
    }
}

}

/*
 * Turns a foot-contact message into one sound, played at the owner's position. CurrentVariation
 * picks the entry for the surface, and the foot then picks the left or right name inside it. The
 * water messages set a flag that outranks the ground; otherwise a short downward ray finds the
 * ground object, and its tag or layer is matched against the authored list.
 */
#include "game/player/feedback/FootstepsController.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Velmorian {

namespace {

constexpr int LEFT_FOOT = 0;
constexpr int RIGHT_FOOT = 1;
// The ray starts 0.5 above the owner's position and is 0.6 long, so it ends 0.1 below it. The lift
// lets it meet ground that is level with that position or a little above it.
constexpr float PROBE_LIFT = 0.5f;
constexpr float PROBE_LENGTH = 0.6f;

}

void FootstepsVariation::Describe(Type<FootstepsVariation>& type) {
    type.Field("soundGroup", &FootstepsVariation::soundGroup);
    type.Field("leftFootVariation", &FootstepsVariation::leftFootVariation);
    type.Field("rightFootVariation", &FootstepsVariation::rightFootVariation);
    type.Field("tagFilter", &FootstepsVariation::tagFilter);
    type.Field("layerFilter", &FootstepsVariation::layerFilter);
}

void FootstepsController::Describe(Type<FootstepsController>& type) {
    type.Field("allowFootsteps", &FootstepsController::m_allowFootsteps);
    type.Field("defaultFootstepsVariation", &FootstepsController::m_defaultFootstepsVariation);
    type.Field("filterType", &FootstepsController::m_filterType);
    type.Field("surfaceMask", &FootstepsController::m_surfaceMask);
    type.Field("registerTriggers", &FootstepsController::m_registerTriggers);
    type.Field("groundFootsteps", &FootstepsController::m_groundFootsteps);
    type.Field("waterFootsteps", &FootstepsController::m_waterFootsteps);
    type.Message("OnFootOnGround", &FootstepsController::OnFootOnGround);
    type.Message("OnCharacterEnterWater", &FootstepsController::OnCharacterEnterWater);
    type.Message("OnCharacterExitWater", &FootstepsController::OnCharacterExitWater);
}

void FootstepsController::OnFootOnGround(int foot) {
    if (!m_allowFootsteps || (foot != LEFT_FOOT && foot != RIGHT_FOOT)) return;
    const FootstepsVariation* steps = CurrentVariation();
    if (!steps) return;
    Audio::PlayAt(steps->soundGroup, Owner().Position(),
                  {.variation = foot == RIGHT_FOOT ? steps->rightFootVariation : steps->leftFootVariation});
}

// The first matching entry wins, so a more specific one has to stand earlier in the list. The
// result points into this component's own fields, so use it before the list changes.
const FootstepsVariation* FootstepsController::CurrentVariation() const {
    if (m_isInWater) return &m_waterFootsteps;
    if (const GameObject* ground = m_filterType == FootstepsFilterType::None ? nullptr : FindGround()) {
        const bool byTag = m_filterType == FootstepsFilterType::Tag;
        for (const FootstepsVariation& steps : m_groundFootsteps)
            if (byTag ? ground->HasTag(steps.tagFilter) : steps.layerFilter.Contains(ground->Layer())) return &steps;
    }
    // Also reached when the ray hits nothing or no entry matches. An index out of range, such as 0
    // with an empty list, gives null, and OnFootOnGround then plays nothing.
    const int index = m_defaultFootstepsVariation;
    return index >= 0 && index < std::ssize(m_groundFootsteps) ? &m_groundFootsteps[index] : nullptr;
}

const GameObject* FootstepsController::FindGround() const {
    const auto hit = Physics::Raycast({Owner().Position() + UP * PROBE_LIFT, DOWN}, PROBE_LENGTH, m_surfaceMask,
                                      m_registerTriggers ? Triggers::Include : Triggers::Ignore);
    return hit ? &hit->collider->Owner() : nullptr;
}

}

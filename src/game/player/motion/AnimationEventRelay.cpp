/*
 * Passes animation events that reach this object on to a root object, by default its parent. A
 * table joined at compile time lists the events; Describe registers one instance of Relay for each
 * entry, and the index of that instance yields both the event's name and whether a receiver is
 * required.
 */
#include "game/player/motion/AnimationEventRelay.h"

#include "game/player/feedback/GenderedSoundEvents.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Velmorian {

namespace {

/// A fight goes wrong unseen when one of these is lost, so a root without a handler is an error.
constexpr auto REQUIRED_EVENTS = std::to_array<Name>({
    "OnEnableSwordCollision",
    "OnDisableSwordCollision",
    "OnEnableShieldCollision",
    "OnDisableShieldCollision",
    "OnAttackStart",
    "OnBlockingStart",
    "OnBlockingEnd",
    "OnResurected",
});

// An event added here needs no other change: the table's size and the registration follow from it.
constexpr auto OPTIONAL_EVENTS = std::to_array<Name>({
    // Weapons and stance
    "OnTakeWeaponFromMountSlot",
    "OnPutWeaponInMountSlot",
    "OnCombatStanceEnter",
    "OnCombatStanceExit",
    "OnPlayerMeleeAttackBegin",
    "OnPlayerMeleeAttackEnd",
    "OnInstantiateProjectile",
    "OnCancelProjectile",
    "OnFireProjectile",
    "OnDrawBowStringBegin",
    "OnDrawBowStringEnd",
    // Getting about
    "OnFootOnGround",
    "OnPlayLandingSound",
    "OnPlayerSwimStart",
    "OnPlayerSwimEnd",
    "OnPlayerFallStart",
    "OnPlayerFallEnd",
    // Enemies and beasts
    "OnTauntOpponent",
    "OnMeleeAttackBegin",
    "OnMeleeAttackEnd",
    "OnDragonFootOnGround",
    "OnFireBreathAttackBegin",
    "OnFireBreathAttackEnd",
    "OnPlayFireBreathSound",
    "OnSpawnFireball",
    "OnPlaySpecialAttackSound",
    "OnPlayShakeCamera",
    "OnPlayAttackShakeCamera",
    "OnPlayWalkSound",
    "OnPlayRunSound",
});

/// The required ones come first.
constexpr auto EVENTS = [] {
    // The size is the exact sum of the three lists, and each copy starts where the last one ended,
    // so no entry stays unset.
    std::array<Name, REQUIRED_EVENTS.size() + OPTIONAL_EVENTS.size() + GENDERED_SOUND_EVENTS.size()> events;
    auto next = std::ranges::copy(REQUIRED_EVENTS, events.begin()).out;
    next = std::ranges::copy(OPTIONAL_EVENTS, next).out;
    std::ranges::copy(GENDERED_SOUND_EVENTS, next);
    return events;
}();

}

void AnimationEventRelay::Describe(Type<AnimationEventRelay>& type) {
    type.Field("root", &AnimationEventRelay::m_root);
    // Relay takes its index as a template argument, so the indices are unfolded at compile time; a
    // handler is passed only the argument, not the event's name.
    [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        (type.Message(EVENTS[Index], &AnimationEventRelay::Relay<Index>), ...);
    }
    (std::make_index_sequence<EVENTS.size()>());
}

void AnimationEventRelay::OnStart() {
    // A root set in the data takes precedence over the parent.
    if (!m_root) m_root = Owner().Parent();
}

// Relies on the required events coming first: with eight of them, index 7 is still required and
// index 8 is optional.
template <std::size_t Index>
void AnimationEventRelay::Relay(const Value& argument) {
    Forward(EVENTS[Index], argument, Index < REQUIRED_EVENTS.size() ? Receiver::Required : Receiver::Optional);
}

void AnimationEventRelay::Forward(Name event, const Value& argument, Receiver receiver) {
    // Sending to its own object would call Relay again without end. Without a root the event is
    // dropped, even a required one.
    if (m_root && m_root != &Owner()) m_root->SendMessage(event, argument, receiver);
}

}

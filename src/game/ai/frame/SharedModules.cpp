/*
 * Copies facts about a character's body, vitals and animator flags into the working memory.
 * OnInitialize writes the first values, and OnBeforeTick refreshes the changing ones ahead of each
 * tick. The status modules build on one another: a derived step runs the base step first, which
 * also fetches m_character before anything uses it.
 */
#include "game/ai/frame/SharedModules.h"

#include "engine/ai/WorkingMemory.h"
#include "engine/animation/Animator.h"
#include "game/ai/frame/AINames.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

namespace {

constexpr float MOVE_INPUT_DEAD_ZONE = 0.1f;

// Taken once, at initialisation, so a later move of the body does not change the remembered start.
void RememberStart(const AIModule& module) {
    module.Memory().Set(AIKey::START_POSITION, module.Body().Position());
    module.Memory().Set(AIKey::START_ROTATION, EulerAngles(module.Body().Rotation()));
}

}

void AISharedMovementModule::OnInitialize() {
    AnimatedModule::OnInitialize();
    RememberStart(*this);
}

void AISharedMovementModule::OnBeforeTick() {
    if (!m_animator) return;
    const auto pressed = [this](Name axis) {
        return std::abs(m_animator->GetFloat(axis)) > MOVE_INPUT_DEAD_ZONE ? 1.0f : 0.0f;
    };
    // Each axis counts as 0 or 1, whatever its sign or strength. Values of 0.5 and 0.05 give 1,
    // two pressed axes give about 1.41, and none gives 0.
    m_animator->SetFloat(AIParameter::INPUT_MAGNITUDE,
                         std::sqrt(pressed(AIParameter::MOVE_VERTICAL) + pressed(AIParameter::MOVE_HORIZONTAL)));
}

void CreatureSharedMovementModule::OnInitialize() {
    RememberStart(*this);
    Memory().Set(AIKey::IS_AT_START_POSITION, true);
}

void StatusModule::OnInitialize() {
    AnimatedModule::OnInitialize();
    m_character = Body().GetComponent<Character>();
    // Needs m_character, which PublishVitals uses without a check.
    PublishVitals();
    Memory().Set(AIKey::IS_DEAD, false);
    Memory().Set(AIKey::IS_STUNNED, false);
}

// IS_DEAD is only given its first value by this class, and is not refreshed here.
void StatusModule::OnBeforeTick() {
    PublishVitals();
    MirrorAnimatorFlag(AIParameter::IS_STUNNED, AIKey::IS_STUNNED);
}

void StatusModule::PublishVitals() const {
    const Character& character = *m_character;
    WorkingMemory& memory = Memory();
    memory.Set(AIKey::HEALTH, character.Health());
    memory.Set(AIKey::STAMINA, character.Energy());
    memory.Set(AIKey::MAX_HEALTH, character.Stats().MaxHealth());
    memory.Set(AIKey::MAX_STAMINA, character.Stats().MaxEnergy());
}

void AISharedStatusModule::OnInitialize() {
    StatusModule::OnInitialize();
    Memory().Set(AIKey::IS_KNOCKED_DOWN, false);
}

void AISharedStatusModule::OnBeforeTick() {
    StatusModule::OnBeforeTick();
    // Decided anew each tick, so regeneration comes back by itself once both flags are down. A
    // value set elsewhere lasts only until the next tick.
    m_character->SetAllowEnergyRegen(!AnimatorFlag(AIParameter::IS_BLOCKING) && !AnimatorFlag(AIParameter::IS_HIT));
    MirrorAnimatorFlag(AIParameter::IS_KNOCKED_DOWN, AIKey::IS_KNOCKED_DOWN);
}

void CreatureSharedStatusModule::OnBeforeTick() {
    StatusModule::OnBeforeTick();
    m_character->SetAllowEnergyRegen(!AnimatorFlag(AIParameter::IS_HIT));
    // Both numbers become floats before the division: 45 of 60 gives 0.75 and so 75, whereas
    // dividing whole numbers would give 0 for any health below the maximum.
    const float share =
        static_cast<float>(m_character->Health()) / static_cast<float>(m_character->Stats().MaxHealth());
    Memory().Set(AIKey::HEALTH_PERCENTAGE, ToInt(share * 100.0f));
}

}

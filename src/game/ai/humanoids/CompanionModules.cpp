#include "game/ai/humanoids/CompanionModules.h"

#include <optional>

#include "engine/ai/AIRig.h"
#include "engine/ai/Navigation.h"
#include "engine/ai/Navigator.h"
#include "engine/ai/WorkingMemory.h"
#include "engine/physics/CharacterMover.h"
#include "game/ai/frame/AINames.h"
#include "game/ai/humanoids/ICompanionNPC.h"
#include "game/core/characters/Character.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

namespace {

constexpr int COMPANION_LAYER = 11;

// How far a companion's place beside the hero may lie from ground that it can walk on.
constexpr float GROUND_REACH = 1.5f;

/// Where a companion goes to keep up with the hero: the ground at its place beside him, or where he stands while that
/// place lies over deep water, off a pier or a bank; and nowhere new while he is in the water or above it, for it does
/// not swim.
std::optional<Vec3> FollowTarget(const AIRig& rig, const PlayerController& hero, Vec3 offset) {
    const Vec3 beside = hero.Owner().TransformPoint(offset);
    if (hero.IsRiding() || !Navigation::HasAnyMesh()) return beside;
    if (hero.IsSwimming()) return std::nullopt;
    const std::span<const Name> tags = rig.GetNavigator().Tags();
    if (std::optional<Vec3> ground = Navigation::NearestPoint(beside, GROUND_REACH, tags)) return ground;
    return Navigation::NearestPoint(hero.Owner().Position(), GROUND_REACH, tags);
}

}

void AICompanionMeleeCombatModule::OnValidateOpponents() {
    if (!IsDead()) ValidateOpponents(false);
}

void AICompanionMeleeCombatModule::OnResurected() {
    m_character->Heal(m_character->Stats().MaxHealth());
    m_character->RestoreEnergy(m_character->Stats().MaxEnergy());
    GameObject& body = Body();
    if (auto* mover = body.GetComponent<CharacterMover>()) mover->SetEnabled(true);
    body.SetLayer(COMPANION_LAYER);
    body.SetTag("Companion");
    Memory().Set(AIKey::IS_DEAD, false);
}

void AICompanionFollowModule::OnInitialize() {
    m_playerController = PlayerController::GetInstance();
    m_companion = Body().GetComponent<ICompanionNPC>();
}

void AICompanionFollowModule::OnBeforeTick() {
    // A scene may make its companions before its hero.
    if (!m_playerController) m_playerController = PlayerController::GetInstance();
    if (!m_playerController || !m_companion) return;
    const GameObject& player = m_playerController->Owner();
    if (const std::optional<Vec3> target = FollowTarget(Rig(), *m_playerController, m_companion->FollowOffset()))
        Memory().Set(AIKey::PLAYER_FOLLOW_TARGET, *target);
    Memory().Set(AIKey::DISTANCE_TO_PLAYER,
                 EngagementModule::CalculateDistanceToTarget(Body().Position(), player.Position()));
}

}

#include "game/ai/humanoids/CompanionModules.h"

#include "engine/ai/WorkingMemory.h"
#include "engine/physics/CharacterMover.h"
#include "game/ai/frame/AINames.h"
#include "game/ai/humanoids/ICompanionNPC.h"
#include "game/core/characters/Character.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

namespace {

constexpr int COMPANION_LAYER = 11;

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
    Memory().Set(AIKey::PLAYER_FOLLOW_TARGET, player.TransformPoint(m_companion->FollowOffset()));
    Memory().Set(AIKey::DISTANCE_TO_PLAYER,
                 EngagementModule::CalculateDistanceToTarget(Body().Position(), player.Position()));
}

}

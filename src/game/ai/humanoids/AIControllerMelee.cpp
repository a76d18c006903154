/*
 * Equips a fighter with sword and shield and links its animation events to them. Loading fetches
 * each item, provides its model and connects the model's status component to the character or its
 * hitbox. Later events switch the sword's collision through that model, while blocking and attack
 * events go to the combat module. An opponent's attack clip is translated into a block and tried
 * as a routine.
 */
#include "game/ai/humanoids/AIControllerMelee.h"

#include "game/ai/humanoids/AIMeleeCombatModule.h"
#include "game/combat/hits/BlockStatus.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/combat/hits/SwordStatus.h"
#include "game/core/characters/Character.h"
#include "game/core/items/ItemDatabase.h"
#include "game/player/motion/AnimationSyncLookup.h"

namespace Velmorian {

void AIControllerMelee::Describe(Type<AIControllerMelee>& type) {
    type.Base<AIController>();
    type.Field("attackToBlockLookup", &AIControllerMelee::m_attackToBlockLookup);
    type.Field("swordItemID", &AIControllerMelee::m_swordItemID);
    type.Field("shieldItemID", &AIControllerMelee::m_shieldItemID);
    type.Field("cachedSwordModel", &AIControllerMelee::m_cachedSwordModel);
    type.Field("cachedShieldModel", &AIControllerMelee::m_cachedShieldModel);
    type.Message("OnEnableSwordCollision", &AIControllerMelee::OnEnableSwordCollision);
    type.Message("OnDisableSwordCollision", &AIControllerMelee::OnDisableSwordCollision);
    type.Message("OnBlockingStart", &AIControllerMelee::OnBlockingStart);
    type.Message("OnBlockingEnd", &AIControllerMelee::OnBlockingEnd);
    type.Message("OnAttackStart", &AIControllerMelee::OnAttackStart);
}

// Null when there is no module or it is of another kind, so callers have to test the result.
AIMeleeCombatModule* AIControllerMelee::CombatElement() const {
    return dynamic_cast<AIMeleeCombatModule*>(CombatModule());
}

void AIControllerMelee::OnLoadEquipment() {
    EquipSword();
    EquipShield();
}

// The item is stored before it is checked, so Weapon() also returns an unsuitable one, but that
// one gets no model. The model must be set before SwordNamedBy is called, because the status is
// read from it.
void AIControllerMelee::EquipSword() {
    m_sword = ItemDatabase::GetEquipable(m_swordItemID);
    if (!m_sword || !m_sword->IsMeleeWeapon() || m_sword->dualWield || m_sword->twoHanded) return;
    m_swordModel = ProvideModel(*m_sword, m_cachedSwordModel);
    if (SwordStatus* status = SwordNamedBy(SwordStatus::SWORD_RIGHT)) status->SetAttacker(GetCharacter());
}

// A shield is checked on its own, so an unsuitable sword does not prevent it from being equipped.
// The hitbox learns of the shield's BlockStatus only if a model was provided.
void AIControllerMelee::EquipShield() {
    m_shield = ItemDatabase::GetEquipable(m_shieldItemID);
    if (!m_shield || !m_shield->IsShield()) return;
    m_shieldModel = ProvideModel(*m_shield, m_cachedShieldModel);

    auto* hitbox = GetComponentInChildren<CharacterHitbox>();
    if (hitbox && m_shieldModel) hitbox->SetBlockStatus(m_shieldModel->GetComponent<BlockStatus>());
}

void AIControllerMelee::PlaceEquipment(bool inHand) {
    PlaceModel(m_sword, m_swordModel, inHand);
    PlaceModel(m_shield, m_shieldModel, inHand);
}

// Events for the right hand or for both hands reach the one sword. Other values, such as one for a
// left hand, give null and are ignored, as is every event while there is no sword model.
SwordStatus* AIControllerMelee::SwordNamedBy(int hands) const {
    const bool isNamed = hands == SwordStatus::SWORD_RIGHT || hands == SwordStatus::SWORD_BOTH;
    return isNamed && m_swordModel ? m_swordModel->GetComponent<SwordStatus>() : nullptr;
}

void AIControllerMelee::OnEnableSwordCollision(int hands) {
    if (SwordStatus* sword = SwordNamedBy(hands)) sword->OnEnableCollision();
}

void AIControllerMelee::OnDisableSwordCollision(int hands) {
    if (SwordStatus* sword = SwordNamedBy(hands)) sword->OnDisableCollision();
}

// The character is marked as blocking even without a combat module, so the flag depends only on
// the animation's start and end events.
void AIControllerMelee::OnBlockingStart() {
    if (const AIMeleeCombatModule* module = CombatElement()) module->OnBlocking();
    if (Character* character = GetCharacter()) character->SetIsBlocking(true);
}

void AIControllerMelee::OnBlockingEnd() {
    if (Character* character = GetCharacter()) character->SetIsBlocking(false);
}

void AIControllerMelee::OnAttackStart(std::string_view clipID) {
    if (const AIMeleeCombatModule* module = CombatElement()) module->OnAttackStart(clipID);
}

// The base class handles the clip first. Without a lookup table the block is -1, which is also the
// fallback handed to Lookup; the module's routine is started in either case and has to cope with
// -1.
void AIControllerMelee::OnSynchroniseWithOpponentAttack(std::string_view clipID) {
    AIController::OnSynchroniseWithOpponentAttack(clipID);
    if (AIMeleeCombatModule* module = CombatElement())
        StartRoutine(module->OnAttemptBlock(m_attackToBlockLookup ? m_attackToBlockLookup->Lookup(clipID, -1) : -1));
}

}

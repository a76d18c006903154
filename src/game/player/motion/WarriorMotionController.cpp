/*
 * Drives the Warrior's sword and shield: it picks walking and weapon parameters, reads attack and
 * block from keys or a touch button, and answers an opponent's attack with a parry. m_isBlocking
 * links these parts. ReadAttackInput sets it and copies it to the character, and
 * OnSynchroniseWithOpponentAttack consults it before starting a parry. During the parry, messages
 * from the clips move the hitbox's block status from shield to blade and back.
 */
#include "game/player/motion/WarriorMotionController.h"

#include "game/combat/hits/BlockStatus.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClass.h"
#include "game/core/items/EquipableItem.h"
#include "game/core/time/TimeManager.h"
#include "game/player/motion/AnimationSyncLookup.h"
#include "game/player/root/PlayerController.h"
#include "game/player/touch/MobileInputAdapter.h"

namespace Velmorian {

namespace {

constexpr int SHIELD_LAYER = 1;

/// The animator's "WeaponType".
enum SwordKind { NO_SWORD = -1, ONE_HANDED, DUAL_WIELD, TWO_HANDED };

// Two-handed is tested first, so it wins over dualWield; no weapon or a ranged one counts as
// NO_SWORD.
SwordKind KindOf(const EquipableItem* weapon) {
    if (!weapon || !weapon->IsMeleeWeapon()) return NO_SWORD;
    if (weapon->twoHanded) return TWO_HANDED;
    return weapon->dualWield ? DUAL_WIELD : ONE_HANDED;
}

}

void WarriorMotionController::Describe(Type<WarriorMotionController>& type) {
    type.Base<PlayerMotionController>();
    type.Field("attackToParryLookup", &WarriorMotionController::m_attackToParryLookup);
    type.Field("blockSpeed", &WarriorMotionController::m_blockSpeed);
    type.Field("minHoldTimeToBlock", &WarriorMotionController::m_minHoldTimeToBlock);
    type.Field("rightFoot", &WarriorMotionController::m_rightFoot);
    type.Field("leftFoot", &WarriorMotionController::m_leftFoot);
    type.Message("OnParryingStart", &WarriorMotionController::OnParryingStart);
    type.Message("OnParryingEnd", &WarriorMotionController::OnParryingEnd);
}

void WarriorMotionController::OnCreate() {
    ClassMotionController::OnCreate();
    m_hitbox = GetComponentInChildren<CharacterHitbox>();
}

void WarriorMotionController::OnDisable() {
    ClassMotionController::OnDisable();
    // No other class writes the flag, and would go on blocking for ever.
    m_isBlocking = false;
    // Forgetting the button keeps a hold from before the disabling from being taken for a tap
    // afterwards.
    m_isAttackButtonDown = false;
    // The player may already be gone when the component is disabled.
    if (PlayerController::Exists()) Player().GetCharacter().SetIsBlocking(false);
}

// The off hand must be free for the shield, so two-handed and paired weapons rule blocking out
// even with a shield equipped.
bool WarriorMotionController::CanBlock() const {
    const PlayerClass& warrior = GetPlayerClass();
    return warrior.shield && KindOf(warrior.weapon) == ONE_HANDED;
}

void WarriorMotionController::WriteWeaponParameters(Animator& animator) {
    animator.SetInteger("WeaponType", KindOf(GetPlayerClass().weapon));
}

void WarriorMotionController::UpdateAnimatorExploration() {
    PoseShield(*GetAnimator(), 0.0f, 0.0f);
    ClassMotionController::UpdateAnimatorExploration();
    if (Player().IsControllable()) Player().GetCharacter().SetIsBlocking(m_isBlocking);
}

Vec2 WarriorMotionController::PrepareCombatFrame(Animator& animator) {
    // Blocking is not carried over from the last frame; ReadAttackInput has to grant it again.
    m_isBlocking = false;
    Vec2 rawInput = RawMoveInput();
    // A frame of rest between opposite directions lets the feet turn round.
    if (rawInput.x * m_lastRawInput.x < 0.0f || rawInput.y * m_lastRawInput.y < 0.0f) rawInput = Vec2(0.0f);
    UpdateWalkAngle(animator, rawInput);
    // Stored after UpdateWalkAngle, which still needs the previous frame's value. The rest frame
    // is stored too: turning from x = 1 to x = -1 yields 0 once, and the next product is 0, which
    // lets -1 through.
    m_lastRawInput = rawInput;

    // Level feet count as left leg up, so exactly one of the two flags is true.
    const bool leftLegUp = m_leftFoot->Position().y >= m_rightFoot->Position().y;
    animator.SetBool("IsLeftLegUp", leftLegUp);
    animator.SetBool("IsRightLegUp", !leftLegUp);
    return rawInput;
}

void WarriorMotionController::UpdateWalkAngle(Animator& animator, Vec2 rawInput) {
    // The angle is frozen while a WalkTransition state plays or is being blended in, so that its
    // direction doesn't change midway.
    if (animator.CurrentState(0).tag == "WalkTransition" || animator.NextState(0).tag == "WalkTransition") return;
    // The angle lags a frame, so that a stop still knows the direction that it ends; a start cannot wait.
    const bool isStarting = Length(rawInput) > 0.0f && animator.GetFloat("InputMagnitude") <= 0.0f;
    const Vec2 direction = isStarting ? rawInput : m_lastRawInput;
    // Angle alone doesn't tell the sides apart; the sign of x makes equal tilts to left and right
    // give opposite values.
    animator.SetFloat("WalkAngle", Angle(Vec3(direction.x, 0.0f, direction.y), FORWARD) * Sign(direction.x));
}

void WarriorMotionController::ReadAttackInput(Animator& animator) {
    const bool onKeys = MobileInputAdapter::IsKeyboardConfigurationActive();
    const bool wantsToBlock = onKeys ? ReadKeys(animator) : ReadTouchButton(animator);
    m_isBlocking = wantsToBlock && CanBlock();
    Player().GetCharacter().SetIsBlocking(m_isBlocking);

    // Without a usable shield the pose drops at once instead of easing out.
    if (!CanBlock()) {
        PoseShield(animator, 0.0f, 0.0f);
        return;
    }
    // The easing is the share of the remaining way covered this frame. A blockSpeed of 10 at 0.02
    // seconds gives 0.2, so Block rises from 0 to 0.2 and then to 0.36.
    const float easing = m_blockSpeed * TimeManager::DeltaTime();
    PoseShield(animator, Lerp(animator.GetFloat("Block"), m_isBlocking ? 1.0f : 0.0f, easing),
               animator.GetFloat("ShieldWeight"));
}

bool WarriorMotionController::ReadKeys(Animator& animator) {
    if (WasPressed("Attack")) {
        animator.SetBool("IsWeaponInHand", true);
        Attack(animator);
        Log::Info("IsWeaponInHand");
        Log::Info("IsInCombatMode");
    }
    return IsHeld("Block");
}

// One button serves for both actions, so a tap can attack only on release. With a minimum hold of
// 0.3 seconds, letting go after 0.1 attacks, while holding for 0.3 starts the block and the later
// release does nothing more.
bool WarriorMotionController::ReadTouchButton(Animator& animator) {
    const bool isDown = IsHeld("AttackHold");
    // Takes last frame's state while storing this one's, so that press and release can be told
    // from holding.
    const bool wasDown = std::exchange(m_isAttackButtonDown, isDown);
    if (isDown && !wasDown) m_attackHoldStartTime = TimeManager::Time();
    const bool isLongHold = TimeManager::Time() - m_attackHoldStartTime >= m_minHoldTimeToBlock;
    if (wasDown && !isDown && !isLongHold) {
        Attack(animator);
        Log::Info("IsInCombatMode");
    }
    return isDown && isLongHold;
}

void WarriorMotionController::PoseShield(Animator& animator, float block, float layerWeight) const {
    animator.SetFloat("Block", block);
    animator.SetLayerWeight(SHIELD_LAYER, layerWeight);
}

void WarriorMotionController::OnSynchroniseWithOpponentAttack(const std::string& clipID) {
    ClassMotionController::OnSynchroniseWithOpponentAttack(clipID);
    if (m_isBlocking && CanBlock() && m_attackToParryLookup)
        StartRoutine(AttempToParry(m_attackToParryLookup->Lookup(clipID, -1)));
}

Routine WarriorMotionController::AttempToParry(int parryID) {
    // The ID is written before the trigger, so that the transition finds the right parry.
    GetAnimator()->SetInteger("ParryID", parryID);
    AnimSetTrigger("Parry");
    co_await NextFrame();
    co_await NextFrame();
    // A trigger that no transition took within the two frames is withdrawn, or it could start a
    // parry long after the attack.
    AnimResetTrigger("Parry");
}

void WarriorMotionController::OnHitByAttack(const AttackHitInfo& hit) {
    // A hit during a parry doesn't reach the base class's reaction; just the synchronised hit is
    // cleared.
    if (GetAnimator()->GetBool("IsParrying"))
        ResetSyncedHit();
    else
        ClassMotionController::OnHitByAttack(hit);
}

// Takes the block status from the first weapon model. If that or its BlockStatus is absent, the
// hitbox keeps the one it has.
void WarriorMotionController::OnParryingStart() {
    const auto& models = GetPlayerClass().weaponModels;
    if (!m_hitbox || models.empty() || !models.front()) return;
    if (auto* blade = models.front()->GetComponent<BlockStatus>()) m_hitbox->SetBlockStatus(blade);
}

void WarriorMotionController::OnParryingEnd() {
    const GameObject* shield = GetPlayerClass().shieldModel;
    // Without a shield model the status is cleared, so the blade doesn't go on blocking after the
    // parry.
    if (m_hitbox) m_hitbox->SetBlockStatus(shield ? shield->GetComponent<BlockStatus>() : nullptr);
}

}

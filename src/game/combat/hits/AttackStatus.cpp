/*
 * Supplies the steps that lead from a contact to a finished hit: finding a defender who may be
 * hurt, dealing and reporting damage, announcing the hit and playing effects. Subclasses call them
 * in the order they need. The attacker set through SetAttacker decides who may be hurt and whether
 * the player gets feedback, while the damage itself is worked out from the attacker stored in the
 * hit.
 */
#include "game/combat/hits/AttackStatus.h"

#include "engine/ai/CreatureAI.h"
#include "game/combat/feedback/CameraShakes.h"
#include "game/combat/feedback/CombatTextSystem.h"
#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/combat/projectiles/CombatUtils.h"
#include "game/core/characters/Character.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

namespace {

// Accepts null, so a status whose attacker is unset counts as not the player's.
bool IsPlayer(const Character* character) {
    return character && character->Owner().HasTag("Player");
}

void PlayEither(CombatVisualEffect* preferred, CombatVisualEffect* fallback, Vec3 position, Quat rotation) {
    // If neither effect is there, nothing plays.
    if (CombatVisualEffect* effect = preferred ? preferred : fallback) effect->Play(position, rotation);
}

}

void AttackStatus::Describe(Type<AttackStatus>& type) {
    type.Field("characterHitEffectPrefab", &AttackStatus::m_characterHitEffectPrefab);
    type.Field("genericHitEffectPrefab", &AttackStatus::m_genericHitEffectPrefab);
}

void AttackStatus::SetAttacker(Character* attacker) {
    m_attacker = attacker;
}

void AttackStatus::SetOverrideCharacterHitEffect(CombatVisualEffect* effect) {
    m_overrideCharacterHitEffect = effect;
}

void AttackStatus::SetOverrideGenericHitEffect(CombatVisualEffect* effect) {
    m_overrideGenericHitEffect = effect;
}

void AttackStatus::OnCreate() {
    // Each status owns its own two instances and destroys them in OnDestroy. The override effects
    // belong to whoever set them and are not destroyed here.
    m_characterHitEffect = CombatUtils::InstantiateVisualEffect(m_characterHitEffectPrefab);
    m_genericHitEffect = CombatUtils::InstantiateVisualEffect(m_genericHitEffectPrefab);
}

void AttackStatus::OnDestroy() {
    CombatUtils::DestroyVisualEffect(m_characterHitEffect);
    CombatUtils::DestroyVisualEffect(m_genericHitEffect);
}

Character* AttackStatus::FindDefender(const CharacterHitbox& hitbox) const {
    Character* defender = hitbox.GetCharacter();
    // Health is tested first, so a body that is already dead takes no further hits.
    if (!defender || defender->Health() <= 0 || defender == m_attacker) return nullptr;
    return RPGUtils::IsAllowedToDoDamage(m_attacker, defender) ? defender : nullptr;
}

void AttackStatus::DealStandardDamage(Character& defender, const AttackHitInfo& hit) {
    // hit.attacker is dereferenced unchecked, so the hit must carry one.
    ReportDamage(defender, RPGUtils::CalculateStandardDamage(defender, *hit.attacker, hit));
}

void AttackStatus::ReportDamage(Character& defender, DamageResult damage) {
    // isPlayerDamage is true whenever the attacker is not the player, whoever the defender is.
    CombatTextSystem::CreateCombatText({.amount = damage.finalDamage,
                                        .position = defender.Owner().Position(),
                                        .isCritical = damage.isCritical,
                                        .isPlayerDamage = !IsPlayer(m_attacker)});
    GivePlayerFeedback(defender, damage);
    if (auto* creature = defender.GetComponent<CreatureAI>())
        creature->Damage(damage.finalDamage, AttackerKind::Player, &Owner().Root());
}

void AttackStatus::GivePlayerFeedback(Character& defender, DamageResult damage) {
    if (!IsPlayer(m_attacker)) return;
    const PlayerController* player = PlayerController::GetInstance();
    // The damage has been applied by now, so a defender killed by this hit does not become the
    // current target. During auto aim the target is left alone.
    if (player && !player->IsAutoAiming() && defender.Health() > 0)
        player->GetCombatController().SetCurrentTarget(&defender);
    // Independent of the targeting above: a critical hit that kills shakes the camera too.
    if (damage.isCritical) ShakeCamera(Shake::SwordShake);
}

bool AttackStatus::InvolvesPlayer(const Character& defender) const {
    return IsPlayer(m_attacker) || IsPlayer(&defender);
}

void AttackStatus::AnnounceHit(CharacterHitbox& hitbox, Character& defender, const AttackHitInfo& hit) {
    // The hitbox answers with the block effect alone; the message lets other components on the
    // defender react to the same hit.
    hitbox.OnHit(hit);
    defender.SendMessage("OnHitByAttack", hit);
}

void AttackStatus::PlayCharacterHitEffect(Vec3 position, Quat rotation) {
    // The override is read at the moment of playing, so setting or clearing it takes effect from
    // the next hit.
    PlayEither(m_overrideCharacterHitEffect, m_characterHitEffect, position, rotation);
}

void AttackStatus::PlayGenericHitEffect(Vec3 position, Quat rotation) {
    PlayEither(m_overrideGenericHitEffect, m_genericHitEffect, position, rotation);
}

}

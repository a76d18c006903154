/*
 * Arms a fighter with a bow or a rifle and turns the shared firing step into the right kind of
 * shot. OnLoadEquipment resolves the two item ids into models and projectile pools, and from then
 * on the weapon's type picks the branch. An arrow is put into the hand by the
 * OnInstantiateProjectile message and loosed later by Shoot, while a bullet is spawned by Shoot
 * itself. OnUpdate mirrors the equipment and the hand to the animator.
 */
#include "game/ai/humanoids/AIControllerRanged.h"

#include "engine/animation/Animator.h"
#include "game/ai/humanoids/AIShooterCombatModule.h"
#include "game/combat/projectiles/BowIK.h"
#include "game/combat/projectiles/CombatProjectile.h"
#include "game/combat/projectiles/CombatUtils.h"
#include "game/core/items/EquipableItem.h"
#include "game/core/items/ItemDatabase.h"

namespace Velmorian {

namespace {

constexpr Name HAS_ARROW_IN_HAND = "HasArrowInHand";
constexpr Name WEAPON_TYPE = "WeaponType";
constexpr Name IS_QUIVER_EQUIPPED = "IsQuiverEquipped";

}

void AIControllerRanged::Describe(Type<AIControllerRanged>& type) {
    type.Base<AIShooterController>();
    type.Field("weaponItemID", &AIControllerRanged::m_weaponItemID);
    type.Field("quiverItemID", &AIControllerRanged::m_quiverItemID);
    type.Field("cachedWeaponModel", &AIControllerRanged::m_cachedWeaponModel);
    type.Field("cachedQuiverModel", &AIControllerRanged::m_cachedQuiverModel);
    type.Field("cachedBulletPrefab", &AIControllerRanged::m_cachedBulletPrefab);
    type.Field("cachedArrowPrefab", &AIControllerRanged::m_cachedArrowPrefab);
    type.Message("OnInstantiateProjectile", &AIControllerRanged::OnInstantiateProjectile);
    type.Message("OnDrawBowStringBegin", &AIControllerRanged::OnDrawBowStringBegin);
    type.Message("OnDrawBowStringEnd", &AIControllerRanged::OnDrawBowStringEnd);
}

int AIControllerRanged::WeaponType() const {
    // A bow and a missing weapon both give 0, so use HasBow to tell an archer from an unarmed
    // fighter.
    return m_weapon && m_weapon->type == EquipableType::Rifle ? 1 : 0;
}

bool AIControllerRanged::HasBow() const {
    return m_weapon && m_weapon->type == EquipableType::Bow;
}

AIEnemyRangedCombatModule* AIControllerRanged::CombatElement() const {
    // Null when the combat module is of another class.
    return dynamic_cast<AIEnemyRangedCombatModule*>(CombatModule());
}

void AIControllerRanged::OnUpdate() {
    Animator* animator = GetAnimator();
    if (!animator) return;
    // This asks whether the hand holds a shot, not whether the shot is drawn: one that
    // OnHideProjectile switched off still counts.
    animator->SetBool(HAS_ARROW_IN_HAND, IsProjectileVisible());
    animator->SetInteger(WEAPON_TYPE, WeaponType());
    animator->SetBool(IS_QUIVER_EQUIPPED, m_quiver != nullptr);
}

void AIControllerRanged::OnLoadEquipment() {
    EquipWeapon();
    EquipQuiver();
}

void AIControllerRanged::EquipWeapon() {
    m_weapon = ItemDatabase::GetEquipable(m_weaponItemID);
    // An item of another type stays in m_weapon but gets no model, pool or bow IK here, and Shoot
    // ignores it.
    if (!m_weapon || (m_weapon->type != EquipableType::Rifle && !HasBow())) return;
    if (GameObject* model = ProvideModel(*m_weapon, m_cachedWeaponModel)) m_weaponModel = model;

    // Bullets come from the rifle item, arrows from the quiver in EquipQuiver. An archer without a
    // quiver therefore has no arrow pool, and TakeIntoHand leaves its hand empty.
    if (!HasBow()) {
        const GameObject* bullet =
            m_cachedBulletPrefab ? m_cachedBulletPrefab.Get() : LoadItemProjectilePrefab(*m_weapon);
        m_bulletProjectile = CombatUtils::InstantiateProjectile(bullet);
        return;
    }
    m_bowIK = m_weaponModel ? m_weaponModel->GetComponent<BowIK>() : nullptr;
    const WeaponSocket& hand = m_weapon->secondaryHandSocket;
    // The secondary hand's socket also holds the arrow in OnInstantiateProjectile, so the string's
    // goal and the arrow share one attachment point.
    if (m_bowIK) m_bowIK->SetIKGoal(FindWeaponSocket(hand.name), hand.positionOffset, Euler(hand.rotationOffset));
}

void AIControllerRanged::EquipQuiver() {
    m_quiver = ItemDatabase::GetEquipable(m_quiverItemID);
    if (!m_quiver || m_quiver->type != EquipableType::Quiver) return;
    if (GameObject* model = ProvideModel(*m_quiver, m_cachedQuiverModel)) m_quiverModel = model;
    // The quiver stays on the back for good.
    PlaceModel(m_quiver, m_quiverModel, false);
    const GameObject* arrow = m_cachedArrowPrefab ? m_cachedArrowPrefab.Get() : LoadItemProjectilePrefab(*m_quiver);
    m_arrowProjectile = CombatUtils::InstantiateProjectile(arrow);
}

void AIControllerRanged::PlaceEquipment(bool inHand) {
    PlaceModel(m_weapon, m_weaponModel, inHand);
}

void AIControllerRanged::OnInstantiateProjectile() {
    // HasBow also establishes that m_weapon is not null before its socket is read.
    if (HasBow()) TakeIntoHand(m_arrowProjectile, m_weapon->secondaryHandSocket);
}

void AIControllerRanged::OnDrawBowStringBegin() {
    if (m_bowIK) m_bowIK->Draw();
}

void AIControllerRanged::OnDrawBowStringEnd() {
    if (m_bowIK) m_bowIK->Release();
}

void AIControllerRanged::Shoot(const std::optional<Vec3>& destination) {
    if (HasBow()) {
        // The result is dropped on purpose of flow: with no arrow in the hand, nothing is fired
        // and no fresh arrow is spawned instead.
        FireHeldProjectile(destination);
    } else if (m_weapon && m_weapon->type == EquipableType::Rifle) {
        FireFreshProjectile(m_bulletProjectile, m_weapon->secondaryHandSocket, destination);
    }
}

void AIControllerRanged::OnDead() {
    // Death can cut a draw short before the clip sends its own end message, so the string is let
    // go here. Without a bow this does nothing.
    OnDrawBowStringEnd();
    AIShooterController::OnDead();
}

void AIControllerRanged::DestroyPools() {
    CombatUtils::DestroyProjectile(m_arrowProjectile);
    CombatUtils::DestroyProjectile(m_bulletProjectile);
}

}

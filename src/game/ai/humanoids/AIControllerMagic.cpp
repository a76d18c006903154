/*
 * Equips a caster and fires its spells. OnLoadEquipment finds the weapon, its model and a prepared
 * projectile, which the later steps draw on. A passive weapon has that projectile put into the
 * hand by a message before the shot; otherwise Shoot fires a fresh one from the secondary hand's
 * socket.
 */
#include "game/ai/humanoids/AIControllerMagic.h"

#include "engine/animation/Animator.h"
#include "game/ai/humanoids/AIShooterCombatModule.h"
#include "game/combat/projectiles/CombatProjectile.h"
#include "game/combat/projectiles/CombatUtils.h"
#include "game/core/items/EquipableItem.h"
#include "game/core/items/ItemDatabase.h"

namespace Velmorian {

namespace {

constexpr Name IS_WEAPON_PASSIVE = "IsWeaponPassive";

}

void AIControllerMagic::Describe(Type<AIControllerMagic>& type) {
    type.Base<AIShooterController>();
    type.Field("weaponItemID", &AIControllerMagic::m_weaponItemID);
    type.Field("cachedWeaponModel", &AIControllerMagic::m_cachedWeaponModel);
    type.Field("cachedProjectilePrefab", &AIControllerMagic::m_cachedProjectilePrefab);
    type.Message("OnInstantiateProjectile", &AIControllerMagic::OnInstantiateProjectile);
}

AIMagicCombatModule* AIControllerMagic::CombatElement() const {
    return dynamic_cast<AIMagicCombatModule*>(CombatModule());
}

// A non-null m_weapon is not enough: an item of another type is also kept in that field, so code
// that casts must ask here first.
bool AIControllerMagic::HasWeapon() const {
    return m_weapon && (m_weapon->type == EquipableType::SpellBook || m_weapon->type == EquipableType::Staff);
}

void AIControllerMagic::OnUpdate() {
    if (Animator* animator = GetAnimator(); animator && m_weapon)
        animator->SetBool(IS_WEAPON_PASSIVE, m_weapon->isPassive);
}

// An unsuitable item returns early and leaves the model and projectile unset. A cached prefab
// takes precedence over the one that the item names.
void AIControllerMagic::OnLoadEquipment() {
    m_weapon = ItemDatabase::GetEquipable(m_weaponItemID);
    if (!HasWeapon()) return;
    if (GameObject* model = ProvideModel(*m_weapon, m_cachedWeaponModel)) m_weaponModel = model;
    const GameObject* spell =
        m_cachedProjectilePrefab ? m_cachedProjectilePrefab.Get() : LoadItemProjectilePrefab(*m_weapon);
    m_weaponProjectile = CombatUtils::InstantiateProjectile(spell);
}

void AIControllerMagic::PlaceEquipment(bool inHand) {
    PlaceModel(m_weapon, m_weaponModel, inHand);
}

void AIControllerMagic::OnInstantiateProjectile() {
    if (HasWeapon() && m_weapon->isPassive) TakeIntoHand(m_weaponProjectile, m_weapon->secondaryHandSocket);
}

// FireHeldProjectile has to come first in the condition because it does the firing. If it returns
// true the shot is done; only otherwise, and with a suitable weapon, is a fresh projectile fired.
void AIControllerMagic::Shoot(const std::optional<Vec3>& destination) {
    if (FireHeldProjectile(destination) || !HasWeapon()) return;
    FireFreshProjectile(m_weaponProjectile, m_weapon->secondaryHandSocket, destination);
}

void AIControllerMagic::DestroyPools() {
    CombatUtils::DestroyProjectile(m_weaponProjectile);
}

}

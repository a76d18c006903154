/*
 * Dresses a test character with a bow or rifle and a quiver, and plays the part of the arrow that
 * animation messages ask for. The equipment is loaded once the character's model exists, and can
 * be loaded again by message. The quiver supplies m_arrowProjectile, from which arrows are
 * spawned; m_arrow is the one now in the hand. Firing and cancelling both empty m_arrow, which
 * allows the next arrow to be nocked. Each update passes the arrow and attack states to the
 * animator.
 */
#include "game/devtools/sandbox/BowIKDummy.h"

#include "engine/animation/Animator.h"
#include "game/combat/hits/IAttackStatus.h"
#include "game/combat/projectiles/BowIK.h"
#include "game/combat/projectiles/CombatProjectile.h"
#include "game/combat/projectiles/CombatUtils.h"
#include "game/core/avatars/AvatarPrefabSettings.h"
#include "game/core/avatars/RuntimeAvatarGenerator.h"
#include "game/core/characters/Character.h"
#include "game/core/classes/PlayerEquipUtils.h"
#include "game/core/items/EquipableItem.h"
#include "game/core/items/ItemDatabase.h"

namespace Velmorian {

void BowIKDummy::Describe(Type<BowIKDummy>& type) {
    type.Field("weaponItemID", &BowIKDummy::m_weaponItemID);
    type.Field("quiverItemID", &BowIKDummy::m_quiverItemID);
    type.Field("attack", &BowIKDummy::m_attack);
    type.Message("OnLoadEquipment", &BowIKDummy::OnLoadEquipment);
    type.Message("OnInstantiateProjectile", &BowIKDummy::OnInstantiateProjectile);
    type.Message("OnFireProjectile", &BowIKDummy::OnFireProjectile);
    type.Message("OnCancelProjectile", &BowIKDummy::OnCancelProjectile);
    type.Message("OnHideProjectile", &BowIKDummy::OnHideProjectile);
    type.Message("OnShowProjectile", &BowIKDummy::OnShowProjectile);
    type.Message("OnDrawBowStringBegin", &BowIKDummy::OnDrawBowStringBegin);
    type.Message("OnDrawBowStringEnd", &BowIKDummy::OnDrawBowStringEnd);
}

void BowIKDummy::OnCreate() {
    m_character = GetComponent<Character>();
    // With a generator the setup waits for its event, since the sockets and the animator are
    // looked up in the children it creates. Without one the model is expected to be there already.
    if (auto* generator = GetComponent<RuntimeAvatarGenerator>()) {
        generator->CharacterCreated.Add(this, &BowIKDummy::HandleCharacterCreated);
        // An update only looks up the animator again; sockets and equipment are kept.
        generator->CharacterUpdated.Add(this, &BowIKDummy::FindAnimator);
        return;
    }
    HandleCharacterCreated();
}

void BowIKDummy::HandleCharacterCreated() {
    if (const auto* settings = GetComponentInChildren<AvatarPrefabSettings>())
        m_weaponSockets = settings->weaponSockets;
    FindAnimator();
    OnLoadEquipment();
}

void BowIKDummy::FindAnimator() {
    m_animator = GetComponentInChildren<Animator>();
}

GameObject* BowIKDummy::FindSocket(std::string_view name) const {
    return AvatarPrefabSettings::FindByName(m_weaponSockets, name);
}

void BowIKDummy::OnLoadEquipment() {
    // Again from scratch, as the clips may ask for it more than once.
    OnCancelProjectile();
    for (Ref<GameObject>* model : {&m_weaponModel, &m_quiverModel})
        if (*model) Destroy(model->Get());
    CombatUtils::DestroyProjectile(std::exchange(m_arrowProjectile, nullptr));
    // Cleared before equipping, because EquipWeapon returns early on an unsuitable item and would
    // otherwise leave the old weapon in force.
    m_weapon = nullptr;
    m_bowIK = nullptr;
    EquipWeapon();
    EquipQuiver();
}

GameObject* BowIKDummy::PlaceItemModel(const EquipableItem& item, const std::string& socketName) const {
    const GameObject* original = PlayerEquipUtils::LoadItemModel(item);
    if (!original) return nullptr;
    GameObject& model = Instantiate(*original, &Owner());
    // The hand socket is used only when the name matches it; any other name falls back to the
    // holster. The weapon passes its hand socket and the quiver its holster. If an item gives both
    // sockets the same name, the hand's entry is used.
    const WeaponSocket& socket =
        socketName == item.primaryHandSocket.name ? item.primaryHandSocket : item.primaryHolsterSocket;
    socket.Attach(model, FindSocket(socket.name), Keep::WorldPose);
    return &model;
}

void BowIKDummy::EquipWeapon() {
    const EquipableItem* weapon = ItemDatabase::GetEquipable(m_weaponItemID);
    // An unknown id or another type of item leaves the dummy unarmed, with m_weapon null, and the
    // arrow handlers then do nothing.
    if (!weapon || (weapon->type != EquipableType::Bow && weapon->type != EquipableType::Rifle)) return;
    m_weapon = weapon;
    m_weaponModel = PlaceItemModel(*weapon, weapon->primaryHandSocket.name);
    m_bowIK = m_weaponModel ? m_weaponModel->GetComponent<BowIK>() : nullptr;
    const WeaponSocket& hand = weapon->secondaryHandSocket;
    // The goal is the socket of the other hand, shifted by the weapon's own offsets. A model
    // without BowIK is still held, but the string messages have no effect.
    if (m_bowIK) m_bowIK->SetIKGoal(FindSocket(hand.name), hand.positionOffset, Euler(hand.rotationOffset));
}

void BowIKDummy::EquipQuiver() {
    const EquipableItem* quiver = ItemDatabase::GetEquipable(m_quiverItemID);
    if (!quiver || quiver->type != EquipableType::Quiver) return;
    m_quiverModel = PlaceItemModel(*quiver, quiver->primaryHolsterSocket.name);
    // This is the source for later arrows, not an arrow in the hand; without a valid quiver there
    // is nothing to nock.
    m_arrowProjectile = CombatUtils::InstantiateProjectile(PlayerEquipUtils::LoadItemProjectilePrefab(*quiver));
}

void BowIKDummy::OnUpdate() {
    if (!m_animator) return;
    m_animator->SetBool("HasArrowInHand", HasArrowInHand());
    m_animator->SetBool("IsAttacking", m_attack);
}

void BowIKDummy::OnInstantiateProjectile() {
    // A rifle never nocks an arrow, and a repeated message while one is in the hand is ignored, so
    // m_arrow is not overwritten and its arrow lost.
    if (!m_weapon || m_weapon->type != EquipableType::Bow || !m_arrowProjectile || m_arrow) return;
    m_arrow = m_arrowProjectile->Spawn();
    const WeaponSocket& hand = m_weapon->secondaryHandSocket;
    if (m_arrow) hand.Attach(m_arrow->Owner(), FindSocket(hand.name));
}

Routine BowIKDummy::FireAtEndOfFrame() {
    co_await EndOfFrame();
    // Tested after the wait, since a cancel or a reload earlier in the frame may have taken the
    // arrow or the weapon.
    if (!m_weapon || m_weapon->type != EquipableType::Bow || !m_arrow) co_return;
    // Out of the hand at once, so that the next arrow can be nocked and a cancel cannot take this one back.
    const Ref<PooledProjectile> arrow = std::exchange(m_arrow, nullptr);
    // Keeping the world pose lets the arrow stay where the hand held it when it leaves the
    // hierarchy.
    arrow->Owner().SetParent(nullptr, Keep::WorldPose);
    co_await NextFrame();
    // The pool may have gone with its quiver in the meantime.
    if (!arrow) co_return;
    // The attacker is set on both the hit status and the mover before OnFired, so the arrow has
    // its owner when it starts to fly.
    if (auto* status = arrow->GetComponent<IAttackStatus>()) status->SetAttacker(m_character);
    if (auto* mover = arrow->GetComponent<IProjectileController>()) mover->SetAttacker(m_character);
    arrow->OnFired();
}

void BowIKDummy::OnCancelProjectile() {
    // Emptying m_arrow first makes a second cancel harmless; with no arrow in the hand nothing
    // happens.
    if (PooledProjectile* arrow = std::exchange(m_arrow, nullptr)) arrow->Expire();
}

void BowIKDummy::OnHideProjectile() const {
    // Only hides the arrow: it stays in m_arrow, so it can be shown again and still blocks nocking
    // another.
    if (m_arrow) m_arrow->Owner().SetActive(false);
}

void BowIKDummy::OnShowProjectile() const {
    if (m_arrow) m_arrow->Owner().SetActive(true);
}

void BowIKDummy::OnDrawBowStringBegin() const {
    if (m_bowIK) m_bowIK->Draw();
}

void BowIKDummy::OnDrawBowStringEnd() const {
    if (m_bowIK) m_bowIK->Release();
}

void BowIKDummy::OnDestroy() {
    CombatUtils::DestroyProjectile(m_arrowProjectile);
}

}

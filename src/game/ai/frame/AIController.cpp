/*
 * Ties a humanoid fighter's body to its agent. Assembly finds the animator, loads the equipment
 * and holsters it, at once for a ready-made body or after the avatar generator reports a
 * character. From then on messages about opponents and death go to the combat module, while hits,
 * stuns, slow-downs and knock-downs become animator parameters. The model helpers load, reuse and
 * attach the equipment's objects.
 */
#include "game/ai/frame/AIController.h"

#include "engine/ai/AIRig.h"
#include "engine/ai/PerceptionEntity.h"
#include "engine/animation/Animator.h"
#include "game/ai/frame/AICombatModule.h"
#include "game/ai/frame/AINames.h"
#include "game/ai/frame/SlowDown.h"
#include "game/combat/hits/AttackHitInfo.h"
#include "game/core/avatars/AvatarPrefabSettings.h"
#include "game/core/avatars/RuntimeAvatarGenerator.h"
#include "game/core/characters/Character.h"
#include "game/core/items/EquipableItem.h"
#include "game/player/motion/AnimationSyncLookup.h"

namespace Velmorian {

namespace {

// Also marks that no synchronised reaction is waiting, so real reaction ids must be 0 or more.
constexpr int NO_REACTION = -1;
// These ids are written to the animator's HIT_ID, so its controller has to use the same numbers.
constexpr int HIT_FROM_FRONT = 0;
constexpr int HIT_FROM_RIGHT = 1;
constexpr int HIT_FROM_LEFT = 2;

/// Cosines of the angle between the fighter's heading and the hit.
constexpr float MIN_FRONTAL = 0.9f;
constexpr float MIN_SIDEWAYS = -0.5f;

}

void AIController::Describe(Type<AIController>& type) {
    type.Field("weaponSockets", &AIController::m_weaponSockets);
    type.Field("attackToHitLookup", &AIController::m_attackToHitLookup);
    type.Message("OnValidateOpponents", &AIController::OnValidateOpponents);
    type.Message("OnDead", &AIController::OnDead);
    type.Message("OnTakeWeaponFromMountSlot", &AIController::OnTakeWeaponFromMountSlot);
    type.Message("OnPutWeaponInMountSlot", &AIController::OnPutWeaponInMountSlot);
    type.Message("OnSynchroniseWithOpponentAttack", &AIController::OnSynchroniseWithOpponentAttack);
    type.Message("OnHitByAttack", &AIController::OnHitByAttack);
    type.Message("OnCancelProjectile", &AIController::OnCancelProjectile);
    type.Message("OnHideProjectile", &AIController::OnHideProjectile);
    type.Message("OnShowProjectile", &AIController::OnShowProjectile);
}

void AIController::OnCreate() {
    m_character = GetComponent<Character>();
    m_aiRig = GetComponentInChildren<AIRig>();
    m_entity = GetComponentInChildren<PerceptionEntity>();

    auto* generator = GetComponent<RuntimeAvatarGenerator>();
    if (!generator) {
        FinishAssembly();
        return;
    }
    // The entity stays off until FinishAssembly turns it on, when there is a figure to go with it.
    if (m_entity) m_entity->SetEnabled(false);
    generator->CharacterCreated.Add(this, &AIController::HandleCharacterCreated);
    // An update only looks up the animator again; the equipment is not reloaded.
    generator->CharacterUpdated.Add(this, &AIController::FindAnimator);
}

void AIController::HandleCharacterCreated() {
    // The sockets must be taken over before FinishAssembly places the equipment, because
    // FindWeaponSocket searches this list.
    if (const auto* settings = GetComponentInChildren<AvatarPrefabSettings>())
        m_weaponSockets = settings->weaponSockets;
    FinishAssembly();
}

void AIController::FindAnimator() {
    m_animator = GetComponentInChildren<Animator>();
}

void AIController::FinishAssembly() {
    FindAnimator();
    if (m_entity) m_entity->SetEnabled(true);
    OnLoadEquipment();
    // The equipment has to be loaded before it can be placed, and it starts holstered. The message
    // goes out last, so receivers find both done.
    PlaceEquipment(false);
    SendMessage("OnAIEquipmentLoaded");
}

AICombatModule* AIController::CombatModule() const {
    AICombatModule* module = m_aiRig ? m_aiRig->FindModule<AICombatModule>() : nullptr;
    // An uninitialised module counts as none: it gets its combat controller in OnInitialize and
    // uses it unchecked. Callers skip their message when this is null.
    return module && module->IsInitialized() ? module : nullptr;
}

void AIController::OnValidateOpponents() {
    if (AICombatModule* module = CombatModule()) module->OnValidateOpponents();
}

void AIController::OnDead() {
    if (AICombatModule* module = CombatModule()) module->OnDead();
}

void AIController::OnAssistanceRequested(GameObject* opponent) {
    if (AICombatModule* module = CombatModule()) module->OnAssistanceRequested(opponent);
}

void AIController::ChangeStance(bool inHand) {
    PlaceEquipment(inHand);
    // Recording the stance is what stops the module's RequestStance from asking for the same draw
    // or sheathe again.
    if (AICombatModule* module = CombatModule()) module->SetIsInCombatStance(inHand);
}

void AIController::OnSynchroniseWithOpponentAttack(std::string_view clipID) {
    // Has to arrive before the hit that it prepares. A clip that the lookup does not know leaves
    // NO_REACTION, and the direction of the hit decides instead.
    if (m_attackToHitLookup) m_syncedHitID = m_attackToHitLookup->Lookup(clipID, NO_REACTION);
}

void AIController::OnHitByAttack(const AttackHitInfo& hit) {
    // The module hears of the hit even when the fighter does not stagger.
    if (AICombatModule* module = CombatModule()) module->OnHit(hit.attacker);

    // A dodging fighter shows no reaction, nor does one without an animator.
    const bool staggers = hit.canStagger && m_animator && !m_animator->GetBool(AIParameter::IS_DODGING);
    if (const int reaction = staggers ? ChooseHitReaction(hit) : NO_REACTION; reaction != NO_REACTION) {
        // The id is set along with the trigger so that the animator picks the matching clip.
        m_animator->SetInteger(AIParameter::HIT_ID, reaction);
        m_animator->SetTrigger(AIParameter::HIT);
    }
    // Cleared even when nothing was played, so a prepared reaction never carries over to a later
    // hit.
    m_syncedHitID = NO_REACTION;
}

int AIController::ChooseHitReaction(const AttackHitInfo& hit) const {
    // A reaction synchronised with the attacker's clip takes precedence over the direction.
    if (m_syncedHitID >= 0) return m_syncedHitID;
    const Vec3 toHit = Normalized(Flat(hit.position - Owner().Position()));
    // The cosine limits put the front within about 26 degrees of the heading and the sides out to
    // 120. A hit 45 degrees to the right gives 0.71 ahead and 0.71 to the right, so
    // HIT_FROM_RIGHT; one from straight behind gives -1 and no reaction.
    const float ahead = Dot(toHit, Owner().Forward());
    if (ahead >= MIN_FRONTAL) return HIT_FROM_FRONT;
    if (ahead < MIN_SIDEWAYS) return NO_REACTION;
    return Dot(toHit, Owner().Right()) >= 0.0f ? HIT_FROM_RIGHT : HIT_FROM_LEFT;
}

void AIController::SetAnimatorFlag(Name parameter, bool value) const {
    if (m_animator) m_animator->SetBool(parameter, value);
}

bool AIController::OnStunBegin(Character*) {
    SetAnimatorFlag(AIParameter::IS_STUNNED, true);
    return true;
}

void AIController::OnStunEnd() {
    SetAnimatorFlag(AIParameter::IS_STUNNED, false);
}

bool AIController::OnSlowDownBegin(Character*, int percentage) {
    // The speed is set outright, not multiplied, so a second slow-down replaces the first and the
    // end restores full pace.
    if (m_animator) m_animator->SetSpeed(SlowedPace(percentage));
    return true;
}

void AIController::OnSlowDownEnd() {
    if (m_animator) m_animator->SetSpeed(1.0f);
}

bool AIController::OnKnockDownBegin(Character*, Vec3) {
    SetAnimatorFlag(AIParameter::KNOCK_DOWN, true);
    return true;
}

void AIController::OnKnockDownEnd() {
    // A fighter that died while down keeps the flag and does not get up.
    if (m_character && m_character->Health() > 0) SetAnimatorFlag(AIParameter::KNOCK_DOWN, false);
}

GameObject* AIController::LoadItemModel(const EquipableItem& item) const {
    // A missing path is only warned about, while a path that fails to load is an error. Both give
    // null, which ProvideModel passes on.
    if (item.weaponModelPath.empty()) {
        Log::Warning(this, "You did not assign a model path for the item {}", item.name);
        return nullptr;
    }
    GameObject* model = Assets::Load<GameObject>(item.weaponModelPath);
    if (!model) Log::Error(this, "Failed to load model for item {}", item.name);
    return model;
}

GameObject* AIController::LoadItemProjectilePrefab(const EquipableItem& item) const {
    if (item.projectilePrefabPath.empty()) {
        // Swords and bows may go without a prefab, so they return null without a warning.
        if (item.type != EquipableType::Sword && item.type != EquipableType::Bow)
            Log::Warning(this, "You did not assign an attack prefab path for item {}", item.name);
        return nullptr;
    }
    GameObject* projectile = Assets::Load<GameObject>(item.projectilePrefabPath);
    if (!projectile) Log::Error(this, "Failed to load attack prefab for item {}", item.name);
    return projectile;
}

GameObject* AIController::FindWeaponSocket(std::string_view name) const {
    return AvatarPrefabSettings::FindByName(m_weaponSockets, name);
}

GameObject* AIController::ProvideModel(const EquipableItem& item, GameObject* cachedModel) {
    // A cached model is just switched back on. A new one starts as a child of the body, until
    // PlaceModel attaches it to a socket.
    if (cachedModel) {
        cachedModel->SetActive(true);
        return cachedModel;
    }
    const GameObject* original = LoadItemModel(item);
    return original ? &Instantiate(*original, &Owner()) : nullptr;
}

void AIController::PlaceModel(const EquipableItem* item, GameObject* model, bool inHand) const {
    // Null is accepted for either, so an empty slot or a model that failed to load can be passed
    // straight in.
    if (!item || !model) return;
    const WeaponSocket& socket = inHand ? item->primaryHandSocket : item->primaryHolsterSocket;
    // A generated figure is scaled by its height, and its sword and shield are not.
    socket.Attach(*model, FindWeaponSocket(socket.name), Keep::WorldPose);
}

}

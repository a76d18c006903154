/*
 * Aims a fighter's upper body by moving a helper object, "_aim_target", which the AimIK is told to
 * follow. A change of target therefore only changes where the helper is put on each update, and
 * the IK's target stays the same. A figure that already exists is set up in OnStart; one built by
 * a RuntimeAvatarGenerator is set up when CharacterCreated is raised. The part that aims and its
 * axis are chosen separately, whenever equipment has been loaded.
 */
#include "game/ai/humanoids/AIAimController.h"

#include "engine/animation/AimIK.h"
#include "game/ai/humanoids/AIControllerRanged.h"
#include "game/combat/hits/CombatController.h"
#include "game/core/avatars/AvatarPrefabSettings.h"
#include "game/core/avatars/RuntimeAvatarGenerator.h"
#include "game/core/characters/Character.h"
#include "game/core/items/EquipableItem.h"

namespace Velmorian {

namespace {

/// Of the resting point above the fighter's feet.
constexpr float RESTING_HEIGHT = 1.5f;

}

void AIAimController::Describe(Type<AIAimController>& type) {
    type.Field("aimMarkerName", &AIAimController::m_aimMarkerName);
    type.Field("aimIK", &AIAimController::m_aimIK);
    type.Field("defaultAimTarget", &AIAimController::m_defaultAimTarget);
    type.Field("defaultAimTransform", &AIAimController::m_defaultAimTransform);
    type.Field("defaultAimAxis", &AIAimController::m_defaultAimAxis);
    type.Field("aimTransforms", &AIAimController::m_aimTransforms);
    type.Message("OnAIEquipmentLoaded", &AIAimController::OnAIEquipmentLoaded);
}

// The helper object must be created before Initialize runs, here or from the generator's event,
// because Initialize hands it to the IK.
void AIAimController::OnStart() {
    m_combatController = GetComponent<CombatController>();
    if (m_combatController) m_combatController->TargetChanged.Add(this, &AIAimController::HandleTargetChanged);
    m_reticleAimTarget = GameObject::Create("_aim_target", &Owner());
    // A target may have been chosen before this first frame.
    HandleTargetChanged();

    // With a generator the AimIK is looked up only once the figure has been built, so Initialize
    // is left to HandleCharacterCreated.
    if (auto* generator = GetComponent<RuntimeAvatarGenerator>()) {
        generator->CharacterCreated.Add(this, &AIAimController::HandleCharacterCreated);
        return;
    }
    Initialize();
}

void AIAimController::Initialize() {
    if (m_aimIK) m_aimIK->SetTarget(m_reticleAimTarget);
}

// The settings are copied first because OnAIEquipmentLoaded falls back on them. It is called again
// here since an earlier equipment message returns at once while there is no AimIK, and its choice
// would otherwise be lost.
void AIAimController::HandleCharacterCreated() {
    if (const auto* settings = GetComponentInChildren<AvatarPrefabSettings>()) {
        m_defaultAimTarget = settings->defaultAimTarget;
        m_defaultAimTransform = settings->defaultAimTransform;
        m_defaultAimAxis = settings->defaultAimAxis;
        m_aimTransforms = settings->aimTransforms;
    }
    m_aimIK = GetComponentInChildren<AimIK>();
    Initialize();
    OnAIEquipmentLoaded();
}

void AIAimController::OnAIEquipmentLoaded() {
    if (!m_aimIK) return;
    const auto* ranged = GetComponent<AIControllerRanged>();
    const EquipableItem* weapon = ranged ? ranged->Weapon() : nullptr;
    // The weapon's axis is used only if its named transform is found on this figure, so that part
    // and axis always come as a pair. Without a ranged controller, a weapon or a match, both
    // defaults apply.
    if (GameObject* own = weapon ? AvatarPrefabSettings::FindByName(m_aimTransforms, weapon->aimTransform) : nullptr) {
        m_aimIK->SetAimTransform(own);
        m_aimIK->SetAxis(weapon->aimAxis);
        return;
    }
    m_aimIK->SetAimTransform(m_defaultAimTransform);
    m_aimIK->SetAxis(m_defaultAimAxis);
}

// The marker is searched for by name only when the target changes, not on every update. A target
// without such a marker is aimed at by its own object.
void AIAimController::HandleTargetChanged() {
    const Character* target = m_combatController ? m_combatController->CurrentTarget() : nullptr;
    m_enemyAimTarget = target ? target->Owner().Find(m_aimMarkerName) : nullptr;
    if (target && !m_enemyAimTarget) m_enemyAimTarget = target->Owner();
}

// Without a default target the point lies ahead of the fighter and 1.5 above its position:
// standing at height 2 and facing level, it aims at height 3.5.
Vec3 AIAimController::RestingPoint() const {
    if (m_defaultAimTarget) return m_defaultAimTarget->Position();
    return Owner().Position() + Owner().Forward() + UP * RESTING_HEIGHT;
}

// Both the target and its marker are checked, since the marker can vanish while the target is
// still current. The aim then returns to the resting point.
void AIAimController::OnUpdate() {
    if (!m_reticleAimTarget) return;
    const bool hasTarget = m_combatController && m_combatController->CurrentTarget();
    m_reticleAimTarget->SetPosition(hasTarget && m_enemyAimTarget ? m_enemyAimTarget->Position() : RestingPoint());
}

void AIAimController::OnDestroy() {
    if (m_combatController) m_combatController->TargetChanged.Remove(this, &AIAimController::HandleTargetChanged);
}

}

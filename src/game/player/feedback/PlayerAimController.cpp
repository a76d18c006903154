/*
 * Moves a helper object towards the current aim point and hands it to the class model's AimIK
 * solver as its target. The combat target sets the goal, and a ray through the follow camera sets
 * it when there is none. Class changes choose the solver, weapon changes set its transform and
 * axis, and the update sets its weight. OnStart has to come first, since it creates the helper
 * object that the rest relies on.
 */
#include "game/player/feedback/PlayerAimController.h"

#include "engine/animation/AimIK.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/core/characters/Character.h"
#include "game/core/classes/PlayerClass.h"
#include "game/core/items/EquipableItem.h"
#include "game/core/time/TimeManager.h"
#include "game/player/camera/SimpleRpgCamera.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

namespace {

constexpr float AIM_RANGE = 1000.0f;

AimIK* SolverOf(const PlayerClass* playerClass) {
    return playerClass && playerClass->model ? playerClass->model->GetComponent<AimIK>() : nullptr;
}

}

void PlayerAimController::Describe(Type<PlayerAimController>& type) {
    type.Field("aimCollisionMask", &PlayerAimController::m_aimCollisionMask);
    type.Field("aimMarkerName", &PlayerAimController::m_aimMarkerName);
    type.Field("aimStrengthByDistance", &PlayerAimController::m_aimStrengthByDistance);
    type.Field("aimSmoothness", &PlayerAimController::m_aimSmoothness);
    type.Field("smoothAiming", &PlayerAimController::m_smoothAiming);
    type.Message("OnPlayerClassChanged", &PlayerAimController::OnPlayerClassChanged);
    type.Message("OnClassWeaponChanged", &PlayerAimController::OnClassWeaponChanged);
}

void PlayerAimController::OnStart() {
    m_playerController = GetComponent<PlayerController>();
    m_playerController->GetCombatController().TargetChanged.Add(this, &PlayerAimController::OnPlayerTargetChanged);
    m_reticleAimTarget = GameObject::Create("_aim_target", &Owner());
    OnPlayerClassChanged();
}

void PlayerAimController::OnPlayerClassChanged() {
    // The first class is chosen before the start step, which makes up for it.
    if (!m_reticleAimTarget) return;
    m_aimIK = SolverOf(m_playerController->CurrentClass());
    if (!m_aimIK) return;
    // OnUpdate leaves the object where it is while there is no solver, so it is put at the goal at
    // once here instead of being smoothed over from an old place.
    m_reticleAimTarget->SetPosition(FindGoal());
    m_aimIK->SetTarget(m_reticleAimTarget);
}

// Looks the solver up from the class it is given, which need not be the current one that m_aimIK
// belongs to.
void PlayerAimController::OnClassWeaponChanged(PlayerClass& playerClass) {
    AimIK* solver = SolverOf(&playerClass);
    if (!solver) return;
    const EquipableItem* weapon = playerClass.weapon;
    GameObject* own = weapon ? playerClass.FindAimTransform(weapon->aimTransform) : nullptr;
    // Transform and axis change together: if the weapon's transform is not found on this class,
    // its axis is ignored too and both class defaults apply.
    solver->SetAimTransform(own ? own : playerClass.defaultAimTransform.Get());
    solver->SetAxis(own ? weapon->aimAxis : playerClass.defaultAimAxis);
}

void PlayerAimController::OnPlayerTargetChanged() {
    const Character* target = m_playerController->GetCombatController().CurrentTarget();
    m_enemyAimTarget = target ? target->Owner().Find(m_aimMarkerName) : nullptr;
    // Without a marker of that name the character's own object is aimed at.
    if (target && !m_enemyAimTarget) m_enemyAimTarget = target->Owner();
}

void PlayerAimController::OnUpdate() {
    if (!m_aimIK) return;
    // The longest step for this frame: a smoothness of 20 and a frame of 0.05 seconds allow 1
    // metre. Infinite reach makes the object jump straight to the goal.
    const float reach = m_smoothAiming ? m_aimSmoothness * TimeManager::DeltaTime() : INFINITE;
    m_reticleAimTarget->SetPosition(MoveTowards(m_reticleAimTarget->Position(), FindGoal(), reach));

    float strength = 1.0f;
    if (const Character* target = m_playerController->GetCombatController().CurrentTarget())
        strength = m_aimStrengthByDistance.Evaluate(Distance(Owner().Position(), target->Owner().Position()), 1.0f);
    // The two factors multiply, so 0.5 from the curve and an m_ikWeight of 0.5 give 0.25, and an
    // m_ikWeight of 0 stops the bending at any distance.
    m_aimIK->SetWeight(strength * m_ikWeight);
}

// Uses the preset's ray offset, so the aim moves with the active view. If the ray hits nothing
// within range, the camera's aimTarget serves, and failing that the far end of the ray.
Vec3 PlayerAimController::FindGoal() const {
    if (m_enemyAimTarget) return m_enemyAimTarget->Position();
    const SimpleRpgCamera& camera = m_playerController->FollowCamera();
    const Ray ray = camera.GetComponent<Camera>()->ViewportPointToRay(camera.ActivePreset().rayOffset);
    if (const auto hit = Physics::Raycast(ray, AIM_RANGE, m_aimCollisionMask)) return hit->point;
    return camera.aimTarget ? camera.aimTarget->Position() : ray.At(AIM_RANGE);
}

}

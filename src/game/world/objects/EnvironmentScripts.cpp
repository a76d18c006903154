/*
 * Drives a scene's surroundings and one scripted view through small components that do not call
 * one another. Fog and sky changes go to the current Environment and are dropped when there is
 * none. The terrain component owns a copy of its material, which OnDestroy removes. The camera pan
 * takes control, interface and camera from the player in PlayCameraPan and returns them in
 * GivePlayerBack, with m_isPanning marking that they are owed.
 */
#include "game/world/objects/EnvironmentScripts.h"

#include "engine/physics/Collider.h"
#include "engine/render/Ocean.h"
#include "game/core/time/TimeManager.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {
namespace {

void SetFog(bool on) {
    if (Environment* environment = Environment::Current()) environment->fog = on;
}

}

void ChangeFogVisibility::Describe(Type<ChangeFogVisibility>& type) {
    type.Message("ToggleFog", &ChangeFogVisibility::ToggleFog);
    type.Message("EnableFog", &ChangeFogVisibility::EnableFog);
    type.Message("DisableFog", &ChangeFogVisibility::DisableFog);
}

void ChangeFogVisibility::ToggleFog() {
    if (Environment* environment = Environment::Current()) environment->fog = !environment->fog;
}

void ChangeFogVisibility::EnableFog() {
    SetFog(true);
}

void ChangeFogVisibility::DisableFog() {
    SetFog(false);
}

void Skyboxchangefog::Describe(Type<Skyboxchangefog>& type) {
    type.Field("otherSkybox", &Skyboxchangefog::m_otherSkybox);
}

void Skyboxchangefog::OnTriggerEnter(Collider& other) {
    Environment* environment = Environment::Current();
    if (!environment) return;
    if (other.Owner().HasTag("Player") && environment->skybox.Get() != m_otherSkybox.Get())
        environment->skybox = m_otherSkybox.Get();
    environment->fog = false;
}

void MoveInRelativeDirection::Describe(Type<MoveInRelativeDirection>& type) {
    type.Field("direction", &MoveInRelativeDirection::m_direction);
    type.Field("speed", &MoveInRelativeDirection::m_speed);
}

void MoveInRelativeDirection::OnUpdate() {
    // The rotation turns the direction from the object's frame into the world's. The direction is
    // not normalised, so its length scales the speed: (0, 0, 2) at speed 3 covers 6 metres a
    // second.
    Owner().SetPosition(Owner().Position() + Owner().Rotation() * m_direction * m_speed * TimeManager::DeltaTime());
}

void FOceanController::Describe(Type<FOceanController>& type) {
    type.Field("ocean", &FOceanController::m_ocean);
}

void FOceanController::OnStart() {
    if (!m_ocean) return;
    m_ocean->SetActive(true);
    if (const Ocean* ocean = m_ocean->GetComponent<Ocean>())
        if (OceanGrid* grid = ocean->Grid()) grid->Owner().SetActive(true);
}

void TerrainSectorMaterialEnforcer::Describe(Type<TerrainSectorMaterialEnforcer>& type) {
    type.Field("terrain", &TerrainSectorMaterialEnforcer::m_terrain);
    type.Field("materialTemplate", &TerrainSectorMaterialEnforcer::m_materialTemplate);
    type.Field("sectorCount", &TerrainSectorMaterialEnforcer::m_sectorCount);
    type.Field("sectorPosition", &TerrainSectorMaterialEnforcer::m_sectorPosition);
}

void TerrainSectorMaterialEnforcer::OnStart() {
    if (!m_terrain) m_terrain = GetComponent<Terrain>();
    EnsureMaterial();
    UpdateMaterialParameters();
}

void TerrainSectorMaterialEnforcer::OnDestroy() {
    DestroyMaterial();
}

// A repeated call changes nothing while the terrain still wears the copy. With no template the
// terrain loses its custom material and no copy is made.
void TerrainSectorMaterialEnforcer::EnsureMaterial() {
    if (!m_terrain) return;
    if (m_materialInstance && m_terrain->CustomMaterial() == m_materialInstance.Get()) return;
    if (!m_materialTemplate) {
        m_terrain->SetCustomMaterial(nullptr);
        return;
    }
    // The sector is written into a copy because other terrains may share the template and would
    // take on this one's sector.
    m_materialInstance = &Assets::CreateCopy(*m_materialTemplate);
    UpdateMaterialParameters();
    m_terrain->SetCustomMaterial(m_materialInstance);
}

// Does nothing before a copy exists. Sector (2, 1) of a 4 by 4 world is written as (2, 1, 4, 4).
void TerrainSectorMaterialEnforcer::UpdateMaterialParameters() {
    if (m_materialInstance)
        m_materialInstance->SetVector("_Sector",
                                      {m_sectorPosition.x, m_sectorPosition.y, m_sectorCount.x, m_sectorCount.y});
}

void TerrainSectorMaterialEnforcer::DestroyMaterial() {
    if (m_materialInstance) Destroy(m_materialInstance.Get());
    // Clearing the reference lets a later EnsureMaterial build a new copy.
    m_materialInstance = nullptr;
    if (m_terrain) m_terrain->SetCustomMaterial(nullptr);
}

void CameraPan::Describe(Type<CameraPan>& type) {
    type.Field("cameraPrfab", &CameraPan::m_cameraPrfab);
    type.Field("panTrigger", &CameraPan::m_panTrigger);
    type.Field("playOnStart", &CameraPan::m_playOnStart);
    type.Field("maxDuration", &CameraPan::m_maxDuration);
    type.Message("PlayCameraPan", &CameraPan::PlayCameraPan);
    type.Message("OnCameraPanFinished", &CameraPan::OnCameraPanFinished);
}

void CameraPan::OnCreate() {
    m_animator = GetComponent<Animator>();
    // Without a template the pan still runs and holds the player, but has no camera of its own to
    // switch on.
    if (!m_cameraPrfab) return;
    m_camera = &Instantiate(*m_cameraPrfab, &Owner());
    m_camera->SetLocalPose({});
    m_camera->SetActive(false);
}

void CameraPan::OnStart() {
    if (m_playOnStart) PlayCameraPan();
}

void CameraPan::PlayCameraPan() {
    if (PlayerController* player = PlayerController::GetInstance()) {
        player->SetControllable(false);
        // At the start of a scene the player's interface may not have been made yet.
        if (GameObject* ui = player->UI()) ui->SetActive(false);
        player->GetCamera().SetActive(false);
    }
    if (m_camera) {
        // Each pan starts where the camera was made, whatever moved it the last time.
        m_camera->SetLocalPose({});
        m_camera->SetActive(true);
    }
    if (m_animator && m_panTrigger != Name()) m_animator->SetTrigger(m_panTrigger);
    m_isPanning = true;
    StartRoutine(EndInTimeAsync());
}

// Ends a pan whose finish message never comes. If no pan is running when the time is up, nothing
// is done.
Routine CameraPan::EndInTimeAsync() {
    co_await Seconds(m_maxDuration);
    if (m_isPanning) OnCameraPanFinished();
}

void CameraPan::OnCameraPanFinished() {
    GivePlayerBack();
    if (m_camera) m_camera->SetActive(false);
}

void CameraPan::OnDestroy() {
    GivePlayerBack();
}

// The finish message, the time limit and the object's destruction all lead here, so the flag is
// read and cleared in one step. A further call returns early and cannot give control to a player
// whom something else has since held still.
void CameraPan::GivePlayerBack() {
    if (!std::exchange(m_isPanning, false)) return;
    PlayerController* player = PlayerController::GetInstance();
    if (!player) return;
    player->SetControllable(true);
    if (GameObject* ui = player->UI()) ui->SetActive(true);
    player->GetCamera().SetActive(true);
}

}

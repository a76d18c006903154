/*
 * Places the player while the scene is being created, then starts a routine that may fill a new
 * hero's inventory. OnCreate must run first, since the routine relies on the player and the
 * new-hero flag it stores.
 */
#include "game/world/scenes/PlayerSpawner.h"

#include "game/core/items/StartKit.h"
#include "game/player/root/PlayerController.h"
#include "game/world/saving/SaveState.h"
#include "game/world/saving/SaveSystem.h"
#include "game/world/scenes/SceneManager.h"
#include "game/world/scenes/SpawnCollection.h"

namespace Velmorian {
namespace {

constexpr float START_KIT_DELAY = 0.5f;
constexpr float START_KIT_REACH = 1.0f;

}

void PlayerSpawner::Describe(Type<PlayerSpawner>& type) {
    // The player's components look for the scene's services as soon as they are created.
    type.CreationOrder(100);
    type.Field("playerPrefab", &PlayerSpawner::m_playerPrefab);
    type.Field("spawnCollection", &PlayerSpawner::m_spawnCollection);
    type.Field("spawnLocation", &PlayerSpawner::m_spawnLocation);
    type.Field("startSceneName", &PlayerSpawner::m_startSceneName);
    type.Field("isTesting", &PlayerSpawner::m_isTesting);
}

void PlayerSpawner::OnCreate() {
    const SaveState* session = SaveSystem::Session();
    // A session without player storage still counts as a new hero.
    m_isNewHero = !session || !session->playerStorage;

    const std::string spawnLocation = TakeDesiredSpawnLocation(m_spawnLocation, "PlayerSpawner");
    // A missing collection and a name without a pose both end as nullopt, and so at the spawner's
    // own pose.
    const auto named = m_spawnCollection ? m_spawnCollection->GetPositionAndRotation(spawnLocation) : std::nullopt;
    const Pose pose = named.value_or(Owner().WorldPose());
    Log::Info(this, "Spawning the player at ({}, {}, {})", pose.position.x, pose.position.y, pose.position.z);

    m_currentPlayer = PlayerController::GetGameObject();
    if (m_currentPlayer)
        m_currentPlayer->SetPositionAndRotation(pose.position, pose.rotation);
    else
        m_currentPlayer = Instantiate(*m_playerPrefab, pose.position, pose.rotation);
}

void PlayerSpawner::OnStart() {
    if (m_isNewHero) StartRoutine(GiveStartKitAsync());
}

Routine PlayerSpawner::GiveStartKitAsync() {
    co_await NextFrame();
    // Testing skips the scene check, the delay and the distance check alike.
    if (!m_isTesting) {
        if (SceneManager::ActiveSceneName() != m_startSceneName) co_return;
        co_await Seconds(START_KIT_DELAY);
        if (!IsPlayerAtSpawner()) co_return;
    }
    if (auto* kit = m_currentPlayer->GetComponent<AssignStartInventoryToPlayer>()) kit->FillInventory();
}

bool PlayerSpawner::IsPlayerAtSpawner() const {
    const Vec3 offset = glm::abs(m_currentPlayer->Position() - Owner().Position());
    // Measures each axis by itself, so the reach is a cube: (0.9, 0.9, 0.9) is inside although it
    // is 1.56 long, while (1, 0, 0) is not. A player placed at a spawn point farther off gets no
    // kit outside testing.
    return std::max({offset.x, offset.y, offset.z}) < START_KIT_REACH;
}

}

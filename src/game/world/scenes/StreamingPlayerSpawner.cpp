/*
 * Places the player in a streamed world and holds him still until the loading screen reports that
 * it is done. On creation, the instance that wins the singleton claim starts one routine: it picks
 * a pose, which may shift the world's origin, makes the player there, hands him to the streamers,
 * freezes him, and loads the major streamer's batch before the minor ones in turn. The release
 * does not come at the end of that routine but through the loading screen's Done event.
 */
#include "game/world/scenes/StreamingPlayerSpawner.h"

#include "game/player/root/PlayerController.h"
#include "game/world/saving/PlayerRecords.h"
#include "game/world/saving/SaveState.h"
#include "game/world/saving/SaveSystem.h"
#include "game/world/scenes/ColliderStreamer.h"
#include "game/world/scenes/SpawnCollection.h"
#include "game/world/scenes/Streamer.h"
#include "game/world/scenes/StreamingLoadingScreen.h"
#include "game/world/scenes/WorldMover.h"

namespace Velmorian {

void StreamingPlayerSpawner::Describe(Type<StreamingPlayerSpawner>& type) {
    // The player's components look for the scene's services as soon as they are created.
    type.CreationOrder(100);
    type.Field("playerPrefab", &StreamingPlayerSpawner::m_playerPrefab);
    type.Field("loadingScreen", &StreamingPlayerSpawner::m_loadingScreen);
    type.Field("spawnCollection", &StreamingPlayerSpawner::m_spawnCollection);
    type.Field("spawnLocation", &StreamingPlayerSpawner::m_spawnLocation);
    type.Field("colliderStreamerManager", &StreamingPlayerSpawner::m_colliderStreamerManager);
    type.Field("majorStreamer", &StreamingPlayerSpawner::m_majorStreamer);
    type.Field("minorStreamers", &StreamingPlayerSpawner::m_minorStreamers);
}

void StreamingPlayerSpawner::OnCreate() {
    if (!ClaimInstance()) return;
    StartRoutine(SpawnAsync());
}

// Picks the place in order of precedence: an active save that carries a mover offset, then the
// named spawn point, then the spawner's own pose. It can shift the world as a side effect, so it
// has to run before the player is made.
Pose StreamingPlayerSpawner::ChoosePose() {
    const std::string spawnLocation = TakeDesiredSpawnLocation(m_spawnLocation, "StreamingPlayerSpawner");
    const auto named = m_spawnCollection ? m_spawnCollection->GetPositionAndRotation(spawnLocation) : std::nullopt;
    Pose pose = named.value_or(Owner().WorldPose());

    // A saved place is in the frame of the saved offset, which must be back before a tile loads.
    const SaveState* session = SaveSystem::Session();
    const PlayerStorage* saved = session ? session->playerStorage.get() : nullptr;
    WorldMover* mover = WorldMover::GetInstance();
    if (saved && saved->savePass == SavePass::Active && saved->worldMoverSaveData && mover) {
        mover->Load(*saved->worldMoverSaveData);
        // Returned as it is: the saved position already includes the offset just restored, and
        // passing it through MoveSpawnPosition would shift it a second time.
        return {saved->position, saved->rotation};
    }
    if (mover) pose.position = mover->MoveSpawnPosition(pose.position);
    return pose;
}

Routine StreamingPlayerSpawner::SpawnAsync() {
    const Pose pose = ChoosePose();
    GameObject& player = Instantiate(*m_playerPrefab, pose.position, pose.rotation);
    m_playerController = player.GetComponent<PlayerController>();
    if (m_colliderStreamerManager) m_colliderStreamerManager->SetPlayer(&player);
    if (m_majorStreamer) m_majorStreamer->SetPlayer(&player);
    for (const Ref<Streamer>& minor : m_minorStreamers)
        if (minor) minor->SetPlayer(&player);
    // The streamers already have the player by now; ending here leaves him unfrozen and starts no
    // loading.
    if (!m_playerController || !m_majorStreamer || !m_loadingScreen) {
        Log::Error(this, "A streaming spawner needs a player, a major streamer and a loading screen");
        co_return;
    }

    while (m_playerController && !m_playerController->IsFullyInitialized()) co_await NextFrame();
    // The reference is tested again after each wait, because the player or a streamer may have
    // been destroyed in the frames between.
    if (!m_playerController) co_return;
    // Frozen and out of sight, so that he neither falls through ground that is not there yet nor is seen by anyone.
    m_playerController->SetHUDVisibility(false);
    m_playerController->SetAIVisibility(false);
    m_playerController->SetControllable(false);
    m_playerController->SetGravityEnabled(false);

    m_majorStreamer->SetShowLoadingScreen(true);
    m_majorStreamer->SetActive(true);
    m_majorStreamer->CheckPositionTiles();
    m_loadingScreen->Show();
    m_loadingScreen->Done.Add(this, &StreamingPlayerSpawner::HandleLoadingDone);
    while (m_majorStreamer && !m_majorStreamer->HasLoadedBatch()) co_await NextFrame();

    // One streamer at a time: the next is switched on only when the one before has its batch, or
    // is gone.
    for (const Ref<Streamer>& minor : m_minorStreamers) {
        if (!minor) continue;
        minor->SetShowLoadingScreen(true);
        minor->SetActive(true);
        minor->CheckPositionTiles();
        while (minor && !minor->HasLoadedBatch()) co_await NextFrame();
    }
}

// Undoes the four restrictions set in SpawnAsync, and raises Spawned last so that its listeners
// find the player already in control.
void StreamingPlayerSpawner::HandleLoadingDone() {
    if (!m_playerController) return;
    m_playerController->SetHUDVisibility(true);
    m_playerController->SetAIVisibility(true);
    m_playerController->SetControllable(true);
    m_playerController->SetGravityEnabled(true);
    Spawned();
}

}

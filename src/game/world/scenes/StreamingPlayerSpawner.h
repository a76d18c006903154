#pragma once

#include "game/Common.h"

namespace Velmorian {

class ColliderStreamerManager;
class PlayerController;
class SpawnCollection;
class Streamer;
class StreamingLoadingScreen;

/// The spawner of a streamed world. It makes the player at the spawn point that the scene change asked for (or at a
/// saved place), shifting the world's origin first when that is far out, and keeps him frozen and hidden behind the
/// streaming loading screen until the tiles around him have loaded. A scene is streamed exactly while one Exists().
class StreamingPlayerSpawner final : public Component, public Singleton<StreamingPlayerSpawner> {
public:
    static void Describe(Type<StreamingPlayerSpawner>& type);

    /// The tiles have loaded and the player has control.
    Event<> Spawned;

private:
    void OnCreate() override;
    Routine SpawnAsync();
    void HandleLoadingDone();
    Pose ChoosePose();

    Ref<GameObject> m_playerPrefab;
    Ref<StreamingLoadingScreen> m_loadingScreen;
    Ref<SpawnCollection> m_spawnCollection;
    std::string m_spawnLocation;
    Ref<ColliderStreamerManager> m_colliderStreamerManager;
    Ref<Streamer> m_majorStreamer;
    std::vector<Ref<Streamer>> m_minorStreamers;
    Ref<PlayerController> m_playerController;
};

}

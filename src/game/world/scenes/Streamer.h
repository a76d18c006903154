#pragma once

#include "engine/object/Scenes.h"
#include "game/world/scenes/SceneCollection.h"

namespace Velmorian {

class IUILoadingStreamer;
class TerrainNeighbours;
class WorldMover;

/// One tile of a streamer's grid.
struct SceneSplit {
    TileKey key{0, 0, 0};
    std::string sceneName;    ///< without the extension
    Ref<GameObject> sceneGo;  ///< the tile's root while it is loaded
    bool loaded = false;      ///< requested or loaded
    /// In a looping grid, how far a repeated tile stands from its own place, in metres and in tiles.
    Vec3 limitMove{0.0f};
    TileKey deloadLimit{0, 0, 0};
};

/// Keeps the tiles of one grid loaded around the player: those within the loading range of the player's tile load, one
/// after another, and those beyond the unloading range go a little after the player has crossed into another tile.
/// Tiles load as additive scenes whose root carries a SceneSplitManager, which registers it here.
/// With `looping` the grid repeats endlessly; with `useLoadingRangeMin` the tiles near the player belong to another
/// streamer, and this one keeps only a ring around them.
class Streamer final : public Component {
public:
    static constexpr std::string_view TAG = "SceneStreamer";

    static void Describe(Type<Streamer>& type);

    /// Loaded tiles of the batch begun at the last tile change, over those it asked for; it may exceed 1.
    float LoadingProgress() const;
    /// Whether the batch counted by the loading screen is complete.
    bool HasLoadedBatch() const { return m_tilesToLoad <= 0 || LoadingProgress() >= 1.0f; }

    bool IsActive() const { return m_streamerActive; }
    void SetActive(bool active) { m_streamerActive = active; }
    void SetShowLoadingScreen(bool show) { m_showLoadingScreen = show; }
    /// The loading screen that counts this streamer's batches, a component that is an IUILoadingStreamer.
    void SetLoadingStreamer(Component* screen) { m_loadingStreamer = screen; }
    void SetPlayer(GameObject* player) { m_player = player; }
    void SetWorldMover(WorldMover* mover);
    /// The floating origin's offset: the true position of a point is its shifted position minus this.
    Vec3 CurrentMove() const { return m_currentMove; }
    void SetCurrentMove(Vec3 move) { m_currentMove = move; }
    const SceneCollection* Collection() const { return m_sceneCollection; }

    /// Loads and schedules the unloading for the player's tile, if it has changed.
    void CheckPositionTiles();
    /// Called by a tile's root when its scene has been built. False when this streamer has no such tile.
    bool RegisterSplitScene(std::string_view sceneName, GameObject& sceneGo);
    /// The tile under a point of the shifted world, if the grid has one.
    SceneSplit* GetSceneSplitAtPosition(Vec3 position);
    /// In request order: the tiles requested or loaded.
    std::span<SceneSplit* const> LoadedScenes() const { return m_loadedScenes; }
    bool IsLoading() const { return !m_running.empty(); }

private:
    struct RunningLoad {
        SceneSplit* split = nullptr;
        std::shared_ptr<const SceneLoad> load;
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Routine CheckPositionAsync();
    Routine UnloadLaterAsync();
    /// Shared by all streamers, so that the engine's clean-up runs at most once in so many seconds.
    void RequestAssetCleanUp();
    Routine CleanUpAssetsAsync();
    void RequestTiles();
    void RequestTile(TileKey tile);
    void StartLoads();
    void FinishLoads();
    void UnloadFarTiles();
    void UnloadEverything();
    void Unload(SceneSplit& split);
    bool IsFar(const SceneSplit& split) const;
    void Restitch();

    bool m_streamerActive = true;
    Ref<SceneCollection> m_sceneCollection;
    Vec3 m_loadingRange{3.0f};
    bool m_useLoadingRangeMin = false;
    Vec3 m_loadingRangeMin{2.0f};
    Vec3 m_deloadingRange{3.0f};
    float m_positionCheckTime = 0.1f;
    float m_destroyTileDelay = 2.0f;
    int m_maxParallelSceneLoading = 1;
    int m_sceneLoadWaitFrames = 2;
    Ref<TerrainNeighbours> m_terrainNeighbours;
    bool m_looping = false;
    bool m_canUnloadResources = false;
    Ref<GameObject> m_player;
    bool m_spawnedPlayer = false;
    Name m_playerTag = "Player";
    bool m_showLoadingScreen = true;

    int m_tilesToLoad = std::numeric_limits<int>::max();
    int m_tilesLoaded = 0;
    Ref<WorldMover> m_worldMover;
    Vec3 m_currentMove{0.0f};
    /// None until the first check, and after everything was unloaded, so that the next check loads anew.
    std::optional<TileKey> m_playerTile;
    std::map<TileKey, SceneSplit> m_scenesArray;
    std::vector<SceneSplit*> m_loadedScenes;
    std::vector<SceneSplit*> m_scenesToLoad;
    std::vector<RunningLoad> m_running;
    int m_sceneLoadFrameNext = 0;
    bool m_sceneLoadFramesNextWaited = false;
    Ref<Component> m_loadingStreamer;

    static constexpr float WAIT_TILL_NEXT_UNLOAD = 20.0f;
    /// Of the tiles that have gone, so many of the latest keep what they read and made, for a hero who turns back.
    static constexpr int KEPT_UNUSED_TILES = 24;
    static inline bool s_canUnload = true;
    static inline bool s_unloadNext = false;
};

/// What a streamer tells the loading screen that covers its first load.
class IUILoadingStreamer {
public:
    virtual ~IUILoadingStreamer() = default;
    virtual void Show() = 0;
};

}

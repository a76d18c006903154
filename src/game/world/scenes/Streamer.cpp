/*
 * Turns the player's position into tile loads and unloads. A polling routine notices a new tile
 * under the player, queues what is missing and schedules the removal of what is far. OnUpdate
 * turns the queue into additive loads, and each tile's root reports back through
 * RegisterSplitScene, which places and announces it. The queue, the loaded list and the running
 * loads all point into m_scenesArray, so its entries must not be erased while these hold them.
 */
#include "game/world/scenes/Streamer.h"

#include "game/world/scenes/TerrainNeighbours.h"
#include "game/world/scenes/WorldMover.h"

namespace Velmorian {
namespace {

// The % operator keeps the sign of the value: -1 % 5 is -1, which becomes 4 here. The divisor must
// be positive, which Range ensures by returning at least 1.
int PositiveModulo(int value, int divisor) {
    const int remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

}

void Streamer::Describe(Type<Streamer>& type) {
    type.Field("streamerActive", &Streamer::m_streamerActive);
    type.Field("sceneCollection", &Streamer::m_sceneCollection);
    type.Field("loadingRange", &Streamer::m_loadingRange);
    type.Field("useLoadingRangeMin", &Streamer::m_useLoadingRangeMin);
    type.Field("loadingRangeMin", &Streamer::m_loadingRangeMin);
    type.Field("deloadingRange", &Streamer::m_deloadingRange);
    type.Field("positionCheckTime", &Streamer::m_positionCheckTime);
    type.Field("destroyTileDelay", &Streamer::m_destroyTileDelay);
    type.Field("maxParallelSceneLoading", &Streamer::m_maxParallelSceneLoading);
    type.Field("sceneLoadWaitFrames", &Streamer::m_sceneLoadWaitFrames);
    type.Field("terrainNeighbours", &Streamer::m_terrainNeighbours);
    type.Field("looping", &Streamer::m_looping);
    type.Field("canUnloadResources", &Streamer::m_canUnloadResources);
    type.Field("player", &Streamer::m_player);
    type.Field("spawnedPlayer", &Streamer::m_spawnedPlayer);
    type.Field("playerTag", &Streamer::m_playerTag);
    type.Field("showLoadingScreen", &Streamer::m_showLoadingScreen);
}

float Streamer::LoadingProgress() const {
    // A batch of no tiles counts as complete. Before the first request the total is the largest
    // int, which keeps the ratio close to 0.
    return m_tilesToLoad > 0 ? float(m_tilesLoaded) / float(m_tilesToLoad) : 1.0f;
}

void Streamer::SetWorldMover(WorldMover* mover) {
    m_worldMover = mover;
}

void Streamer::OnStart() {
    if (!m_sceneCollection) {
        Log::Error(this, "No scene collection in streamer");
        return;
    }
    for (const std::string& name : m_sceneCollection->Names()) {
        const TileKey key = SceneCollection::KeyOfName(name, m_sceneCollection->Prefix());
        // Of two names with the same indices the first is kept.
        m_scenesArray.try_emplace(key, SceneSplit{key, SceneCollection::WithoutExtension(name)});
    }
    StartRoutine(CheckPositionAsync());
    // A streamer of an earlier scene may have gone while it waited.
    s_canUnload = true;
}

void Streamer::OnDestroy() {
    m_loadedScenes.clear();
    m_scenesToLoad.clear();
    m_running.clear();
}

Routine Streamer::CheckPositionAsync() {
    while (true) {
        // A spawned player may appear after the streamer has started, so the search is repeated at
        // each check until it finds one.
        if (m_spawnedPlayer && !m_player && m_playerTag != Name()) m_player = Scenes::FindWithTag(m_playerTag);
        if (m_streamerActive && m_player)
            CheckPositionTiles();
        else if (!m_loadedScenes.empty() || !m_running.empty())
            UnloadEverything();
        co_await Seconds(m_positionCheckTime);
    }
}

void Streamer::CheckPositionTiles() {
    if (!m_player || !m_sceneCollection) return;
    // The grid is laid out in the unshifted world: with a move of -1000 along x, a player at 5 is
    // really at 1005.
    const TileKey tile = m_sceneCollection->TileAt(m_player->Position() - m_currentMove);
    if (m_playerTile == tile) return;
    // Must be set before RequestTiles, which reads it as the centre of the range.
    m_playerTile = tile;
    RequestTiles();
    StartRoutine(UnloadLaterAsync());
    if (m_worldMover) m_worldMover->CheckMoverDistance(tile);
}

void Streamer::RequestTiles() {
    if (m_showLoadingScreen && m_loadingStreamer) {
        m_showLoadingScreen = false;
        if (m_tilesLoaded >= m_tilesToLoad) {
            m_tilesToLoad = std::numeric_limits<int>::max();
            m_tilesLoaded = 0;
        }
    }
    const std::size_t queued = m_scenesToLoad.size();
    const TileKey& here = *m_playerTile;
    // Asked for first, so that of this batch the ground under the player loads first. The loops
    // ask for it again, which RequestTile ignores.
    if (!m_useLoadingRangeMin) RequestTile(here);
    const IVec2 rangeXY(m_loadingRange), innerXY(m_loadingRangeMin);
    const int rangeZ = int(m_loadingRange.z), innerZ = int(m_loadingRangeMin.z);
    for (int x = here[0] - rangeXY.x; x <= here[0] + rangeXY.x; ++x)
        for (int y = here[1] - rangeXY.y; y <= here[1] + rangeXY.y; ++y)
            for (int z = here[2] - rangeZ; z <= here[2] + rangeZ; ++z) {
                // Inner means near on all three axes. With a range of 3 and a minimum of 2, the
                // offset (3, 0, 0) is in the ring and (2, 0, 2) is not.
                const bool isInner = std::abs(x - here[0]) <= innerXY.x && std::abs(y - here[1]) <= innerXY.y &&
                                     std::abs(z - here[2]) <= innerZ;
                if (!m_useLoadingRangeMin || !isInner) RequestTile({x, y, z});
            }
    // Counts only what this call added; tiles already loaded or queued are left out, so it can be
    // 0.
    m_tilesToLoad = int(m_scenesToLoad.size() - queued);
}

void Streamer::RequestTile(TileKey tile) {
    TileKey key = tile, deloadLimit{0, 0, 0};
    if (m_looping) {
        for (int axis = 0; axis < 3; ++axis) {
            if (!m_sceneCollection->IsCut(axis)) continue;
            const int lowest = m_sceneCollection->Lowest(axis), range = m_sceneCollection->Range(axis);
            // With indices -2 to 2 the range is 5: tile 4 gives -2 + (6 mod 5) = -1 and a limit of
            // 5, while tile -3 gives 2 and a limit of -5.
            key[size_t(axis)] = lowest + PositiveModulo(tile[size_t(axis)] - lowest, range);
            // Whole periods between the tile and the grid's own copy of it, beyond either end.
            deloadLimit[size_t(axis)] = tile[size_t(axis)] - key[size_t(axis)];
        }
    }
    const auto found = m_scenesArray.find(key);
    // The flag is set on request, so a tile is never queued twice. In a looping grid it also means
    // that a tile stands in one place at a time: a second copy has to wait until the first is
    // unloaded.
    if (found == m_scenesArray.end() || found->second.loaded) return;
    SceneSplit& split = found->second;
    split.deloadLimit = deloadLimit;
    split.limitMove =
        m_sceneCollection->TileSize() * Vec3(float(deloadLimit[0]), float(deloadLimit[1]), float(deloadLimit[2]));
    split.loaded = true;
    m_scenesToLoad.push_back(&split);
    m_loadedScenes.push_back(&split);
}

void Streamer::OnUpdate() {
    // Comes first, so that loads which have just ended make room for the next ones in the same
    // frame.
    FinishLoads();
    if (!m_scenesToLoad.empty() && m_running.empty()) StartLoads();
}

void Streamer::StartLoads() {
    const bool isCounting = m_tilesToLoad > 0 && LoadingProgress() < 1.0f;
    // Outside a counted batch, loads are spread out. With m_sceneLoadWaitFrames at 2, the calls
    // after a start take the counter to 1 and then 0, and the third starts the next load. Even at
    // 0 one call passes idle, because the flag has to be set first.
    if (!isCounting && !(m_sceneLoadFramesNextWaited && m_sceneLoadFrameNext < 1)) {
        m_sceneLoadFramesNextWaited = true;
        --m_sceneLoadFrameNext;
        return;
    }
    m_sceneLoadFramesNextWaited = false;
    m_sceneLoadFrameNext = m_sceneLoadWaitFrames;
    // A limit of 0 or less still allows one load, or the queue would never move.
    while (int(m_running.size()) < std::max(m_maxParallelSceneLoading, 1) && !m_scenesToLoad.empty()) {
        SceneSplit* split = m_scenesToLoad.front();
        m_scenesToLoad.erase(m_scenesToLoad.begin());
        m_running.push_back({split, Scenes::LoadAsync(split->sceneName, LoadMode::Additive)});
    }
}

void Streamer::FinishLoads() {
    std::erase_if(m_running, [this](const RunningLoad& running) {
        // A null load counts as finished, and so ends as a tile that did not load.
        if (running.load && !running.load->isDone) return false;
        SceneSplit& split = *running.split;
        // A tile that cannot load is counted all the same, or the queue and the loading screen would wait for ever.
        if (!split.sceneGo && split.loaded) {
            Log::Error(this, "The tile \"{}\" did not load", split.sceneName);
            ++m_tilesLoaded;
            // Clearing the flag and the list entry lets a later tile change ask for this tile
            // again.
            split.loaded = false;
            std::erase(m_loadedScenes, &split);
        }
        return true;
    });
}

bool Streamer::RegisterSplitScene(std::string_view sceneName, GameObject& sceneGo) {
    if (!m_sceneCollection) return false;
    const std::string name = SceneCollection::WithoutExtension(sceneName);
    // The full name decides, since another grid may use the same indices. Returning false lets the
    // tile's root try the next streamer.
    if (std::ranges::none_of(m_sceneCollection->Names(), [&](const std::string& listed) {
            return SceneCollection::WithoutExtension(listed) == name;
        }))
        return false;
    const auto found = m_scenesArray.find(SceneCollection::KeyOfName(name, m_sceneCollection->Prefix()));
    if (found != m_scenesArray.end() && (!found->second.loaded || found->second.sceneGo)) {
        // Let go of while it was on its way, or here already: this copy is not wanted, and goes at once.
        Scenes::Unload(sceneGo);
        return true;
    }
    if (found != m_scenesArray.end()) {
        // From here on FinishLoads takes the tile as arrived.
        found->second.sceneGo = &sceneGo;
        // Adds the floating origin and the looping offset: a tile built at 20, with a move of
        // -1000 and a limitMove of 50, ends at -930.
        sceneGo.SetPosition(sceneGo.Position() + m_currentMove + found->second.limitMove);
    }
    ++m_tilesLoaded;
    Restitch();
    // Sent last, so that listeners find the tile in its final place.
    sceneGo.SendMessage("OnSplitSceneLoaded");
    return true;
}

SceneSplit* Streamer::GetSceneSplitAtPosition(Vec3 position) {
    if (!m_sceneCollection) return nullptr;
    const auto found = m_scenesArray.find(m_sceneCollection->TileAt(position - m_currentMove));
    return found == m_scenesArray.end() ? nullptr : &found->second;
}

Routine Streamer::UnloadLaterAsync() {
    // Each tile change starts its own wait and none is cancelled. The range is measured from the
    // player's tile when the wait ends, so a player who has turned back keeps the tiles near them.
    co_await Seconds(m_destroyTileDelay);
    UnloadFarTiles();
}

bool Streamer::IsFar(const SceneSplit& split) const {
    const TileKey& here = *m_playerTile;
    bool isOutside = false, isInner = true;
    for (int axis = 0; axis < 3; ++axis) {
        // The key plus the limit is where the copy really stands: key -1 with a limit of 5 stands
        // at 4, one tile from a player at 3.
        const int away = std::abs(split.key[size_t(axis)] + split.deloadLimit[size_t(axis)] - here[size_t(axis)]);
        isOutside = isOutside || away > int(m_deloadingRange[axis]);
        isInner = isInner && away <= int(m_loadingRangeMin[axis]);
    }
    // With a minimum range, tiles that have come too close go as well, as they belong to the other
    // streamer.
    return isOutside || (m_useLoadingRangeMin && isInner);
}

void Streamer::UnloadFarTiles() {
    // UnloadEverything may have cleared the tile during the delay, and IsFar reads it unchecked.
    if (!m_playerTile) return;
    std::vector<SceneSplit*> far;
    // Collected first, because the loop below erases from m_loadedScenes. Tiles still on their way
    // have no root yet and are left for a later pass.
    std::ranges::copy_if(m_loadedScenes, std::back_inserter(far),
                         [this](const SceneSplit* split) { return split->sceneGo && IsFar(*split); });
    for (SceneSplit* split : far) {
        std::erase(m_loadedScenes, split);
        Unload(*split);
    }
    Restitch();
    RequestAssetCleanUp();
}

void Streamer::UnloadEverything() {
    for (auto& [key, split] : m_scenesArray) {
        if (split.sceneGo) Unload(split);
        // Also cleared for tiles still loading, which makes RegisterSplitScene discard them on
        // arrival. Their entries in m_running stay until FinishLoads removes them.
        split.loaded = false;
    }
    m_loadedScenes.clear();
    m_scenesToLoad.clear();
    m_playerTile.reset();
    Restitch();
    RequestAssetCleanUp();
}

void Streamer::RequestAssetCleanUp() {
    // Requests made while a clean-up or its wait is running merge into a single further round.
    if (!s_canUnload) {
        s_unloadNext = true;
        return;
    }
    s_canUnload = false;
    StartRoutine(CleanUpAssetsAsync());
}

Routine Streamer::CleanUpAssetsAsync() {
    do {
        // Cleared before the work, so that a request arriving during this round is not lost.
        s_unloadNext = false;
        // The tiles unloaded just now go at the end of this frame; then one tile's content goes in each frame.
        co_await NextFrame();
        while (m_canUnloadResources && Scenes::UnloadUnusedAssets(1, KEPT_UNUSED_TILES)) co_await NextFrame();
        co_await Seconds(WAIT_TILL_NEXT_UNLOAD);
    } while (s_unloadNext);
    s_canUnload = true;
}

void Streamer::Unload(SceneSplit& split) {
    GameObject& root = *split.sceneGo;
    // Sent while the root is still set and its scene present, so that listeners can still use the
    // tile. Taking the tile out of m_loadedScenes is left to the caller.
    root.SendMessage("OnSplitSceneWillBeUnloaded");
    Scenes::Unload(root);
    split.sceneGo = nullptr;
    split.loaded = false;
}

void Streamer::Restitch() {
    if (m_terrainNeighbours) m_terrainNeighbours->SetNeighbours();
}

}

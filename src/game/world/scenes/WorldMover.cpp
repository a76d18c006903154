/*
 * Keeps a streamed world near the engine's origin by moving everything in it by whole tiles and
 * remembering the sum. A move may be asked for by the player's new tile, a distant spawn point or
 * a loaded save, and all three end in Shift, which updates the offset and tile, tells the
 * streamers, gathers what stands in the world and hands it to the engine in one call. Tiles are
 * numbered in the unshifted grid, so the current tile and the offset must change together.
 */
#include "game/world/scenes/WorldMover.h"

#include "engine/ui/Canvas.h"
#include "game/player/horse/HorseController.h"
#include "game/player/horse/HorseManager.h"
#include "game/player/root/PlayerController.h"
#include "game/world/saving/PlayerRecords.h"
#include "game/world/scenes/Streamer.h"
#include "game/world/scenes/WorldOffset.h"

namespace Velmorian {
namespace {

Vec3 AsVector(TileKey tile) {
    return {float(tile[0]), float(tile[1]), float(tile[2])};
}

// Keeps the list free of duplicates and of any object listed beside its own ancestor, which would
// be moved once by itself and once with its parent. With B listed, adding its child does nothing,
// while adding its parent A takes B out and puts A in.
void AddUnlessHeld(std::vector<GameObject*>& objects, GameObject* object) {
    if (!object || !object->IsAlive()) return;
    const auto holds = [&](const GameObject* held) { return object == held || object->IsDescendantOf(*held); };
    if (std::ranges::any_of(objects, holds)) return;
    std::erase_if(objects, [&](const GameObject* held) { return held->IsDescendantOf(*object); });
    objects.push_back(object);
}

}

void WorldMover::Describe(Type<WorldMover>& type) {
    // Before the streaming spawner, which asks it to move the spawn point.
    type.CreationOrder(90);
    type.Field("tileRange", &WorldMover::m_tileRange);
    type.Field("streamerMajor", &WorldMover::m_streamerMajor);
    type.Field("streamerMinors", &WorldMover::m_streamerMinors);
}

// A second mover warns and stops before it is wired to the streamer or becomes the source of the
// offset.
void WorldMover::OnCreate() {
    if (Exists() && !IsInstance()) Log::Warning(this, "You shouldn't have more than one WorldMover per scene");
    if (!ClaimInstance()) return;
    if (m_streamerMajor) m_streamerMajor->SetWorldMover(this);
    // Spawners, travel points and the map keep their places true through this offset; it reads
    // zero again once the mover is gone.
    SetWorldMoveSource([] { return Exists() ? GetInstance()->CurrentMove() : Vec3(0.0f); });
}

Vec3 WorldMover::TileSize() const {
    const SceneCollection* grid = m_streamerMajor ? m_streamerMajor->Collection() : nullptr;
    return grid ? grid->TileSize() : Vec3(0.0f);
}

std::vector<Streamer*> WorldMover::AllStreamers() const {
    std::vector<Streamer*> streamers;
    if (m_streamerMajor) streamers.push_back(m_streamerMajor.Get());
    for (const Ref<Streamer>& minor : m_streamerMinors)
        if (minor) streamers.push_back(minor.Get());
    return streamers;
}

// Each axis is judged alone and the limit itself is still allowed: with a range of 2 and current
// tile 0, tile 2 leaves the world where it is and tile 3 moves it.
void WorldMover::CheckMoverDistance(TileKey tile) {
    const Vec3 away = glm::abs(AsVector(tile) - m_currentTile);
    if (away.x > m_tileRange.x || away.y > m_tileRange.y || away.z > m_tileRange.z) MoveWorld(tile);
}

void WorldMover::MoveWorld(TileKey tile) {
    // Only the step from the current tile is applied. With tiles of 100, going from tile 0 to tile
    // 3 shifts by -300, and from there to tile 6 by another -300, for a total of -600.
    Shift(-(AsVector(tile) - m_currentTile) * TileSize(), tile);
}

Vec3 WorldMover::MoveSpawnPosition(Vec3 position) {
    const Vec3 size = TileSize();
    TileKey tile{0, 0, 0};
    // An axis without a tile size stays at tile 0, which avoids a division by zero. Floor, not
    // truncation, puts -0.5 tiles in tile -1.
    for (int axis = 0; axis < 3; ++axis)
        if (size[axis] > 0.0f) tile[size_t(axis)] = int(std::floor(position[axis] / size[axis]));
    const Vec3 away = glm::abs(AsVector(tile));
    if (away.x <= m_tileRange.x && away.y <= m_tileRange.y && away.z <= m_tileRange.z) return position;
    // For a point at 730 with tiles of 100 and current tile 0, the tile is 7, the offset -700 and
    // the returned place 30.
    const Vec3 offset = -(AsVector(tile) - m_currentTile) * size;
    Shift(offset, tile);
    return position + offset;
}

void WorldMover::AddObjectToMove(GameObject& object) {
    m_objectsToMove.emplace_back(&object);
}

void WorldMover::AddAuthoredObjectToMove(GameObject& object) {
    // What stands in the mover's own scene has moved with it from the start.
    if (object.GetScene() != Owner().GetScene()) object.SetPosition(object.Position() + m_currentMove);
    AddObjectToMove(object);
}

std::vector<GameObject*> WorldMover::ThingsInTheWorld() const {
    std::vector<GameObject*> objects;
    if (PlayerController* player = PlayerController::GetInstance()) {
        HorseController* horse = HorseManager::LoadedHorse();
        // When the player hangs below the horse's root, he is left out by the next call and moves
        // with the horse.
        if (horse && (player->IsRiding() || horse->IsActive())) AddUnlessHeld(objects, &horse->RootTransform());
        AddUnlessHeld(objects, &player->Owner());
        AddUnlessHeld(objects, &player->GetCamera());
    }
    // A root with a canvas is skipped only in the last loop; it still moves if it was registered
    // or belongs to one of the groups before it.
    for (const Streamer* streamer : AllStreamers())
        for (const SceneSplit* split : streamer->LoadedScenes()) AddUnlessHeld(objects, split->sceneGo.Get());
    for (const Ref<GameObject>& object : m_objectsToMove) AddUnlessHeld(objects, object.Get());
    // Shots in flight, dropped bags and whoever was spawned stand in this scene, as do the navigation and the spawn
    // points; the interface does not move.
    for (GameObject* root : Owner().GetScene()->Roots())
        if (!root->GetComponentInChildren<Canvas>()) AddUnlessHeld(objects, root);
    return objects;
}

void WorldMover::Shift(Vec3 offset, TileKey tile) {
    std::erase_if(m_objectsToMove, [](const Ref<GameObject>& object) { return !object; });
    m_currentMove += offset;
    m_currentTile = AsVector(tile);
    // The streamers get the total offset, not the step, and get it even when the step is zero,
    // since the tile may have changed all the same.
    for (Streamer* streamer : AllStreamers()) streamer->SetCurrentMove(m_currentMove);
    if (offset == Vec3(0.0f)) return;
    const std::vector<GameObject*> objects = ThingsInTheWorld();
    Scenes::ShiftOrigin(offset, objects);
    Log::Info(this, "The world's origin moved by ({}, {}, {})", offset.x, offset.y, offset.z);
}

WorldMoverSaveData WorldMover::Save() const {
    return {m_currentTile.x, m_currentTile.y, m_currentTile.z, m_currentMove};
}

void WorldMover::Load(const WorldMoverSaveData& data) {
    const Vec3 tile(data.xCurrentTile, data.yCurrentTile, data.zCurrentTile);
    const TileKey key{int(tile.x), int(tile.y), int(tile.z)};
    // Saved at -600 with the world now at -300, this moves things by the missing -300 only;
    // loading the same offset twice moves nothing.
    Shift(data.currentMove - m_currentMove, key);
}

// Without a mover the object is not registered and stays where it was placed.
void ObjectToMove::OnStart() {
    if (WorldMover* mover = WorldMover::GetInstance()) mover->AddAuthoredObjectToMove(Owner());
}

}

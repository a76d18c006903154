#pragma once

#include "game/world/scenes/SceneCollection.h"

namespace Velmorian {

class Streamer;
struct WorldMoverSaveData;

/// The floating origin of a streamed world. When the player has gone more than a few tiles from where the world was
/// last shifted, it shifts the world back by whole tiles: the player (or the horse that carries him), the loaded tiles,
/// the registered objects and whatever else stands in the scene, through one engine origin shift.
/// CurrentMove() is the offset so far: a true position is the shifted one minus it, and a registered object stands at
/// its authored position plus it.
class WorldMover final : public Component, public Singleton<WorldMover> {
public:
    static void Describe(Type<WorldMover>& type);

    static WorldMover* GetInstance() { return Instance(); }
    static bool Exists() { return Instance() != nullptr; }

    Vec3 CurrentMove() const { return m_currentMove; }
    Vec3 TileSize() const;

    /// Called by the major streamer with the player's new tile.
    void CheckMoverDistance(TileKey tile);
    /// Makes the given tile the origin's.
    void MoveWorld(TileKey tile);
    /// For a spawn point far out, before the player exists: shifts the world and gives the point's shifted place.
    Vec3 MoveSpawnPosition(Vec3 position);
    /// The object moves with the world from now on; it should stand at its authored place plus the offset.
    void AddObjectToMove(GameObject& object);
    /// The same for an object that still stands at its authored place, which is brought up to the offset.
    void AddAuthoredObjectToMove(GameObject& object);

    WorldMoverSaveData Save() const;
    /// Puts the offset back, moving what is already shifted by the difference.
    void Load(const WorldMoverSaveData& data);

private:
    void OnCreate() override;

    std::vector<Streamer*> AllStreamers() const;
    /// Shifts everything by the offset and records it.
    void Shift(Vec3 offset, TileKey tile);
    std::vector<GameObject*> ThingsInTheWorld() const;

    Vec3 m_tileRange{2.0f};
    Ref<Streamer> m_streamerMajor;
    std::vector<Ref<Streamer>> m_streamerMinors;
    Vec3 m_currentTile{0.0f};
    Vec3 m_currentMove{0.0f};
    std::vector<Ref<GameObject>> m_objectsToMove;
};

/// Marks an object outside the tiles that must move with the world.
class ObjectToMove final : public Component {
public:
    static void Describe(Type<ObjectToMove>&) {}

private:
    void OnStart() override;
};

}

#pragma once

#include "game/Common.h"

#include <map>
#include <vector>

namespace Velmorian {

class SaveState;

/// A place that the world map can take the player to. The id is what saves store: never reuse one.
class FastTravelPoint {
public:
    static void Describe(Type<FastTravelPoint>& type);

    int ID() const { return m_id; }
    int GroupID() const { return m_groupID; }
    const std::string& GetName() const { return m_name; }
    const std::string& SceneName() const { return m_sceneName; }
    /// A spawn point of that scene's SpawnCollection.
    const std::string& SpawnLocation() const { return m_spawnLocation; }
    /// In pixels of its group's map picture, from the top left.
    Vec2 PositionOnMap() const { return m_positionOnMap; }

    bool IsUnlocked() const { return m_isUnlocked; }
    void SetIsUnlocked(bool unlocked) { m_isUnlocked = unlocked; }
    void Initialize() { m_isUnlocked = m_startUnlocked; }

private:
    int m_id = 0;
    int m_groupID = 0;  ///< one group for each map
    std::string m_name;
    std::string m_sceneName;
    std::string m_spawnLocation;
    Vec2 m_positionOnMap{0};
    bool m_startUnlocked = false;

    bool m_isUnlocked = false;
};

/// Every travel point of the game, in the order in which the maps list them.
class FastTravelDatabaseAsset final : public Asset {
public:
    static void Describe(Type<FastTravelDatabaseAsset>& type);

    std::vector<FastTravelPoint>& Points() { return m_fastTravelPoints; }

private:
    std::vector<FastTravelPoint> m_fastTravelPoints;
};

/// Which travel points are unlocked. It belongs on an object that lasts the whole run, since creating it resets every
/// point to its start state; a second one removes itself. Without it every query is empty and every call does nothing.
class FastTravelDatabase final : public Component, public Singleton<FastTravelDatabase> {
public:
    static void Describe(Type<FastTravelDatabase>& type);

    /// In the asset's order; empty for a negative group.
    static std::vector<FastTravelPoint*> GetFastTravelPointsByGroup(int groupID);
    /// The first point with the id, or none.
    static FastTravelPoint* GetFastTravelPoint(int id);
    /// An unknown id is ignored.
    static void UnlockFastTravelPoint(int id);

    /// Lists every unlocked point in the state.
    static void Save(SaveState& state);
    /// Only unlocks: a point unlocked now stays so whatever the state says.
    static void Load(const SaveState& state);

private:
    void OnCreate() override;

    Ref<FastTravelDatabaseAsset> m_database;
    std::map<int, FastTravelPoint*> m_fastTravelLookup;
};

/// A volume that unlocks a travel point when the player walks into it.
class FastTravelTrigger final : public Component {
public:
    static void Describe(Type<FastTravelTrigger>& type);

private:
    void OnTriggerEnter(Collider& other) override;

    int m_fastTravelPointID = 0;
};

/// A volume in which the player cannot travel. Leaving it allows travel again, even in a scene that forbids it.
class DisableFastTravelInArea final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Forbids travel for as long as its scene lasts.
class DisableFastTravelInScene final : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override;
};

}

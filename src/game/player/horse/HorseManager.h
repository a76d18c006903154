#pragma once

#include "game/Common.h"

#include <optional>
#include <string>

namespace Velmorian {

class HorseController;
class SaveState;

/// Owns the hero's one horse: loads it, brings it when summoned, saves and restores it. One per game scene;
/// without one the class-level operations do nothing.
class HorseManager final : public Component, public Singleton<HorseManager> {
public:
    static void Describe(Type<HorseManager>& type);

    /// Calls the horse of that template over, or lets it appear behind the camera within a few frames.
    /// None when summoning is not allowed or there is no such template.
    static HorseController* SummonHorse(const std::string& resourcePath);
    /// As above, but a horse that is not in the world appears at this pose.
    static HorseController* SummonHorse(const std::string& resourcePath, const Vec3& position, const Quat& rotation);
    /// Makes the loaded horse one of this template. A horse that stands in the world is replaced on the spot.
    static void CacheEquippedHorse(const std::string& resourcePath);

    /// Leaves the state's record alone when no horse is in the world.
    static void Save(SaveState& state);
    /// Uses up the state's record if it is of the active scene.
    static void Load(SaveState& state);

    /// It is inactive until summoned.
    static HorseController* LoadedHorse();
    static std::string LoadedHorseResourcePath();

    /// A plain flag that outlives scenes; true at launch.
    static bool AllowHorseSummoning();
    static void SetAllowHorseSummoning(bool allow);
    /// Raised when that flag changes.
    static Event<>& SummoningAllowedChanged();

private:
    using SpawnTest = bool (*)(const HorseController& horse, const Vec3& point);

    void OnCreate() override;

    HorseController* EnsureLoaded(const std::string& resourcePath);
    HorseController* SummonAt(const std::string& resourcePath, Vec3 position, Quat rotation, bool followPlayer);
    void DestroyHorse();
    void OnHorseDespawned(HorseController& horse);
    Routine SpawnBehindPlayer(Ref<HorseController> horse);
    std::optional<Vec3> FindSpawnPoint(const HorseController& horse, const Vec3& center, SpawnTest isGood) const;
    /// Free ground on the hero's own level and within sight of the hero, to either side before ahead or behind.
    static std::optional<Vec3> FindPlaceBesideHero(const HorseController& horse, Vec3 hero, Vec3 cameraForward);

    float m_spawnDistance = 0.0f;
    float m_respawnDistance = 0.0f;
    float m_spawnRadius = 0.0f;
    Ref<HorseController> m_loadedHorse;
    std::string m_loadHorseResourcePath;
};

}

/*
 * Keeps at most one horse loaded and decides where it appears. A summons, a change of equipped
 * horse and a loaded game all go through EnsureLoaded, which reuses the instance when the path
 * matches and otherwise destroys it first. A near horse walks over; for a far or hidden one a
 * routine tries random ground behind the camera, then fixed rings around the hero. The horse and
 * its path are set and cleared together, and a horse that despawns is destroyed, so the next
 * summons loads it anew.
 */
#include "game/player/horse/HorseManager.h"

#include "engine/ai/AIRig.h"
#include "engine/ai/Navigation.h"
#include "engine/object/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/player/horse/HorseController.h"
#include "game/player/root/PlayerController.h"
#include "game/world/objects/WaterVolume.h"
#include "game/world/saving/PlayerRecords.h"
#include "game/world/saving/SaveState.h"

namespace Velmorian {

namespace {

bool g_allowHorseSummoning = true;

// Above the hero's feet: where the search for ground begins, and where it begins again when that was inside a hill.
constexpr float SEARCH_HEIGHT = 1.0f;
constexpr float UPHILL_SEARCH_HEIGHT = 12.0f;
/// Where the place beside the hero may be looked for: on rings this far out, at so many bearings, and this much above
/// or below the hero's feet.
constexpr std::array<float, 3> NEARBY_RINGS = {3.0f, 5.0f, 8.0f};
// Bearings lie 22.5 degrees apart, which with three rings makes at most 48 places to test.
constexpr int NEARBY_BEARINGS = 16;
constexpr float NEARBY_STEP = 1.2f;
constexpr float KNEE_HEIGHT = 0.5f;

/// The bottom of water in which the horse would have to swim: it would stand there, drowned.
bool IsUnderDeepWater(const HorseController& horse, const Vec3& point, const std::vector<WaterVolume*>& waters) {
    // Both conditions must hold for the same volume. With a start depth of 1.5 and a surface at
    // 10, ground at 8.5 is refused and ground at 8.6 passes. The limit is inclusive, as in
    // HorseSwimmingStarter, which would start a swim at exactly that depth.
    return std::ranges::any_of(waters, [&](const WaterVolume* water) {
        return water->GetWaterDepth(point) >= 0.0f && water->WaterLevel() - point.y >= horse.StartSwimDepth();
    });
}

bool IsSpawnPointOnNavmesh(const HorseController& horse, const Vec3& point) {
    return horse.Rig().IsOnNavigationMesh(point);
}

// Tests the horse's own static box as if its root stood at the point: the offset from root to box
// centre is taken from the present pose and added to the point, and the box keeps its present
// rotation.
bool IsSpawnPointInEmptyArea(const HorseController& horse, const Vec3& point) {
    const BoxCollider& box = horse.StaticCollider();
    const Pose& pose = box.Owner().WorldPose();
    const Vec3 offset = pose.TransformPoint(box.Center()) - horse.RootTransform().Position();
    // OverlapBox is given half extents, so a side of 2 at scale 1.5 becomes 1.5.
    const Vec3 halfSize = box.Size() * pose.scale * 0.5f;
    return Physics::OverlapBox(point + offset, halfSize, pose.rotation, horse.SpawnCollisionMask()).empty();
}

}

void HorseManager::Describe(Type<HorseManager>& type) {
    type.Field("spawnDistance", &HorseManager::m_spawnDistance);
    type.Field("respawnDistance", &HorseManager::m_respawnDistance);
    type.Field("spawnRadius", &HorseManager::m_spawnRadius);
}

bool HorseManager::AllowHorseSummoning() {
    return g_allowHorseSummoning;
}

void HorseManager::SetAllowHorseSummoning(bool allow) {
    // Setting the same value again raises no event.
    if (allow == g_allowHorseSummoning) return;
    g_allowHorseSummoning = allow;
    SummoningAllowedChanged()();
}

Event<>& HorseManager::SummoningAllowedChanged() {
    static Event<> changed;
    return changed;
}

HorseController* HorseManager::LoadedHorse() {
    return Exists() ? Instance()->m_loadedHorse : nullptr;
}

std::string HorseManager::LoadedHorseResourcePath() {
    return LoadedHorse() ? Instance()->m_loadHorseResourcePath : std::string();
}

void HorseManager::OnCreate() {
    ClaimInstance();
}

// Returns the horse at once, while the routine may still be looking for a place, so a caller must
// not take the result as already standing in the world. A horse exactly at the respawn distance
// counts as far and is placed anew.
HorseController* HorseManager::SummonHorse(const std::string& resourcePath) {
    HorseManager* manager = Instance();
    HorseController* horse = manager && AllowHorseSummoning() ? manager->EnsureLoaded(resourcePath) : nullptr;
    if (!horse) return nullptr;
    if (horse->IsActive() && horse->GetDistanceToPlayer() < manager->m_respawnDistance)
        horse->OnFollowPlayer();
    else
        manager->StartRoutine(manager->SpawnBehindPlayer(horse));
    return horse;
}

HorseController* HorseManager::SummonHorse(const std::string& resourcePath, const Vec3& position,
                                           const Quat& rotation) {
    return Exists() && AllowHorseSummoning() ? Instance()->SummonAt(resourcePath, position, rotation, true) : nullptr;
}

// A replacement for a standing horse takes over its pose without walking to the hero; otherwise
// the new horse is only loaded and stays hidden.
void HorseManager::CacheEquippedHorse(const std::string& resourcePath) {
    if (!Exists() || resourcePath == LoadedHorseResourcePath()) return;
    if (const HorseController* old = LoadedHorse(); old && old->IsActive())
        Instance()->SummonAt(resourcePath, old->RootTransform().Position(), old->RootTransform().Rotation(), false);
    else
        Instance()->EnsureLoaded(resourcePath);
}

void HorseManager::Save(SaveState& state) {
    const HorseController* horse = LoadedHorse();
    if (!horse || !horse->IsActive()) return;
    state.horseSaveData = std::make_shared<HorseSaveData>(HorseSaveData{
        .position = horse->RootTransform().Position(),
        .rotation = horse->RootTransform().Rotation(),
        .resourcePath = LoadedHorseResourcePath(),
        .sceneName = Scenes::ActiveName(),
        .swimmingSaveData = horse->GetSwimmingSaveData(),
    });
}

// A record of another scene, or one whose horse cannot be loaded, stays in the state. The horse is
// placed first and only then put back to swimming; the local shared pointer keeps the record alive
// meanwhile.
void HorseManager::Load(SaveState& state) {
    const std::shared_ptr<HorseSaveData> record = state.horseSaveData;
    if (!Exists() || !record || record->sceneName != Scenes::ActiveName()) return;
    HorseController* horse = Instance()->EnsureLoaded(record->resourcePath);
    if (!horse) return;
    horse->OnSpawn(record->position, record->rotation, false);
    if (record->swimmingSaveData) horse->OnRestoreSwimState(*record->swimmingSaveData);
    state.horseSaveData = nullptr;
}

// The old horse goes before the new template is checked, so a path that fails leaves no horse at
// all and returns null.
HorseController* HorseManager::EnsureLoaded(const std::string& resourcePath) {
    if (m_loadedHorse && resourcePath == m_loadHorseResourcePath) return m_loadedHorse;
    DestroyHorse();
    // The path may come from a save file, and name anything at all.
    const GameObject* original = Assets::Load<GameObject>(resourcePath);
    if (!original || !original->GetComponentInChildren<HorseController>()) return nullptr;

    m_loadedHorse = Instantiate(*original, Vec3(0.0f), Quat()).GetComponentInChildren<HorseController>();
    m_loadHorseResourcePath = resourcePath;
    // The horse is hidden before Despawned is subscribed to, so this first hiding cannot reach
    // OnHorseDespawned and destroy what was just loaded.
    m_loadedHorse->OnDespawn(false);
    m_loadedHorse->Despawned.Add(this, &HorseManager::OnHorseDespawned);
    return m_loadedHorse;
}

void HorseManager::DestroyHorse() {
    // Stops a search still under way in SpawnBehindPlayer, which would otherwise go on to place a
    // horse that is being destroyed.
    StopAllRoutines();
    if (m_loadedHorse) m_loadedHorse->OnDestroySelf();
    m_loadedHorse = nullptr;
    m_loadHorseResourcePath.clear();
}

void HorseManager::OnHorseDespawned(HorseController& horse) {
    // The comparison ignores an event from a horse that is no longer the loaded one.
    if (m_loadedHorse == &horse) DestroyHorse();
}

// The pose is taken by value because EnsureLoaded may destroy the horse it was read from, as when
// CacheEquippedHorse replaces a standing one.
HorseController* HorseManager::SummonAt(const std::string& resourcePath, Vec3 position, Quat rotation,
                                        bool followPlayer) {
    HorseController* horse = EnsureLoaded(resourcePath);
    if (horse && horse->IsActive())
        horse->OnFollowPlayer();
    else if (horse)
        horse->OnSpawn(position, rotation, followPlayer);
    return horse;
}

// The horse is held by Ref, since it can be destroyed while the routine waits between frames.
Routine HorseManager::SpawnBehindPlayer(Ref<HorseController> horse) {
    const PlayerController& player = PlayerController::Required();
    const Vec3 hero = player.Owner().Position();
    const Vec3 toCamera = Flat(player.GetCamera().Position() - hero);
    // Puts the centre beyond the camera, at the height of the hero's feet. With the camera 4
    // behind the hero, a spawn distance of 5 and a radius of 3, the centre is 12 from the hero,
    // and the nearest candidate is still 5 behind the camera.
    const Vec3 center = hero + toCamera + Normalized(toCamera) * (m_spawnDistance + m_spawnRadius);

    std::optional<Vec3> point;
    // Without any navigation mesh this test could not succeed, so the search goes straight to the
    // one for empty space.
    if (Navigation::HasAnyMesh()) point = FindSpawnPoint(*horse, center, IsSpawnPointOnNavmesh);
    if (!point) {
        co_await NextFrame();
        co_await NextFrame();
        if (!horse) co_return;
        point = FindSpawnPoint(*horse, center, IsSpawnPointInEmptyArea);
    }
    // With the camera against a cliff or over the lake there is no room behind it: the horse comes up beside the
    // hero instead, wherever the hero stands in the open.
    if (!point) point = FindPlaceBesideHero(*horse, player.Owner().Position(), player.GetCamera().Forward());
    if (point)
        horse->OnSpawn(*point);
    else
        Log::Warning("Failed to find a valid spawn location for the horse");
}

std::optional<Vec3> HorseManager::FindPlaceBesideHero(const HorseController& horse, Vec3 hero, Vec3 cameraForward) {
    const std::vector<WaterVolume*> waters = Scenes::FindAll<WaterVolume>();
    // A camera looking straight up or down has no horizontal direction to normalise, so a fixed
    // one stands in.
    const Vec3 ahead = LengthSquared(Flat(cameraForward)) > 0.0f ? Normalized(Flat(cameraForward)) : FORWARD;
    std::vector<Vec3> bearings;
    for (int step = 0; step < NEARBY_BEARINGS; ++step) {
        const float angle = 2.0f * PI * float(step) / float(NEARBY_BEARINGS);
        bearings.push_back(Vec3(std::sin(angle), 0.0f, std::cos(angle)));
    }
    // Sorts by how far a bearing points along the view, forwards or backwards alike. With ahead at
    // (0, 0, 1), the bearings to the sides score about 0 and come first, while those straight
    // ahead and behind score 1 and come last.
    std::ranges::stable_sort(bearings, {}, [&](const Vec3& bearing) { return std::abs(Dot(bearing, ahead)); });
    for (const float ring : NEARBY_RINGS) {
        for (const Vec3& bearing : bearings) {
            const Vec3 place = hero + bearing * ring;
            const auto ground = Physics::Raycast({place + UP * (SEARCH_HEIGHT + NEARBY_STEP), DOWN});
            // With the hero's feet at 10, the ray starts at 12.2 and only ground from 8.8 to 11.2
            // is accepted, which rules out ledges and pits.
            if (!ground || std::abs(ground->point.y - hero.y) > NEARBY_STEP) continue;
            const Vec3 knee = UP * KNEE_HEIGHT;
            // The ray runs level at knee height, so a low kerb does not block it but a wall does.
            // Its length is the slanted distance to the ground: 3.23 for ring 3 with a drop of
            // 1.2.
            const bool inSight = !Physics::Raycast({hero + knee, bearing}, Distance(hero, ground->point));
            if (inSight && !IsUnderDeepWater(horse, ground->point, waters) &&
                IsSpawnPointInEmptyArea(horse, ground->point))
                return ground->point;
        }
    }
    return std::nullopt;
}

std::optional<Vec3> HorseManager::FindSpawnPoint(const HorseController& horse, const Vec3& center,
                                                 SpawnTest isGood) const {
    const std::vector<WaterVolume*> waters = Scenes::FindAll<WaterVolume>();
    for (int attempt = 0; attempt < horse.MaxSpawnTryCount(); ++attempt) {
        // Flattening the random offset keeps the place at the centre's height, within the spawn
        // radius; the rays below then find the ground.
        const Vec3 place = center + Flat(Random::InsideUnitSphere()) * m_spawnRadius;
        auto ground = Physics::Raycast({place + UP * SEARCH_HEIGHT, DOWN});
        // Only a miss leads to the higher start. Beginning there at once would hit a roof or
        // overhang above usable ground.
        if (!ground) ground = Physics::Raycast({place + UP * UPHILL_SEARCH_HEIGHT, DOWN});
        if (ground && !IsUnderDeepWater(horse, ground->point, waters) && isGood(horse, ground->point))
            return ground->point;
    }
    return std::nullopt;
}

}

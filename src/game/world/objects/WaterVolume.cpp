/*
 * Turns a box of water into enter and exit calls for the player and the loaded horse, and answers
 * questions of depth and floating room. Trigger events go straight to the horse but reach the
 * player through TellPlayer, which takes riding into account. GetWaterDepth and SampleWater both
 * start from GetPosition and use Contains to refuse points outside the water.
 */
#include "game/world/objects/WaterVolume.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Ocean.h"
#include "game/player/horse/HorseController.h"
#include "game/player/horse/HorseManager.h"
#include "game/player/horse/HorseSwimmingStarter.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {
namespace {

/// The share of a floating capsule's height that lies under the surface.
constexpr float DRAUGHT = 0.7f;

HorseSwimmingStarter* HorseOf(const Collider& collider) {
    const HorseController* horse = collider.Owner().HasTag("Mount") ? HorseManager::LoadedHorse() : nullptr;
    return horse ? &horse->SwimmingStarter() : nullptr;
}

}

void WaterVolume::Describe(Type<WaterVolume>& type) {
    type.Field("groundMask", &WaterVolume::m_groundMask);
    type.Field("sampleMask", &WaterVolume::m_sampleMask);
    type.Field("oceanObject", &WaterVolume::m_oceanObject);
    type.Field("position", &WaterVolume::m_position);
    type.Field("size", &WaterVolume::m_size);
}

void WaterVolume::OnStart() {
    if (OceanGrid* grid = m_oceanObject ? m_oceanObject->GetComponentInChildren<OceanGrid>() : nullptr) {
        m_oceanObject->SetActive(true);
        grid->Owner().SetActive(true);
    }
    Owner().AddComponent<BoxCollider>([this](BoxCollider& box) {
        // m_position is the middle of the top face, so the box centre lies half the depth lower: 2
        // below it for a depth of 4.
        box.SetCenter(m_position - UP * (m_size.y / 2));
        box.SetSize(m_size);
        box.SetTrigger(true);
    });
}

void WaterVolume::OnTriggerEnter(Collider& other) {
    if (HorseSwimmingStarter* horse = HorseOf(other)) horse->OnWaterVolumeEnter(*this);
    if (other.Owner().HasTag("Player")) m_holdsPlayer = true;
    TellPlayer();
}

void WaterVolume::OnTriggerExit(Collider& other) {
    if (HorseSwimmingStarter* horse = HorseOf(other)) horse->OnWaterVolumeExit(*this);
    if (other.Owner().HasTag("Player")) m_holdsPlayer = false;
    TellPlayer();
}

void WaterVolume::TellPlayer() {
    PlayerController* player = PlayerController::GetInstance();
    if (!player) return;
    const bool isWading = m_holdsPlayer && !player->IsRiding();
    // Other colliders coming and going also lead here, so the player is told only when his own
    // state has changed.
    if (std::exchange(m_isPlayerWading, isWading) == isWading) return;
    isWading ? player->OnWaterVolumeEnter(*this) : player->OnWaterVolumeExit(*this);
}

bool WaterVolume::Contains(Vec3 point) const {
    // Measured from the surface itself, so that rounding never puts a point on it outside.
    const Vec3 half(m_size.x / 2, 0.0f, m_size.z / 2);
    return Bounds{m_position - half - UP * m_size.y, m_position + half}.Contains(point);
}

// Returns -1 outside the volume and INFINITE where the ray meets no ground, so a caller must rule
// out -1 before comparing depths.
float WaterVolume::GetWaterDepth(Vec3 position) const {
    const Vec3 surface = GetPosition(position);
    if (!Contains(surface)) return -1.0f;
    const auto ground = Physics::Raycast({surface, DOWN}, INFINITE, m_groundMask);
    return ground ? ground->distance : INFINITE;
}

bool WaterVolume::SampleWater(Vec3 position, Vec3 offset, float height, float radius) const {
    // A body of height 2 has its foot 1.4 under the surface; water that does not reach so deep is
    // refused.
    const Vec3 foot = GetPosition(position) - UP * (DRAUGHT * height);
    if (!Contains(foot)) return false;
    // With an offset of 1 upwards, that body's capsule points lie 0.6 above the surface and 1.4
    // below it. Anything of m_sampleMask in between means there is no room.
    const Vec3 top = foot + offset + UP * (height / 2);
    return Physics::OverlapCapsule(top, top - UP * height, radius, m_sampleMask).empty();
}

}

/*
 * Measures each frame how far the horse's object lies below the surface of one tracked volume and
 * reports each crossing to HorseController once, remembering the result in m_isInDeepWater.
 */
#include "game/player/horse/HorseSwimmingStarter.h"

#include "game/core/time/TimeManager.h"
#include "game/player/horse/HorseController.h"
#include "game/world/objects/WaterVolume.h"

namespace Velmorian {

void HorseSwimmingStarter::OnCreate() {
    m_horseController = GetComponent<HorseController>();
}

void HorseSwimmingStarter::OnUpdate() {
    HorseController& horse = *m_horseController;
    const bool isRidden = horse.State() == HorseState::Exploration || horse.IsSwimming();
    if (TimeManager::IsPaused() || !isRidden) return;

    // At a low frame rate the horse can leave the volume in the very step that takes it out of deep water.
    const float depth = m_waterVolume ? m_waterVolume->WaterLevel() - Owner().Position().y : -INFINITE;
    // Two thresholds prevent flicker at the shore: with 1.5 to start and 1.2 to stop, a horse at
    // 1.3 goes on with whatever it was doing.
    if (m_isInDeepWater && depth <= horse.StopSwimDepth()) {
        m_isInDeepWater = false;
        horse.OnDeepWaterExit();
    } else if (!m_isInDeepWater && depth >= horse.StartSwimDepth()) {
        m_isInDeepWater = true;
        horse.OnDeepWaterEnter(*m_waterVolume);
    }
}

// The volume is stored before the message goes out, because HorseParticleController asks for it on
// receipt.
void HorseSwimmingStarter::OnWaterVolumeEnter(WaterVolume& volume) {
    if (m_waterVolume) return;
    m_horseController->SetGallopEnabled(false);
    m_waterVolume = volume;
    SendMessage("OnHorseEnterWater");
}

void HorseSwimmingStarter::OnWaterVolumeExit(WaterVolume& volume) {
    // Leaving a volume that was not the one tracked changes nothing.
    if (m_waterVolume != &volume) return;
    m_waterVolume = nullptr;
    m_horseController->SetGallopEnabled(true);
    SendMessage("OnHorseExitWater");
}

void HorseSwimmingStarter::OnRestoreSwimState(WaterVolume& volume) {
    OnWaterVolumeEnter(volume);
    // Set directly, so that the next update does not report the entry again.
    m_isInDeepWater = true;
}

}

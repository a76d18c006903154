/*
 * Measures the horse's speed over the ground from its movement between frames, and drives two
 * ripples and a splash from it and from the volume that HorseSwimmingStarter tracks. Each update
 * lets at most one ripple show at the surface, for wading or for swimming. The splash comes from
 * the OnHorseEnterWater message, which the starter sends once its volume is set.
 */
#include "game/player/horse/HorseParticleController.h"

#include "engine/object/Scenes.h"
#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/projectiles/CombatUtils.h"
#include "game/core/time/TimeManager.h"
#include "game/player/horse/HorseController.h"
#include "game/player/horse/HorseSwimmingStarter.h"
#include "game/world/objects/WaterVolume.h"

namespace Velmorian {

void HorseParticleController::Describe(Type<HorseParticleController>& type) {
    type.Field("waterSplashPrefab", &HorseParticleController::m_waterSplashPrefab);
    type.Field("waterRipplePrefab", &HorseParticleController::m_waterRipplePrefab);
    type.Field("swimRipplePrefab", &HorseParticleController::m_swimRipplePrefab);
    type.Field("rippleOffset", &HorseParticleController::m_rippleOffset);
    type.Field("splashSpeed", &HorseParticleController::m_splashSpeed);
    type.Message("OnHorseEnterWater", &HorseParticleController::OnHorseEnterWater);
}

void HorseParticleController::OnCreate() {
    m_horseController = GetComponent<HorseController>();
    // So that a shift of the world's origin is no gallop.
    Scenes::OriginShifted().Add(this, [this](Vec3 offset) { m_lastPosition += offset; });
}

void HorseParticleController::OnStart() {
    m_waterSplash = CombatUtils::InstantiateVisualEffect(m_waterSplashPrefab);
    m_waterRipple.source = CombatUtils::InstantiateVisualEffect(m_waterRipplePrefab);
    m_swimRipple.source = CombatUtils::InstantiateVisualEffect(m_swimRipplePrefab);
    // Without this the first update would measure the way from the world's origin as one huge
    // step.
    m_lastPosition = Owner().Position();
}

void HorseParticleController::OnUpdate() {
    const Vec3 position = Owner().Position();
    // A step of zero keeps the last speed and position and avoids dividing by zero. The exchange
    // stores the new position while yielding the old: 0.2 moved in 0.02 seconds gives a speed of
    // 10.
    if (const float step = TimeManager::DeltaTime(); step > 0.0f)
        m_speed = Length(Flat(position - std::exchange(m_lastPosition, position))) / step;

    const HorseController& horse = *m_horseController;
    const WaterVolume* water = horse.SwimmingStarter().Water();
    const bool shown = water && horse.IsActive();
    // The zero vector without water is never shown, as both ripples are then told not to show.
    const Vec3 place = water ? water->GetPosition(position) + UP * m_rippleOffset : Vec3();
    m_waterRipple.Keep(shown && !horse.IsSwimming(), place);
    m_swimRipple.Keep(shown && horse.IsSwimming(), place);
}

void HorseParticleController::OnDisable() {
    m_waterRipple.Stop();
    m_swimRipple.Stop();
}

// The speed is that of the last update and leaves out height, so a drop into water is recognised
// by the jump instead. With the default threshold of 3, walking in at 2 makes no splash.
void HorseParticleController::OnHorseEnterWater() {
    // A saved game can put the horse back into the water before its first update.
    if (!m_waterSplash || (m_speed < m_splashSpeed && !m_horseController->IsJumping())) return;
    const WaterVolume* water = m_horseController->SwimmingStarter().Water();
    if (!water) return;
    m_waterSplash->Play(water->GetPosition(Owner().Position()));
}

}

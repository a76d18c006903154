/*
 * Shows the hero's contact with water. OnStart makes one effect from each template; OnUpdate then
 * decides in each frame which surface ripple is due, while the splash and the bubbles wait for
 * messages. Positions come from the water volume the hero is in, so effects at the surface need
 * one, whereas the bubbles hang on the mouth socket of the current class.
 */
#include "game/player/feedback/PlayerParticleController.h"

#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/feedback/PooledParticleEffect.h"
#include "game/combat/projectiles/CombatUtils.h"
#include "game/core/avatars/AvatarPrefabSettings.h"
#include "game/core/classes/PlayerClass.h"
#include "game/player/motion/PlayerMotionController.h"
#include "game/player/root/PlayerController.h"
#include "game/world/objects/WaterVolume.h"

namespace Velmorian {

void PlayerParticleController::Describe(Type<PlayerParticleController>& type) {
    type.Field("waterSplashPrefab", &PlayerParticleController::m_waterSplashPrefab);
    type.Field("waterRipplePrefab", &PlayerParticleController::m_waterRipplePrefab);
    type.Field("swimRipplePrefab", &PlayerParticleController::m_swimRipplePrefab);
    type.Field("waterBubblesPrefab", &PlayerParticleController::m_waterBubblesPrefab);
    type.Field("rippleOffset", &PlayerParticleController::m_rippleOffset);
    type.Message("OnPlayerDiveSplash", &PlayerParticleController::OnPlayerDiveSplash);
    type.Message("OnPlayerUnderwaterEnter", &PlayerParticleController::OnPlayerUnderwaterEnter);
    type.Message("OnPlayerUnderwaterExit", &PlayerParticleController::OnPlayerUnderwaterExit);
}

void PlayerParticleController::OnStart() {
    // The update and the message handlers use this without a check, so the object must also carry
    // a PlayerController.
    m_playerController = GetComponent<PlayerController>();
    m_waterSplash = CombatUtils::InstantiateVisualEffect(m_waterSplashPrefab);
    m_waterRipple.source = CombatUtils::InstantiateVisualEffect(m_waterRipplePrefab);
    m_swimRipple.source = CombatUtils::InstantiateVisualEffect(m_swimRipplePrefab);
    m_waterBubbles.source = CombatUtils::InstantiateVisualEffect(m_waterBubblesPrefab);
}

void PlayerParticleController::OnUpdate() {
    const PlayerController& player = *m_playerController;
    // A hero who is wholly under water makes no ripple, though the volume is still set.
    const bool breaksSurface = player.GetWaterVolume() && !player.MotionController()->IsUnderWater();
    // Both ripples are told their state in each frame, so the one that no longer fits is turned
    // off as the other comes on. The swimming flag keeps them from showing together.
    KeepRipple(m_waterRipple, breaksSurface && !player.IsSwimming());
    KeepRipple(m_swimRipple, breaksSurface && player.IsSwimming());
}

void PlayerParticleController::KeepRipple(LastingEffect& ripple, bool shown) const {
    const WaterVolume* water = m_playerController->GetWaterVolume();
    // Without water there is no surface to stand on: the ripple is then not shown, and the zero
    // vector only fills the argument. With a surface at height 3 and an offset of 0.05 the ripple
    // lies at 3.05.
    ripple.Keep(shown && water, water ? water->GetPosition(Owner().Position()) + UP * m_rippleOffset : Vec3());
}

void PlayerParticleController::OnPlayerDiveSplash() {
    const WaterVolume* water = m_playerController->GetWaterVolume();
    if (water && m_waterSplash) m_waterSplash->Play(water->GetPosition(Owner().Position()));
}

void PlayerParticleController::OnPlayerUnderwaterEnter() {
    // Earlier bubbles end first, because the instance that stands for them is overwritten below.
    m_waterBubbles.Stop();
    GameObject* mouth = m_playerController->CurrentClass()->avatarProperties->mouthSocket;
    if (m_waterBubbles.source) m_waterBubbles.instance = m_waterBubbles.source->Play(mouth, true);
}

}

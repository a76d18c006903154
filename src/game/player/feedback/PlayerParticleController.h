/*
 * Declares the component that keeps two ripples in step with the hero and plays a splash and
 * bubbles on messages. The prefabs are templates set from data; the effects made from them at the
 * start are what is played.
 */
#pragma once

#include "game/Common.h"
#include "game/combat/feedback/LastingEffect.h"

namespace Velmorian {

// Naming these is enough for references, while LastingEffect is held by value and needs its full
// definition.
class CombatVisualEffect;
class PlayerController;

/// The hero's ripples, splashes and bubbles. An effect without a template is left out.
class PlayerParticleController final : public Component {
public:
    static void Describe(Type<PlayerParticleController>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    void KeepRipple(LastingEffect& ripple, bool shown) const;
    void OnPlayerDiveSplash();
    void OnPlayerUnderwaterEnter();
    void OnPlayerUnderwaterExit() { m_waterBubbles.Stop(); }

    Ref<GameObject> m_waterSplashPrefab;
    Ref<GameObject> m_waterRipplePrefab;
    Ref<GameObject> m_swimRipplePrefab;
    Ref<GameObject> m_waterBubblesPrefab;
    // Distance along UP from the water's surface, used for both ripples.
    float m_rippleOffset = 0.0f;

    Ref<PlayerController> m_playerController;
    Ref<CombatVisualEffect> m_waterSplash;
    LastingEffect m_waterRipple;
    LastingEffect m_swimRipple;
    LastingEffect m_waterBubbles;
};

}

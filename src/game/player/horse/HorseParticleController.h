#pragma once

#include "game/Common.h"
#include "game/combat/feedback/LastingEffect.h"

namespace Velmorian {

class CombatVisualEffect;
class HorseController;

/// The horse's ripples while it wades or swims, and its splash when it comes into the water at speed or from a jump,
/// with the hero's effects. An effect without a template is left out.
class HorseParticleController final : public Component {
public:
    static void Describe(Type<HorseParticleController>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void OnHorseEnterWater();

    Ref<GameObject> m_waterSplashPrefab;
    Ref<GameObject> m_waterRipplePrefab;
    Ref<GameObject> m_swimRipplePrefab;
    float m_rippleOffset = 0.0f;
    /// Metres a second over the ground, above a walk, from which coming into the water splashes.
    float m_splashSpeed = 3.0f;

    Ref<HorseController> m_horseController;
    Ref<CombatVisualEffect> m_waterSplash;
    LastingEffect m_waterRipple;
    LastingEffect m_swimRipple;
    Vec3 m_lastPosition{0.0f};
    float m_speed = 0.0f;
};

}

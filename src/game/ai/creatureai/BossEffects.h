#pragma once

#include "game/Common.h"

#include <vector>

namespace Engine {
class Animator;
class CreatureAI;
class ParticleSystem;
}

namespace Velmorian {

class Character;
class CombatProjectile;

/// Dust under a heavy boss's feet as its walk sets each one down, and the ground shaking under the player's camera.
class BossParticleController final : public Component {
public:
    static constexpr int FRONT_LEFT_FOOT_ID = 0;
    static constexpr int FRONT_RIGHT_FOOT_ID = 1;
    static constexpr int BACK_LEFT_FOOT_ID = 2;
    static constexpr int BACK_RIGHT_FOOT_ID = 3;

    static void Describe(Type<BossParticleController>& type);

    /// Bit 1 the front left foot, 2 the front right, 4 the back left and 8 the back right.
    void OnDragonFootOnGround(int mask);
    void PlayParticleEffect(int footID);

private:
    void OnStart() override;
    void OnDestroy() override;

    std::string m_cameraShakeProfile = "GroundShake";
    /// The animator's "Speed" from which steps raise dust.
    float m_minSpeedToShowEffects = 0.5f;
    std::vector<Ref<GameObject>> m_particleEffectSockets;
    std::vector<Ref<ParticleSystem>> m_particleEffects;

    Ref<GameObject> m_camera;
    Ref<Animator> m_animator;
};

/// Lets a boss throw a fireball at the player from its clip's event.
class BossProjectile final : public Component {
public:
    static void Describe(Type<BossProjectile>& type);

    /// The throw happens at the end of this frame.
    void OnSpawnFireball();

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine Throw();

    int m_fireballDamage = 20;
    Ref<GameObject> m_fireballPrefab;
    Ref<GameObject> m_fireballSocket;

    Ref<CombatProjectile> m_fireballProjectile;
    Ref<Character> m_character;
};

/// Wakes an encounter's creature while the player is inside its volume, and puts it back to sleep, ending the
/// player's fight with it, when he leaves.
class ActivateEncounterObject final : public Component {
public:
    static void Describe(Type<ActivateEncounterObject>& type);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<GameObject> m_enemy1;
    Ref<CreatureAI> m_creatureAI;
};

/// Kept for creatures whose bodies are left as they fell; it does nothing.
class CreatureAICustomDeath final : public Component {
public:
    static void Describe(Type<CreatureAICustomDeath>& /*type*/) {}
};

}

#pragma once

#include "game/Common.h"

namespace Engine {
class AIRig;
}

namespace Velmorian {

class Character;
class CombatProjectile;
class DragonAnimationModule;
class DragonCombatModule;
class DragonFireBreath;
class UnarmedAttackController;
struct AttackHitInfo;

/// The dragon's root component. It passes hits, sightings and death on to the agent's modules, either of which may be
/// missing, lights and puts out its flame, and throws its fireballs, all on the clips' events.
class DragonController final : public Component {
public:
    static void Describe(Type<DragonController>& type);

    DragonCombatModule* CombatModule() const;
    DragonAnimationModule* AnimationModule() const;
    DragonFireBreath* FireBreath() const { return m_fireBreathStatus; }
    CombatProjectile* Fireballs() const { return m_fireballProjectile; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnHitByAttack(const AttackHitInfo& hit);
    void OnValidateOpponents();
    void OnDead();
    void OnFireBreathAttackBegin();
    void OnFireBreathAttackEnd();
    /// At the end of the frame, at whoever is the opponent then, if anyone.
    Routine OnSpawnFireball();

    int m_fireBreathDamage = 0;
    int m_fireballDamage = 0;
    Ref<GameObject> m_fireBreathPrefab;
    Ref<GameObject> m_fireballPrefab;
    Ref<GameObject> m_fireBreathSocket;
    Ref<GameObject> m_fireballSocket;
    Ref<UnarmedAttackController> m_unarmedAttackController;

    Ref<CombatProjectile> m_fireballProjectile;
    Ref<DragonFireBreath> m_fireBreathStatus;
    Ref<GameObject> m_fireBreath;
    Ref<Character> m_character;
    Ref<AIRig> m_aiRig;
};

}

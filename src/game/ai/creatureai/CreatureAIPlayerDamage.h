#pragma once

#include "game/Common.h"
#include "game/combat/hits/AttackHitInfo.h"

namespace Engine {
class CreatureAI;
}

namespace Velmorian {

class Character;

/// On the player, beside the creatures' view of its health: every hit that a creature lands on the player is taken
/// down by the player's physical reduction and blocking here, and only then applied and shown.
class CreatureAIPlayerDamage final : public Component {
public:
    static void Describe(Type<CreatureAIPlayerDamage>& type);

    /// A creature's hit of `damageAmount` on the player.
    void SendPlayerDamage(int damageAmount, GameObject* target, CreatureAI* creature, bool criticalHit);
    /// What the player really takes of the damage; 0 without the creatures' view of its health.
    int DamageVelmorian(int damage);
    AttackHitInfo GetAttackHitInfo(Character& defender);
    void SetAttacker(Character* attacker) { m_attacker = attacker; }

private:
    void OnStart() override;

    Ref<Character> m_defender;
    /// Written into hit records; the player's own character unless set.
    Ref<Character> m_attacker;
    Ref<GameObject> m_impactOffset;
};

}

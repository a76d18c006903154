#pragma once

#include "game/combat/hits/AttackHitInfo.h"
#include "game/combat/hits/IAttackStatus.h"
#include "game/core/characters/RPGUtils.h"

namespace Velmorian {

class CharacterHitbox;
class CombatVisualEffect;

/// What weapons, shots and jaws share on the way from a contact to a hit.
class AttackStatus : public Component, public virtual IAttackStatus {
public:
    static void Describe(Type<AttackStatus>& type);

    void SetAttacker(Character* attacker) override;
    Character* GetAttacker() const { return m_attacker; }

    /// While set, these play in place of the status's own effects. Whoever sets one takes it back.
    CombatVisualEffect* OverrideCharacterHitEffect() const { return m_overrideCharacterHitEffect; }
    void SetOverrideCharacterHitEffect(CombatVisualEffect* effect);
    void SetOverrideGenericHitEffect(CombatVisualEffect* effect);

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// The hitbox's character, unless it is dead, the attacker, or one whom the attacker may not hurt.
    Character* FindDefender(const CharacterHitbox& hitbox) const;
    /// Applies the attacker's weapon damage and reports it.
    void DealStandardDamage(Character& defender, const AttackHitInfo& hit);
    /// Shows the number, gives the player its feedback and tells the defender's creature AI.
    void ReportDamage(Character& defender, DamageResult damage);
    /// When the attacker is the player: targets the defender, and shakes the camera on a critical hit.
    void GivePlayerFeedback(Character& defender, DamageResult damage);
    bool InvolvesPlayer(const Character& defender) const;
    /// Tells the hitbox, then the defender's object.
    static void AnnounceHit(CharacterHitbox& hitbox, Character& defender, const AttackHitInfo& hit);

    void PlayCharacterHitEffect(Vec3 position, Quat rotation);
    void PlayGenericHitEffect(Vec3 position, Quat rotation);

private:
    Ref<GameObject> m_characterHitEffectPrefab;
    Ref<GameObject> m_genericHitEffectPrefab;

    Ref<Character> m_attacker;
    Ref<CombatVisualEffect> m_characterHitEffect;
    Ref<CombatVisualEffect> m_genericHitEffect;
    Ref<CombatVisualEffect> m_overrideCharacterHitEffect;
    Ref<CombatVisualEffect> m_overrideGenericHitEffect;
};

}

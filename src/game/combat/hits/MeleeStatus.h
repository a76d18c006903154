#pragma once

#include "engine/math/Bounds.h"
#include "game/combat/hits/AttackStatus.h"

namespace Velmorian {

/// A trigger on a weapon or a limb that animation events arm for one swing. The first character that it may hurt takes
/// the hit and disarms it; scenery does not. Hits are placed at the child "impact_offset", if there is one.
class MeleeStatus : public AttackStatus {
public:
    virtual void OnEnableCollision() { SetArmed(true); }
    virtual void OnDisableCollision() { SetArmed(false); }
    bool IsArmed() const;

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

    /// Before the tests that may spare the character.
    virtual void OnTouched(const Character& /*character*/) {}
    virtual bool CanBeBlocked() const { return true; }
    virtual void DealDamage(Character& defender, const AttackHitInfo& hit) = 0;
    /// After the defender has been told of the hit.
    virtual void OnHitLanded(Character& /*defender*/) {}

private:
    void SetArmed(bool armed);
    void HitCharacter(CharacterHitbox& hitbox, const Bounds& body);
    GameObject& ImpactPoint() const { return m_impactOffset ? *m_impactOffset : Owner(); }

    Ref<Collider> m_collider;
    Ref<GameObject> m_impactOffset;
};

}

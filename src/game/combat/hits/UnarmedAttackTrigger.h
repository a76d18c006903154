/*
 * Joins the hit handling of MeleeStatus to the interface through which controllers and groups arm
 * a body part.
 */
#pragma once

#include "game/combat/hits/MeleeStatus.h"
#include "game/combat/hits/UnarmedAttackStatus.h"

namespace Velmorian {

/// The hits of a fist, a jaw or a claw.
class UnarmedAttackTrigger final : public MeleeStatus, public UnarmedAttackStatus {
public:
    static void Describe(Type<UnarmedAttackTrigger>& type);

    const std::string& ID() const override { return m_id; }
    void OnEnableCollision() override;
    // Overrides the method of both bases, so MeleeStatus::OnDisable and a controller reach the
    // same code.
    void OnDisableCollision() override;

private:
    void DealDamage(Character& defender, const AttackHitInfo& hit) override;

    std::string m_id;
    WiredEvent<> m_onAttackStart;
    WiredEvent<> m_onAttackEnd;
};

}

#pragma once

#include "game/combat/hits/UnarmedAttackStatus.h"

#include <vector>

namespace Velmorian {

/// Parts of the body that are armed together. Each strikes its own first victim.
class UnarmedAttackGroup : public Component, public UnarmedAttackStatus {
public:
    static void Describe(Type<UnarmedAttackGroup>& type);

    const std::vector<Ref<UnarmedAttackStatus>>& UnarmedAttackTriggers() const { return m_unarmedAttackTriggers; }

    const std::string& ID() const override { return m_id; }
    void SetAttacker(Character* attacker) override;
    void OnEnableCollision() override;
    void OnDisableCollision() override;

private:
    std::string m_id;
    std::vector<Ref<UnarmedAttackStatus>> m_unarmedAttackTriggers;
};

}

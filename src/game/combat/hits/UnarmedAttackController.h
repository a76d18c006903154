#pragma once

#include "game/combat/hits/UnarmedAttackStatus.h"

#include <vector>

namespace Velmorian {

/// On a creature's root: arms the part of the body that an animation event names.
class UnarmedAttackController final : public Component {
public:
    static void Describe(Type<UnarmedAttackController>& type);

    const std::vector<Ref<UnarmedAttackStatus>>& UnarmedAttackTriggers() const { return m_unarmedAttackTriggers; }
    /// A part made at run time, which an arm request by its id finds from now on.
    void AddUnarmedAttackTrigger(UnarmedAttackStatus* status) { m_unarmedAttackTriggers.emplace_back(status); }

    /// Leaves armed whatever was armed before.
    void OnMeleeAttackBegin(std::string_view meleeTrigger);
    /// Disarms the part named last.
    void OnMeleeAttackEnd();

private:
    void OnStart() override;

    std::vector<Ref<UnarmedAttackStatus>> m_unarmedAttackTriggers;
    Ref<UnarmedAttackStatus> m_activeTrigger;
};

}

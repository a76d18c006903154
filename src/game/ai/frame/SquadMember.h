#pragma once

#include "game/Common.h"

namespace Velmorian {

class SquadController;

/// Links a humanoid enemy or an aggressive creature to its squad. Without a squad it does nothing.
class SquadMember final : public Component {
public:
    /// Raised once: when the character's health runs out, or when it is destroyed before that.
    Event<SquadMember&> Dead;

    void SetSquadController(SquadController* squad);

    // From this member to the others.
    void RequestAssistance(GameObject* opponent);
    void Flee();

    // From the others to this member. Only creatures flee.
    void OnAssistanceRequested(GameObject* opponent);
    void OnFlee();

private:
    void OnCreate() override;
    void OnDestroy() override { ReportDeath(); }
    void ReportDeath();

    Ref<SquadController> m_squadController;
    bool m_hasReportedDeath = false;
};

}

#pragma once

#include <vector>

#include "game/Common.h"

namespace Velmorian {

class SquadMember;

/// Fighters that belong together: they share their leader's wander anchor, and while they have a leader they pass on
/// calls for help and flights.
class SquadController final : public Component {
public:
    static void Describe(Type<SquadController>& type);

    SquadMember* Leader() const { return m_squadLeader; }
    /// Tells every living member; the leader may be none.
    void AssignLeader(SquadMember* leader);
    /// A living member at random, or none.
    SquadMember* ChooseNewSquadLeader() const;
    /// Takes in a member made in play, as a spawner makes them; the first to join a squad without a leader leads it.
    void Join(SquadMember& member);

    // Both reach every living member but the sender.
    void OnAssistanceRequested(const SquadMember& sender, GameObject& opponent);
    void OnFlee(const SquadMember& sender);

private:
    void OnCreate() override;
    void OnStart() override;
    void InitializeWanderZone();
    void HandleSquadMemberDead(SquadMember& member);
    /// A copy, since the members answer a call by calling the squad in turn.
    std::vector<Ref<SquadMember>> ListenersOf(const SquadMember& sender) const;

    bool m_canAssignNewLeader = true;
    /// One of the members.
    Ref<SquadMember> m_squadLeader;
    std::vector<Ref<SquadMember>> m_squadMembers;
    /// Replaced by the leader's "wanderAnchor" at the start.
    Ref<GameObject> m_wanderZone;

    std::vector<Ref<SquadMember>> m_livingSquadMembers;
};

}

/*
 * Keeps the list of living squad members and writes the squad's facts into the working memory of
 * each one's rig. OnCreate registers the configured members, so that OnStart can read the leader's
 * anchor and hand it out with the leadership. Joins and the leader's death go through AssignLeader
 * again, which rewrites the keys for all who are alive. Calls for help and flights are passed to a
 * copy of that list.
 */
#include "game/ai/frame/SquadController.h"

#include "engine/ai/AIRig.h"
#include "game/ai/frame/AINames.h"
#include "game/ai/frame/SquadMember.h"

namespace Velmorian {

void SquadController::Describe(Type<SquadController>& type) {
    type.Field("canAssignNewLeader", &SquadController::m_canAssignNewLeader);
    type.Field("squadLeader", &SquadController::m_squadLeader);
    type.Field("squadMembers", &SquadController::m_squadMembers);
    type.Field("wanderZone", &SquadController::m_wanderZone);
}

// Empty slots are skipped. From here on the squad works with m_livingSquadMembers, and
// m_squadMembers stays as configured.
void SquadController::OnCreate() {
    for (SquadMember* member : m_squadMembers) {
        if (!member) continue;
        member->SetSquadController(this);
        member->Dead.Add(this, &SquadController::HandleSquadMemberDead);
        m_livingSquadMembers.emplace_back(member);
    }
}

void SquadController::OnStart() {
    // Must come before AssignLeader, which overwrites the anchor in every member's memory, the
    // leader's own included.
    InitializeWanderZone();
    AssignLeader(m_squadLeader);
}

void SquadController::InitializeWanderZone() {
    // Without a leader or a rig on it, the configured zone stays.
    if (const AIRig* agent = m_squadLeader ? m_squadLeader->GetComponentInChildren<AIRig>() : nullptr)
        m_wanderZone = agent->Memory().GetObject(AIKey::WANDER_ANCHOR);
}

// Writes all three keys for every living member, so a former leader loses its flag and a newcomer
// gets the anchor, even if the leader stays the same. Members without a rig are passed over.
void SquadController::AssignLeader(SquadMember* leader) {
    for (SquadMember* member : m_livingSquadMembers) {
        AIRig* agent = member ? member->GetComponentInChildren<AIRig>() : nullptr;
        if (!agent) continue;
        agent->Memory().Set(AIKey::WANDER_ANCHOR, m_wanderZone);
        // The leader itself gets no leader to follow. Without a leader this is null for everyone,
        // and the flag below is false for everyone.
        agent->Memory().Set(AIKey::SQUAD_LEADER, leader && member != leader ? &leader->Owner() : nullptr);
        agent->Memory().Set(AIKey::IS_SQUAD_LEADER, member == leader);
    }
    m_squadLeader = leader;
}

SquadMember* SquadController::ChooseNewSquadLeader() const {
    if (m_livingSquadMembers.empty()) return nullptr;
    // With three members the index must be 0, 1 or 2, so this relies on Range leaving out its
    // upper bound.
    return m_livingSquadMembers[Random::Range(0, static_cast<int>(m_livingSquadMembers.size()))];
}

// Registers the member as OnCreate does. It must not belong to the squad yet, or it would be
// listed twice.
void SquadController::Join(SquadMember& member) {
    member.SetSquadController(this);
    member.Dead.Add(this, &SquadController::HandleSquadMemberDead);
    m_livingSquadMembers.emplace_back(&member);
    // Only a squad without a zone takes over the newcomer's anchor; otherwise the newcomer is
    // given the squad's.
    if (!m_wanderZone)
        if (const AIRig* agent = member.GetComponentInChildren<AIRig>())
            m_wanderZone = agent->Memory().GetObject(AIKey::WANDER_ANCHOR);
    AssignLeader(m_squadLeader ? m_squadLeader.Get() : &member);
}

void SquadController::HandleSquadMemberDead(SquadMember& member) {
    // Done before a new leader is chosen, so that the dead member cannot be picked. References
    // that have become empty are dropped too.
    std::erase_if(m_livingSquadMembers, [&](const SquadMember* living) { return !living || living == &member; });
    // The death of an ordinary member changes no leadership. If no successor is allowed or nobody
    // is left, the squad has no leader and ListenersOf returns nobody.
    if (&member == m_squadLeader) AssignLeader(m_canAssignNewLeader ? ChooseNewSquadLeader() : nullptr);
}

std::vector<Ref<SquadMember>> SquadController::ListenersOf(const SquadMember& sender) const {
    if (!m_squadLeader) return {};
    std::vector<Ref<SquadMember>> listeners = m_livingSquadMembers;
    std::erase(listeners, &sender);
    return listeners;
}

void SquadController::OnAssistanceRequested(const SquadMember& sender, GameObject& opponent) {
    for (SquadMember* member : ListenersOf(sender))
        if (member) member->OnAssistanceRequested(&opponent);
}

void SquadController::OnFlee(const SquadMember& sender) {
    for (SquadMember* member : ListenersOf(sender))
        if (member) member->OnFlee();
}

}

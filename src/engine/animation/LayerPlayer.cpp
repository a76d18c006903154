/*
 * Advances one layer through its state graph, splitting a frame wherever a transition falls due.
 * Choose finds the next transition, Pass spends the time before it, and Take leaves the old state
 * and enters the new one. All of them work on the list of visits, whose last entry is the playing
 * state, and Fade shares out the pose among them. Behaviours and clip events are called along the
 * way, so the visits must be in order before each call.
 */
#include "engine/animation/LayerPlayer.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"

namespace Engine {

namespace {

/// When transitions come faster than they fade, the oldest state is dropped.
constexpr std::size_t MAX_VISITS = 4;
/// Bounds the work of a frame so long that it outlasts several states.
constexpr int MAX_TRANSITIONS_PER_FRAME = 4;

/// A callback may have deactivated or destroyed the animator's object; nothing more is then said.
bool IsListening(const Animator& animator) {
    return animator.IsAlive() && animator.Owner().IsActive();
}

}

LayerPlayer::LayerPlayer(Animator& animator, AnimatorParameters& parameters, const StateGraph& graph, int layer)
    : m_animator(animator), m_parameters(parameters), m_graph(graph), m_layer(layer) {
    m_visits.reserve(MAX_VISITS);
    // The copies lie in node order because BehavioursOf cuts each node's share out of this one
    // list by its firstBehaviour.
    for (const StateNode& node : graph.nodes)
        for (const auto& behaviour : node.behaviours) m_behaviours.push_back(Clone(*behaviour));
    m_updatesUnheard.resize(graph.nodes.size());
}

void LayerPlayer::Play(int node, float normalizedTime) {
    Transition cut;
    cut.target = node;
    // With no blend time, Take drops all earlier visits.
    cut.blendSeconds = 0.0f;
    cut.offset = normalizedTime;
    Take(cut);
}

void LayerPlayer::Advance(float deltaTime) {
    m_rootMotion = {};
    if (m_visits.empty()) Play(0, 0.0f);
    if (deltaTime <= 0.0f) return;

    // A state ends at its exact moment and the next gets the rest of the frame, so timing holds at any frame rate.
    float remaining = deltaTime;
    // Only the first round may take a transition without delay, so a chain of open transitions
    // moves one state per frame. In a frame of 0.1 seconds, a state that ends after 0.03 leaves
    // 0.07 to the next.
    for (int taken = 0; taken < MAX_TRANSITIONS_PER_FRAME; ++taken) {
        const Choice choice = Choose(remaining, taken == 0);
        if (!choice.transition) break;
        // Triggers are spent before any callback runs, so one that a callback sets again is kept
        // for a later choice.
        UseTriggers(*choice.transition);
        if (choice.delay > 0.0f) Pass(choice.delay);
        remaining -= choice.delay;
        if (choice.transition->conditions.empty()) SendOwedEvents();
        Take(*choice.transition);
    }
    Pass(remaining);
    NotifyUpdate();
}

AnimatorStateInfo LayerPlayer::InfoOf(const Visit& visit) const {
    const StateNode& node = m_graph.nodes[visit.state];
    return {node.fullPath, node.tag, visit.time, m_layer};
}

LayerPlayer::Choice LayerPlayer::Choose(float withinSeconds, bool mayBeImmediate) const {
    const Visit& visit = m_visits.back();
    const float rate = RateOf(visit);
    Choice best;
    for (const Transition& transition : m_graph.nodes[visit.state].transitions) {
        // Visit times are normalised but the frame is in seconds, and the rate converts them. From
        // 0.8 to an opening at 0.9, a rate of 0.5 gives a delay of 0.2 seconds. A rate of 0 cannot
        // reach the division, as any distance ahead is then too far.
        const float ahead = transition.opens - visit.time;
        if (ahead > rate * withinSeconds || visit.time >= transition.closes) continue;
        const float delay = ahead > 0.0f ? std::min(ahead / rate, withinSeconds) : 0.0f;
        // On equal delays the transition listed first wins.
        if ((delay == 0.0f && !mayBeImmediate) || (best.transition && delay >= best.delay)) continue;
        if (Holds(transition)) best = {&transition, delay};
    }
    return best;
}

bool LayerPlayer::Holds(const Transition& transition) const {
    for (const Condition& condition : transition.conditions)
        if (!condition.HoldsFor(m_parameters.GetForLayer(condition.slot, m_layer))) return false;
    // A flag that stays set must not restart its own state in every frame.
    return !transition.reenters || transition.opens > 0.0f ||
           std::ranges::any_of(transition.conditions, [this](const Condition& condition) {
               // The condition must fail at 0, which means that it waits for the trigger to be
               // set.
               return m_parameters.IsTrigger(condition.slot) && !condition.HoldsFor(0.0f);
           });
}

void LayerPlayer::UseTriggers(const Transition& transition) {
    for (const Condition& condition : transition.conditions) m_parameters.UseTrigger(condition.slot, m_layer);
}

void LayerPlayer::Take(const Transition& transition) {
    // The exit calls come first, while the last visit is still the state being left, since
    // NotifyState reports on the last visit.
    const int sharedMachine = m_visits.empty() ? -1 : Leave(transition.target);
    Visit visit;
    visit.state = EnterMachines(sharedMachine, transition.target);
    visit.time = transition.offset;
    // A step of 0 seconds fills the mix at once, so that its rate and clips can be read before any
    // time passes.
    visit.mix.Update(m_graph.nodes[visit.state].motion, m_parameters, 0.0f);

    if (transition.blendSeconds > 0.0f) {
        visit.fade = visit.weight = 0.0f;
        visit.fadeRate = 1.0f / transition.blendSeconds;
    } else {
        m_visits.clear();
    }
    // The next oldest visit then becomes the base, which Fade counts as fully faded in.
    if (m_visits.size() == MAX_VISITS) m_visits.erase(m_visits.begin());
    m_visits.push_back(visit);
    NotifyState(visit.state, &StateBehaviour::OnStateEnter);
}

int LayerPlayer::Leave(int target) {
    const int state = m_visits.back().state;
    NotifyState(state, &StateBehaviour::OnStateExit);
    // Climbs outward until a machine holds the target. A machine that is itself the target is left
    // as well, so that it is entered afresh.
    int machine = m_graph.nodes[state].parent;
    for (; machine >= 0 && (machine == target || !m_graph.Contains(machine, target));
         machine = m_graph.nodes[machine].parent)
        Notify(machine, [this](StateBehaviour& behaviour) { behaviour.OnStateMachineExit(m_animator); });
    return machine;
}

int LayerPlayer::EnterMachines(int from, int target) {
    // Relies on machines lying before their contents. With machine 0, state 1, machine 2 and state
    // 3 inside it, going from -1 to 3 enters 0, skips 1, enters 2 and gives 3.
    for (int node = from + 1;; ++node) {
        if (!m_graph.Contains(node, target)) continue;
        if (!m_graph.nodes[node].isMachine) return node;
        Notify(node, [this](StateBehaviour& behaviour) { behaviour.OnStateMachineEnter(m_animator); });
        if (node == target) target = ChooseEntry(node);
    }
}

// The first entry whose conditions hold wins and spends its triggers; otherwise the node right
// after the machine is used.
int LayerPlayer::ChooseEntry(int machine) {
    for (const Transition& entry : m_graph.nodes[machine].transitions) {
        if (!Holds(entry)) continue;
        UseTriggers(entry);
        return entry.target;
    }
    return machine + 1;
}

float LayerPlayer::RateOf(const Visit& visit) const {
    const StateNode& node = m_graph.nodes[visit.state];
    const float factor = node.speedSlot < 0 ? 1.0f : m_parameters.Get(node.speedSlot);
    // Held at 0 or above, so time does not run backwards and SendEvents gets its moments in order.
    return std::max(0.0f, visit.mix.Rate() * node.speed * factor);
}

void LayerPlayer::Pass(float seconds) {
    // The mixes of the states that fade out stay as they were: the parameters now speak of the new one.
    Visit& playing = m_visits.back();
    playing.mix.Update(m_graph.nodes[playing.state].motion, m_parameters, seconds);
    const float start = playing.time;

    // Root motion is weighed in the middle of the step, so that a fade covers the same ground at any frame rate.
    Fade(0.5f * seconds);
    RootStep step;
    for (Visit& visit : m_visits) {
        // States that are fading out keep moving through their clips, each at the rate of its own
        // mix.
        const float from = std::exchange(visit.time, visit.time + RateOf(visit) * seconds);
        for (const ClipMix::Part& part : visit.mix) {
            if (!part.motion->clip->HasRootMotion()) continue;
            const RootStep moved = part.motion->clip->RootMotion(from, visit.time);
            step.position += moved.position * (visit.weight * part.weight);
            step.yaw += moved.yaw * (visit.weight * part.weight);
        }
    }
    // A frame may pass in several pieces, so each step is chained onto those before it.
    m_rootMotion = m_rootMotion.Then(step);
    Fade(0.5f * seconds);

    SendEvents(start, m_visits.back().time);
}

void LayerPlayer::Fade(float seconds) {
    // Each visit, newest first, takes its share of what the newer ones left, and the oldest takes
    // the rest. Three visits with the newer two half faded in weigh 0.25, 0.25 and 0.5, oldest
    // first.
    float uncovered = 1.0f;
    for (auto visit = m_visits.end() - 1;; --visit) {
        visit->fade = visit == m_visits.begin() ? 1.0f : std::min(1.0f, visit->fade + visit->fadeRate * seconds);
        visit->weight = uncovered * glm::smoothstep(0.0f, 1.0f, visit->fade);
        uncovered -= visit->weight;
        // A visit that has fully faded in hides everything before it. The oldest always counts as
        // such, which also ends the loop.
        if (visit->fade < 1.0f) continue;
        m_visits.erase(m_visits.begin(), visit);
        return;
    }
}

void LayerPlayer::SendEvents(float from, float to) {
    const AnimationClip* clip = m_visits.back().mix.Heaviest();
    const bool includesStart = std::exchange(m_visits.back().isNew, false);
    if (!clip || clip->Events().empty()) return;
    // The start is left out and the end included, so an event on the border of two steps is sent
    // once. For a looping clip, going from 0.9 to 1.3 sends an event at 0.25 in pass 1, as 1.25.
    const float lastPass = clip->Loops() ? std::floor(to) : 0.0f;
    for (float pass = clip->Loops() ? std::floor(from) : 0.0f; pass <= lastPass; ++pass) {
        for (const AnimationClip::Event& event : clip->Events()) {
            const float time = pass + event.time / clip->Length();
            const bool isDue = (time > from || (includesStart && time == from)) && time <= to;
            if (isDue && IsListening(m_animator)) m_animator.Owner().SendMessage(event.name, event.argument);
        }
    }
}

void LayerPlayer::SendOwedEvents() {
    // A state that ends by itself may be left before its clip is over. One that does not loop
    // still sends its events up to 1, while a loop sends at most those at its very start.
    const Visit& visit = m_visits.back();
    const AnimationClip* clip = visit.mix.Heaviest();
    if (clip) SendEvents(visit.time, clip->Loops() ? visit.time : 1.0f);
}

std::span<const std::unique_ptr<StateBehaviour>> LayerPlayer::BehavioursOf(int node) const {
    const StateNode& owner = m_graph.nodes[node];
    return std::span(m_behaviours).subspan(owner.firstBehaviour, owner.behaviours.size());
}

template <class Call>
void LayerPlayer::Notify(int node, Call call) {
    for (const auto& behaviour : BehavioursOf(node))
        if (IsListening(m_animator)) Guarded(&m_animator, [&] { call(*behaviour); });
}

void LayerPlayer::NotifyState(int node, StateCallback callback) {
    if (!m_graph.nodes[node].isHeard) return;
    // The parent goes first, so the outermost machine hears of the state before the state's own
    // behaviours.
    if (const int parent = m_graph.nodes[node].parent; parent >= 0) NotifyState(parent, callback);
    Notify(node, [&](StateBehaviour& behaviour) { (behaviour.*callback)(m_animator, InfoOf(m_visits.back())); });
}

void LayerPlayer::NotifyUpdate() {
    const int state = m_visits.back().state;
    if (m_updatesUnheard[state]) return;
    NotifyState(state, &StateBehaviour::OnStateUpdate);
    // A single behaviour that wants updates keeps the calls coming for the whole chain.
    bool isUnheard = true;
    for (int node = state; node >= 0; node = m_graph.nodes[node].parent)
        for (const auto& behaviour : BehavioursOf(node)) isUnheard &= behaviour->m_ignoresUpdates;
    m_updatesUnheard[state] = isUnheard;
}

}

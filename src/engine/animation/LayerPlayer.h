#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateGraph.h"

namespace Engine {

class AnimatorParameters;

/// Runs one layer's state machine for one animator: takes transitions, calls behaviours and sends clip events.
class LayerPlayer {
public:
    /// One visit of a state.
    struct Visit {
        int state = 0;
        float time = 0.0f;  ///< Normalised.
        /// How far it has faded in over the visits before it, 0..1, and how fast.
        float fade = 1.0f;
        float fadeRate = 0.0f;
        /// Its share of the layer's pose.
        float weight = 1.0f;
        /// No time has passed yet, so events at its very start are still due.
        bool isNew = true;
        ClipMix mix;
    };

    LayerPlayer(Animator& animator, AnimatorParameters& parameters, const StateGraph& graph, int layer);
    LayerPlayer(LayerPlayer&&) = default;

    /// Cuts to a node of the graph.
    void Play(int node, float normalizedTime);
    /// Enters the default state first if nothing plays yet. With no time to pass it does nothing else.
    void Advance(float deltaTime);

    /// The last is the state that plays; those before it are fading out.
    std::span<const Visit> Visits() const { return m_visits; }
    AnimatorStateInfo InfoOf(const Visit& visit) const;
    /// Of the last Advance.
    const RootStep& RootMotion() const { return m_rootMotion; }

private:
    struct Choice {
        const Transition* transition = nullptr;
        float delay = 0.0f;
    };

    Choice Choose(float withinSeconds, bool mayBeImmediate) const;
    bool Holds(const Transition& transition) const;
    void UseTriggers(const Transition& transition);
    void Take(const Transition& transition);
    /// Gives the innermost machine that was not left, or -1.
    int Leave(int target);
    /// Enters the machines below `from` on the way to the target and on to a state, which it gives.
    int EnterMachines(int from, int target);
    int ChooseEntry(int machine);

    float RateOf(const Visit& visit) const;
    void Pass(float seconds);
    void Fade(float seconds);
    void SendEvents(float from, float to);
    void SendOwedEvents();

    std::span<const std::unique_ptr<StateBehaviour>> BehavioursOf(int node) const;
    template <class Call>
    void Notify(int node, Call call);
    using StateCallback = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&);
    void NotifyState(int node, StateCallback callback);
    void NotifyUpdate();

    // What every frame's advance reads first; the behaviours only on a change of state.
    Animator& m_animator;
    AnimatorParameters& m_parameters;
    const StateGraph& m_graph;
    int m_layer;
    std::vector<Visit> m_visits;
    RootStep m_rootMotion;
    /// By node: whether the state's behaviours, and those of the machines around it, have all shown that they leave
    /// OnStateUpdate alone.
    std::vector<bool> m_updatesUnheard;
    /// This animator's copies, in the order of their nodes.
    std::vector<std::unique_ptr<StateBehaviour>> m_behaviours;
};

}

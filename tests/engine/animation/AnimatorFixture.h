#pragma once

#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace AnimatorTesting {

using namespace Engine;

/// Notes the clip event "Note" and what Probes report, in order.
class Listener final : public Component {
public:
    static void Describe(Type<Listener>& type) {
        type.Message("Note", &Listener::Note);
        type.Message("Vanish", &Listener::Vanish);
    }

    std::vector<std::string> notes;

private:
    void Note(const std::string& text) { notes.push_back(text); }
    void Vanish() { Owner().SetActive(false); }
};

/// Notes "+label" and "-label" for a state, and "+label[]" and "-label[]" for its machine.
class Probe final : public StateBehaviour {
public:
    static void Describe(Type<Probe>& type) {
        type.Field("label", &Probe::m_label);
        type.Field("branch", &Probe::m_branch);
    }

    void OnStateMachineEnter(Animator& animator) override {
        animator.SetInteger("Branch", m_branch);
        animator.SendMessage("Note", "+" + m_label + "[]");
    }
    void OnStateMachineExit(Animator& animator) override { animator.SendMessage("Note", "-" + m_label + "[]"); }
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        animator.SendMessage("Note", "+" + m_label);
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override {
        animator.SendMessage("Note", "-" + m_label);
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo&) override {
        animator.SetInteger(m_label, ++m_updates);
    }

private:
    std::string m_label;
    int m_branch = 0;
    int m_updates = 0;
};

/// Takes no calls at all.
class Quiet final : public StateBehaviour {
public:
    static void Describe(Type<Quiet>&) {}
};

class AnimatorFixture : public EngineTest {
protected:
    AnimatorFixture() { RegisterClasses<Listener, Probe, Quiet>(); }

    /// An object with a Listener, a child "Box" and an animator with these layers. In their Lua, `notes(length, {...})`
    /// is a clip of Note events, and `at(x)` one that holds the box there.
    Animator& Make(const std::string& layers, const std::string& more = "", const std::string& parameters = "") {
        return *Spawn(R"(
            local A = require "lib/animator"
            local function notes(length, list, loop)
              local events = map(list, function(note) return { note[1], "Note", note[2] } end)
              return AnimationClip { length = length, loop = loop, events = events }
            end
            local function at(x, curves)
              return AnimationClip { tracks = { { path = "Box", property = "position", keys = { { 0, x, 0, 0 } } } },
                                     curves = curves }
            end
            return object "Actor" { Listener {}, object "Box" {}, Animator { controller = AnimatorController {
              parameters = { )" +
                      parameters + " }, layers = { " + layers + " } } }, " + more + " }")
                    .GetComponent<Animator>();
    }

    /// Those since the last call.
    static std::vector<std::string> Notes(const Animator& animator) {
        return std::exchange(animator.GetComponent<Listener>()->notes, {});
    }
    static float BoxX(const Animator& animator) { return animator.Owner().Find("Box")->LocalPosition().x; }
    static std::string Playing(const Animator& animator, int layer = 0) {
        return (animator.IsInTransition(layer) ? animator.NextState(layer) : animator.CurrentState(layer))
            .fullPath.String();
    }
};

}

#pragma once

#include <vector>

#include "engine/base/Name.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "engine/object/Value.h"

namespace Engine {

class Collider;
class GameObject;
class Lifecycle;
struct Collision;
struct MoverHit;

/// One aspect of a game object. A subclass overrides the steps that it needs and pays for no others.
///
/// A constructor only sets defaults: templates are constructed too, but never take a step.
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    GameObject& Owner() const { return *m_owner; }
    std::string ToString() const override;

    /// A disabled component takes no frame steps; it still gets messages, events and contacts, and its routines run.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Between the enable step and the disable step.
    bool IsActiveAndEnabled() const { return m_live; }

    /// Runs the routine to its first wait. It ends when this component is destroyed or its object becomes inactive,
    /// and never begins on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    /// The same, but only suspended while the object is inactive.
    RoutineHandle StartLastingRoutine(Routine routine);
    void StopAllRoutines();

    /// Sends a message to this component alone after scaled seconds, even if it is inactive by then.
    void Invoke(Name message, float delay);
    void InvokeRepeating(Name message, float firstDelay, float interval);
    /// With no name, cancels all.
    void CancelInvoke(Name message = {});

    /// Calls this component's handler of the message; false when it has none.
    bool Receive(Name message, const Value& argument = {});

    // Short for the same calls on Owner(); defined in GameObject.h.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren() const;
    template <class T>
    T* GetComponentInParent() const;
    void SendMessage(Name message, const Value& argument = {}) const;

    // Contacts, delivered by the physics service.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    /// Left alone, it spares the mover from reporting to this component again.
    virtual void OnMoverHit(const MoverHit& hit);

protected:
    /// Asks for OnPoseChanged from now on.
    void WatchPose();

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Detail::Fiber;

    /// The creation step: once, when the object is first active, with all authored values in place. Runs when disabled
    /// too.
    virtual void OnCreate() {}
    /// After creation, and whenever the component becomes active and enabled again.
    virtual void OnEnable() {}
    /// Once, after all creation steps and before the first update.
    virtual void OnStart() {}
    // Left alone, these three take the component off their phase's list.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    /// Pairs with OnEnable, so it precedes OnDestroy.
    virtual void OnDisable() {}
    /// Only after OnCreate. References to the things destroyed along with it still resolve.
    virtual void OnDestroy() {}
    /// The world pose has changed since it was last read. Only take note: it is called in the midst of the change.
    virtual void OnPoseChanged() {}
    /// The object, or one of its ancestors, has a new parent.
    virtual void OnParentChanged() {}
    /// The object's layer has changed.
    virtual void OnLayerChanged() {}

    static constexpr int STEP_LISTS = 3;

    // The walk of a step list reads whether a component has started right before it reads the virtual table: the flag
    // takes the padding after Object's fields, beside the table's pointer.
    bool m_started = false;
    bool m_enabled = true;
    bool m_created = false;
    bool m_live = false;
    GameObject* m_owner = nullptr;
    int m_listIndex[STEP_LISTS] = {-1, -1, -1};
    /// A routine ends when its count moves on from the value that it started under.
    unsigned m_routineEpoch = 0;
    unsigned m_lastingRoutineEpoch = 0;
    std::uint8_t m_idleSteps = 0;
    bool m_destroying = false;
    bool m_watchesPose = false;
    bool m_ignoresMoverHits = false;
};

}

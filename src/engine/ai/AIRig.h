#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/ai/AIMotor.h"
#include "engine/ai/Kinematic.h"
#include "engine/ai/WorkingMemory.h"

namespace Engine {

class AIAnimator;
class BehaviourNode;
class BehaviourTree;
class Navigator;
class Sensor;

/// An agent: the mind of one character, on a child of its body.
///
/// Each update it loads the motor, runs the modules and the tree, and applies the motor; also for corpses and while the
/// game is paused. Disabled or inactive it does nothing, and it resumes where it was. While its tree dozes, it thinks
/// less often: in the updates between, the modules and the tree rest and the motor holds the body still.
class AIRig final : public Component {
public:
    static void Describe(Type<AIRig>& type);

    AIRig();
    ~AIRig() override;

    /// The object that it drives: its parent unless another is authored, or its own object when that is a root.
    GameObject& Body() const;
    /// May be written at any time; the authored initial values never replace what is there.
    WorkingMemory& Memory() { return m_workingMemory; }
    const WorkingMemory& Memory() const { return m_workingMemory; }
    /// The length of this tick; 0 while the game is paused.
    float DeltaTime() const { return m_deltaTime; }

    /// The first module of that class or a subclass, or none.
    template <class T>
    T* FindModule() const {
        for (const auto& module : m_modules)
            if (T* match = dynamic_cast<T*>(module.get())) return match;
        return nullptr;
    }
    const std::vector<std::unique_ptr<AIModule>>& Modules() const { return m_modules; }
    Sensor* FindSensor(Name name) const;
    /// None for an agent that never moves.
    AIMotor* Motor() const { return m_motor.get(); }
    AIAnimator* GetAnimator() const { return m_animator.get(); }
    Navigator& GetNavigator() const { return *m_navigator; }
    Kinematic& GetKinematic() { return m_kinematic; }

    /// Thinks no more than once in so many seconds of game time from the next thought on; 0 for every update.
    void SetThinkInterval(float seconds) { m_thinkInterval = seconds; }

    /// Whether a mesh with the navigator's tags holds the point, within the motor's height offset.
    bool IsOnNavigationMesh(Vec3 point) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void LoadInitialMemory();
    /// Throws a ContentError for a key of authored memory that nothing reads.
    void CheckInitialMemory() const;
    void Initialize(AIElement* element);

    // What every tick reads comes first, to share as few cache lines as it can: the update's fields, then working
    // memory, which the modules and the tree read all through the tick, then the late update's list.
    float m_deltaTime = 0.0f;
    float m_thinkInterval = 0.0f;
    float m_nextThought = 0.0f;
    Ref<GameObject> m_body;
    std::unique_ptr<AIMotor> m_motor;
    std::unique_ptr<AIAnimator> m_animator;
    std::unique_ptr<BehaviourNode> m_root;
    std::vector<std::unique_ptr<AIModule>> m_modules;
    WorkingMemory m_workingMemory;
    /// The modules that take the after-tick step, so that the late update reads no other.
    std::vector<AIModule*> m_afterTickModules;

    Ref<BehaviourTree> m_tree;
    std::map<Name, MemoryValue> m_memory;
    /// Initial memory too, kept apart so that its references follow a copy.
    std::map<Name, Ref<GameObject>> m_memoryObjects;
    std::vector<std::unique_ptr<Sensor>> m_sensors;
    std::unique_ptr<Navigator> m_navigator;
    Kinematic m_kinematic;
};

}

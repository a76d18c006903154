#pragma once

#include "engine/math/Math.h"
#include "engine/object/Object.h"

namespace Engine {

class AIRig;
class GameObject;
class WorkingMemory;

/// A part of an agent, owned by its rig. It can reach the rig from OnInitialize on.
class AIElement : public Object {
public:
    bool IsInitialized() const { return m_rig != nullptr; }
    AIRig& Rig() const { return *m_rig; }
    GameObject& Body() const;
    WorkingMemory& Memory() const;

protected:
    /// Once, at the rig's creation, with the initial memory in place. A spawner has not placed the body yet.
    virtual void OnInitialize() {}
    /// Moves the world positions that it keeps with the world's origin.
    virtual void FollowShift(Vec3 /*offset*/) {}

private:
    friend class AIRig;

    AIRig* m_rig = nullptr;
};

/// Game code that runs inside an agent's tick, mostly to publish the character's situation in working memory.
class AIModule : public AIElement {
protected:
    friend class AIRig;

    /// Before the tree, in the order of the rig's list.
    virtual void OnBeforeTick() {}
    /// In the late update. Left alone, it takes the module off the rig's list for this step, which few modules take.
    virtual void OnAfterTick();
    /// With the rig. The body's other components may have had their own destroy step already.
    virtual void OnDestroy() {}

private:
    bool m_takesAfterTick = true;
};

}

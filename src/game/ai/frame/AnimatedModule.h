#pragma once

#include "engine/ai/AIElement.h"
#include "engine/ai/WorkingMemory.h"
#include "game/Common.h"

namespace Engine {
class Animator;
}

namespace Velmorian {

/// Follows an animator that is replaced when an avatar is built at run time.
class IRequireRuntimeAnimator {
public:
    virtual void SetAnimator(Animator* animator) = 0;

protected:
    ~IRequireRuntimeAnimator() = default;
};

/// A module that works with the body's animator, which is missing while an avatar is being built.
class AnimatedModule : public AIModule, public IRequireRuntimeAnimator {
public:
    void SetAnimator(Animator* animator) override;

protected:
    void OnInitialize() override;

    /// False without an animator.
    bool AnimatorFlag(Name parameter) const;
    void MirrorAnimatorFlag(Name parameter, MemoryKey key) const;

    Ref<Animator> m_animator;
};

}

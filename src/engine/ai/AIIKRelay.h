#pragma once

#include "engine/ai/AIAnimator.h"
#include "engine/animation/Animator.h"

namespace Engine {

/// On an agent's body: passes the IK pass of the animator on or below it to the agent.
class AIIKRelay final : public Component, public IAnimatorIKHandler {
public:
    void SetReceiver(AIAnimator& receiver) { m_receiver = receiver; }

    void OnAnimatorIK(int layer) override {
        if (m_receiver) m_receiver->UpdateIK(layer);
    }

private:
    Ref<AIAnimator> m_receiver;
};

}

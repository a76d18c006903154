#include "engine/animation/IKSolver.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"

namespace Engine {

void IKSolver::OnEnable() {
    AnimationSystem::Get().Add(*this);
}

void IKSolver::OnDisable() {
    AnimationSystem::Get().Remove(*this);
}

void IKSolver::Run() {
    if (!m_animator) {
        m_animator = GetComponentInChildren<Animator>();
        if (!m_animator) return;
        FindBones(m_animator->Owner());
    }
    // On bones that were not written anew, each frame's bend would add to the last.
    if (m_animator->HasFreshPose()) Solve(m_animator->Owner());
}

}

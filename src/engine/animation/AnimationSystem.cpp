#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace Engine {

namespace {

template <class T>
void ForEach(const std::vector<T*>& list, void (T::*step)()) {
    // By index, as the step may add to the list.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Runtime::RunPendingStarts();
        if (T* member = list[i]) Guarded(member, [&] { (member->*step)(); });
    }
}

}

void AnimationSystem::Add(Animator& animator) {
    m_animators.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    std::ranges::replace(m_animators, &animator, nullptr);
}

void AnimationSystem::Add(IKSolver& solver) {
    m_solversByStage[static_cast<int>(solver.GetStage())].push_back(&solver);
}

void AnimationSystem::Remove(IKSolver& solver) {
    std::ranges::replace(m_solversByStage[static_cast<int>(solver.GetStage())], &solver, nullptr);
}

void AnimationSystem::Advance() {
    std::erase(m_animators, nullptr);
    ForEach(m_animators, &Animator::Advance);
}

void AnimationSystem::MoveBodies() {
    ForEach(m_animators, &Animator::MoveBody);
}

void AnimationSystem::WritePoses() {
    // The bones of a crowd lie far apart: while one figure's are written, those of the next are fetched.
    for (std::size_t i = 0; i < m_animators.size(); ++i) {
        Runtime::RunPendingStarts();
        if (i + 1 < m_animators.size() && m_animators[i + 1]) m_animators[i + 1]->PrefetchPose();
        if (Animator* animator = m_animators[i]) Guarded(animator, [&] { animator->WritePose(); });
    }
    for (auto& solvers : m_solversByStage) {
        std::erase(solvers, nullptr);
        ForEach(solvers, &IKSolver::Run);
    }
}

}

#pragma once

#include <array>
#include <vector>

#include "engine/animation/IKSolver.h"
#include "engine/object/Runtime.h"

namespace Engine {

class Animator;

/// Steps the enabled animators and solvers, each in the order in which they were enabled.
class AnimationSystem final : public Service<AnimationSystem> {
public:
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(IKSolver& solver);
    void Remove(IKSolver& solver);

    void Advance();
    void MoveBodies();
    void WritePoses();

private:
    // Callbacks may enable and disable at any time, so a removal leaves none in the list until the next frame.
    std::vector<Animator*> m_animators;
    std::array<std::vector<IKSolver*>, static_cast<int>(IKSolver::Stage::Count)> m_solversByStage;
};

}

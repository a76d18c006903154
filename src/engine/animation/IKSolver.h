#pragma once

#include "engine/math/Math.h"
#include "engine/object/Component.h"

namespace Engine {

class Animator;

/// Bends a figure's bones after its animator has written them, for as long as both are enabled. It may sit on the
/// animator's object or above it, and finds the bones by the names that all skeletons use.
class IKSolver : public Component {
public:
    /// Solvers run in this order. A mount's body moves its rider, so it comes before anybody's feet.
    enum class Stage { Body, Feet, Spine, Limbs, Count };

    Stage GetStage() const { return m_stage; }

protected:
    explicit IKSolver(Stage stage) : m_stage(stage) {}

private:
    friend class AnimationSystem;

    void OnEnable() final;
    void OnDisable() final;
    void Run();

    /// Before the first Solve, and again when the figure has a new animator.
    virtual void FindBones(GameObject& model) = 0;
    virtual void Solve(GameObject& model) = 0;

    Stage m_stage;
    Ref<Animator> m_animator;
};

}

#pragma once

#include <array>

#include "engine/animation/IKSolver.h"
#include "engine/object/Layer.h"

namespace Engine {

class BipedIK;
class CharacterMover;

/// Sets a person's feet on slopes and steps, and lowers the hips to suit. It works through the BipedIK beside it, and
/// lets go while the body's mover is off the ground.
class FootGrounder final : public IKSolver {
public:
    static void Describe(Type<FootGrounder>& type);

    FootGrounder() : IKSolver(Stage::Ground) {}

private:
    struct Foot {
        Ref<GameObject> bone;
        /// The ground below it, relative to the figure's origin; both follow the real ground smoothly.
        float height = 0.0f;
        Vec3 normal = UP;
    };

    void FindBones(GameObject& model) override;
    void Solve(GameObject& model) override;
    void FollowGround(Foot& foot, float floor) const;

    /// Scenery and ground, but no fighters.
    LayerMask m_layers = LayerMask::Of(0, 8);
    /// How far above or below the figure's origin a foot may stand.
    float m_maxStep = 0.35f;

    std::array<Foot, 2> m_feet;
    Ref<BipedIK> m_biped;
    Ref<CharacterMover> m_mover;
};

}

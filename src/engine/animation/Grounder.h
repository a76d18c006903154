#pragma once

#include "engine/animation/IKSolver.h"
#include "engine/object/Layer.h"

namespace Engine {

class CharacterMover;

/// A solver that fits a figure to uneven ground. It lets go while the body's mover is in the air.
class Grounder : public IKSolver {
public:
    static void Describe(Type<Grounder>& type);

protected:
    /// The ground below one point of the figure. It follows the real ground smoothly.
    struct Footing {
        float height = 0.0f;  ///< Above the figure's origin.
        Vec3 normal = UP;
    };

    Grounder(Stage stage, float maxStep, float followSeconds);

    void FindBones(GameObject& model) override;
    void Follow(Footing& footing, Vec3 point, const GameObject& model) const;

private:
    /// Scenery and ground, but no fighters.
    LayerMask m_layers = LayerMask::Of(0, 8);
    /// How far above or below the figure's origin a foot may stand.
    float m_maxStep;
    float m_followSeconds;

    Ref<CharacterMover> m_mover;
};

}

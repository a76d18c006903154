#pragma once

#include "engine/animation/Grounder.h"

namespace Engine {

/// Tips a four-legged body along the slope between its front and hind feet. A saddle stays level, and its rider
/// upright.
class QuadrupedGrounder final : public Grounder {
public:
    static void Describe(Type<QuadrupedGrounder>& type);

    QuadrupedGrounder();

private:
    void FindBones(GameObject& model) override;
    void Solve(GameObject& model) override;

    /// How far the feet stand ahead of and behind the origin, in the model's units.
    float m_reach = 0.55f;

    Ref<GameObject> m_body;
    Ref<GameObject> m_saddle;
    Footing m_front;
    Footing m_hind;
};

}

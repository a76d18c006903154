#pragma once

#include <array>

#include "engine/animation/Grounder.h"

namespace Engine {

class BipedIK;

/// Sets a person's feet on slopes and steps, and lowers the hips to suit. It works through the BipedIK beside it.
class FootGrounder final : public Grounder {
public:
    FootGrounder();

private:
    void FindBones(GameObject& model) override;
    void Solve(GameObject& model) override;

    std::array<Ref<GameObject>, 2> m_feet;
    std::array<Footing, 2> m_footings;
    float m_hipsHeight = 0.0f;
    Ref<BipedIK> m_biped;
};

}

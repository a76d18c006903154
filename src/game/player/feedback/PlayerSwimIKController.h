#pragma once

#include "game/Common.h"

namespace Engine {
class LookAtIK;
}

namespace Velmorian {

/// Lifts a swimmer's head with the look-at solver beside it, as far as the clips' curve "Swim_IKWeight" says.
class PlayerSwimIKController final : public Component {
public:
    static void Describe(Type<PlayerSwimIKController>& type);

    void Enable();
    /// The solver fades out, and is then switched off.
    void Disable() { m_isSwimming = false; }
    /// Deep under the surface the head follows the body.
    void SetSubmerged(bool submerged) { m_isSubmerged = submerged; }

private:
    void OnUpdate() override;

    float TargetWeight() const;

    float m_lookAtSmoothing = 0.0f;  // weight a second
    float m_clampIKWeight = 0.0f;
    Ref<LookAtIK> m_lookIK;  // none while at rest
    bool m_isSwimming = false;
    bool m_isSubmerged = false;
};

}

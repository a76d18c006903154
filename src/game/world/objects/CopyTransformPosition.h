#pragma once

#include "game/Common.h"

namespace Velmorian {

/// Keeps its object at the world position and rotation of a target, while it has one.
class CopyTransformPosition final : public Component {
public:
    static void Describe(Type<CopyTransformPosition>& type) { type.Field("target", &CopyTransformPosition::m_target); }

    GameObject* Target() const { return m_target; }
    void SetTarget(GameObject* target) { m_target = target; }

private:
    // Late, when root motion and bones have moved the target for this frame.
    void OnLateUpdate() override {
        if (m_target) Owner().SetPositionAndRotation(m_target->Position(), m_target->Rotation());
    }

    Ref<GameObject> m_target;
};

}

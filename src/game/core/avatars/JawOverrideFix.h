/*
 * Writes a fixed local position and rotation to one bone in each late update.
 */
#pragma once

#include "game/Common.h"

namespace Velmorian {

/// Holds the jaw in one pose, whatever the animation says.
class JawOverrideFix final : public Component {
public:
    static void Describe(Type<JawOverrideFix>& type) {
        type.Field("jawBone", &JawOverrideFix::m_jawBone);
        type.Field("localPosition", &JawOverrideFix::m_localPosition);
        type.Field("eulerAngles", &JawOverrideFix::m_eulerAngles);
    }

private:
    // Written anew each frame, because a single write would last just until the animation next
    // moves the bone.
    void OnLateUpdate() override {
        m_jawBone->SetLocalPosition(m_localPosition);
        m_jawBone->SetLocalRotation(Euler(m_eulerAngles));
    }

    Ref<GameObject> m_jawBone;
    Vec3 m_localPosition;
    Vec3 m_eulerAngles;
};

}

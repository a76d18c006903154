#pragma once

#include "game/Common.h"

namespace Velmorian {

/// A developer's free camera: while active it takes the look and movement axes from the hero and the follow camera.
class FlyCamera final : public Component {
public:
    static void Describe(Type<FlyCamera>& type);

    void Activate();
    /// Returns to where it took off.
    void Deactivate();

private:
    void OnUpdate() override;

    void SetActive(bool active);

    float m_flySpeed = 0.0f;
    Vec2 m_lookSensitivity{0.0f};
    Vec2 m_yLimits{0.0f};  // the lowest and highest angle above the horizon
    Vec3 m_startPosition{0.0f};
    float m_rotationY = 0.0f;
    bool m_isActive = false;
};

}

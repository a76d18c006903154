#pragma once

#include "game/Common.h"

namespace Engine {
class Text;
}

namespace Velmorian {

/// Shows the frame rate in the text of its object, which it places at an edge of its parent.
class FPSCounter final : public Component {
public:
    enum class FPSAlignment { TopLeft, TopRight, TopCenter, BottomLeft, BottomRight, BottomCenter };

    static void Describe(Type<FPSCounter>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    void UpdateAlignment();

    FPSAlignment m_alignment = FPSAlignment::TopRight;
    Vec2 m_alignmentPadding{15.0f};
    float m_updateInterval = 0.5f;
    bool m_showOnStart = true;

    Ref<Text> m_text;
    float m_accumulatedFPS = 0.0f;
    float m_timeLeft = 0.0f;
    int m_frames = 0;
};

}

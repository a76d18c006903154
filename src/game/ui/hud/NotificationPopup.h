#pragma once

#include "game/Common.h"

namespace Engine {
class Text;
}

namespace Velmorian {

/// One line that scales in, stays a while and scales out. It runs on game time, so it waits out a pause.
class NotificationPopup final : public Component {
public:
    enum class State { Opening, Open, Closing, Closed };

    static void Describe(Type<NotificationPopup>& type);

    /// Replaces the message that is showing, and opens anew.
    void PushNotification(std::string_view message);
    void Close();
    /// Without scaling out.
    void ForceClose();

private:
    void OnUpdate() override;
    /// True once both axes have arrived.
    bool ScaleTowards(float goal, Vec2 seconds);

    Ref<GameObject> m_root;
    Ref<GameObject> m_popup;
    Ref<Text> m_text;
    float m_showTime = 2.0f;  ///< From the push.
    Vec2 m_scaleUpTime{0.1f};
    Vec2 m_scaleDownTime{0.1f};

    bool m_canOpen = true;
    float m_openTime = 0.0f;
    State m_state = State::Closed;
};

}

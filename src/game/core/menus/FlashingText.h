#pragma once

#include "game/Common.h"

#include <optional>

namespace Engine {
class Text;
}

namespace Velmorian {

/// Blinks a text in game time.
class FlashingText final : public Component {
public:
    static void Describe(Type<FlashingText>& type);

private:
    void OnStart() override;
    Routine BlinkAsync(std::string shown, float pause);

    Ref<Text> m_textToUse;
    bool m_useThisText = false;      ///< Take the Text on this object.
    bool m_useThisTextText = false;  ///< Take the string that the Text holds at the start.
    std::string m_flashingString;
    float m_textPause = 0.5f;
};

}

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

    /// Starts one more blink beside those that run, always in this component's own text. What is not given, the string
    /// or a pause above 0, is the authored one; with neither nothing starts. A pause alone counts only with a `text`.
    void WriteText(const Text* text, std::optional<std::string> newTextToShow, float newTextPause);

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

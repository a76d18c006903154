/*
 * OnStart settles which Text and which string to use, then starts a routine that alternates
 * between that string and nothing. The routine ends once the Text is gone.
 */
#include "game/core/menus/FlashingText.h"

#include "engine/ui/Text.h"

namespace Velmorian {

void FlashingText::Describe(Type<FlashingText>& type) {
    type.Field("textToUse", &FlashingText::m_textToUse);
    type.Field("useThisText", &FlashingText::m_useThisText);
    type.Field("useThisTextText", &FlashingText::m_useThisTextText);
    type.Field("flashingString", &FlashingText::m_flashingString);
    type.Field("textPause", &FlashingText::m_textPause);
}

void FlashingText::OnStart() {
    // The Text must be found first, since the next line may read its string.
    if (m_useThisText) m_textToUse = GetComponent<Text>();
    if (m_useThisTextText) m_flashingString = m_textToUse->GetText();
    StartRoutine(BlinkAsync(m_flashingString, m_textPause));
}

// Both parameters are copies held by the routine, so later changes to the fields don't affect it.
Routine FlashingText::BlinkAsync(std::string shown, float pause) {
    for (bool visible = true; m_textToUse; visible = !visible) {
        m_textToUse->SetText(visible ? std::string_view(shown) : std::string_view());
        co_await NextFrame();
        co_await Seconds(pause);
    }
}

}

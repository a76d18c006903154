#pragma once

#include <string>

#include "engine/object/Component.h"

namespace Engine {

class RectTransform;

/// Keys on the screen that type into the focused field when the game is played by touch, for the screens that want
/// text (a save's name, a report) and a platform that shows no keyboard of its own. Its panel shows while a field has
/// the focus: at the foot of the screen, or at the top when the caret lies in the lower half, and on the other side
/// once the caret goes under it. Pressing its keys keeps the field's focus, and text typed on a real keyboard sends
/// them away for the run. A letter key's caption is its letter; Shift makes the next letter a capital.
class ScreenKeyboard final : public Component {
public:
    static void Describe(Type<ScreenKeyboard>& type);

    /// Types the text, or its capital after Shift.
    void Press(const std::string& text);
    void Backspace();
    void Return();
    void Shift();
    /// Ends the edit, as a press elsewhere would.
    void Done();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate() override;
    void ShowCapitals(bool capitals);

    Ref<RectTransform> m_panel;
    bool m_shifted = false;
    bool m_atTop = false;
    bool m_keyboardSeen = false;
};

}

#pragma once

#include <string>

#include "engine/ui/Control.h"

namespace Engine {

class Text;

/// A field to type into. While it has the focus, keys press no input actions; a press elsewhere, Escape, or Return in a
/// single-line field ends the edit. Its text component must not be rich, and slides within its parent to show the
/// caret.
class InputField : public Control {
public:
    static void Describe(Type<InputField>& type);

    /// "onValueChanged": at once on every real change, also from code and while hidden.
    WiredEvent<const std::string&> ValueChanged;
    /// "onEndEdit": whenever the field loses the focus.
    WiredEvent<const std::string&> EditEnded;
    /// "onSubmit": after EditEnded, when that came from Return.
    WiredEvent<const std::string&> Submitted;

    const std::string& GetText() const { return m_text; }
    /// Drops control characters and what exceeds the character limit; the caret goes to the end.
    void SetText(std::string_view text);

    bool IsFocused() const;
    /// Nothing while the field is inactive.
    void Focus();

    void OnPointerDown(const Pointer& pointer) override;

    // What the keys on the screen type, as the keyboard's would: text at the caret, Backspace and Return.
    void Enter(std::string_view text) { Replace(m_caretOffset, m_caretOffset, text); }
    void Backspace();
    void Return();
    /// Where typing goes on the screen: the caret's line, or the whole field without a caret.
    Rect CaretRect() const;

protected:
    /// Something else was pressed or focused.
    virtual void OnDeselect() { EndEdit(); }
    void OnEnable() override;
    void OnDisable() override { EndEdit(); }

private:
    friend class UISystem;

    void OnUpdate() override;
    void OnLateUpdate() override;

    void EndEdit();
    void HandleEditingKeys();
    /// Replaces the bytes from `begin` to `end`, and puts the caret behind the new ones.
    void Replace(std::size_t begin, std::size_t end, std::string_view text);
    void MoveCaret(std::size_t offset);
    void ShowText();
    void ShowCaret();

    std::string m_text;
    Ref<Text> m_textComponent;
    Ref<GameObject> m_placeholder;
    Ref<RectTransform> m_caret;  ///< A child of the text component.
    bool m_multiLine = false;
    int m_characterLimit = 0;  ///< 0 for none.
    bool m_focusOnEnable = false;

    std::size_t m_caretOffset = 0;
    float m_blinkStart = 0.0f;
    int m_frameFocused = 0;
};

}

/*
 * Edits a string at a caret kept as a byte offset, and shows it through a Text component. Typed
 * text, editing keys and SetText all go through Replace, which filters the input, moves the caret
 * and reports the change. The focus itself is held by UISystem, so IsFocused asks there. OnUpdate
 * applies the input, and OnLateUpdate then places the caret for the resulting text.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UISystem.h"

namespace Engine {
namespace {

constexpr float BLINK_SECONDS = 1.0f;
/// Keeps the caret off the edge of the field.
constexpr float CARET_MARGIN = 3.0f;

int CountCharacters(std::string_view text) {
    int count = 0;
    for (std::size_t offset = 0; offset < text.size(); offset = NextCharacter(text, offset)) ++count;
    return count;
}

// Without the cast, bytes from 0x80 up would be negative where char is signed, and the letters
// they belong to would be dropped as control characters.
bool IsControl(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

}

void InputField::Describe(Type<InputField>& type) {
    type.Base<Control>();
    type.Field("text", &InputField::m_text);
    type.Field("textComponent", &InputField::m_textComponent);
    type.Field("placeholder", &InputField::m_placeholder);
    type.Field("caret", &InputField::m_caret);
    type.Field("multiLine", &InputField::m_multiLine);
    type.Field("characterLimit", &InputField::m_characterLimit);
    type.Field("focusOnEnable", &InputField::m_focusOnEnable);
    type.Field("onValueChanged", &InputField::ValueChanged);
    type.Field("onEndEdit", &InputField::EditEnded);
    type.Field("onSubmit", &InputField::Submitted);
    type.Message("Focus", &InputField::Focus);
}

void InputField::SetText(std::string_view text) {
    Replace(0, m_text.size(), text);
}

bool InputField::IsFocused() const {
    return UISystem::Get().Focused() == this;
}

void InputField::Focus() {
    if (!IsActiveAndEnabled() || IsFocused()) return;
    // Has to come before SetFocused: a field that is deselected runs EndEdit, which sets the focus
    // to none.
    UISystem::Get().Deselect();
    UISystem::Get().SetFocused(this);
    m_frameFocused = Time::FrameCount();
    MoveCaret(m_text.size());
}

void InputField::OnPointerDown(const Pointer& pointer) {
    if (!AcceptsInput()) return;
    // Focus puts the caret at the end, so the pressed position is applied after it.
    Focus();
    const RectTransform::Placement text = m_textComponent->GetRect().Place();
    MoveCaret(m_textComponent->Typeset().OffsetAt(text.ToLocal(pointer.position) - text.rect.min));
}

void InputField::OnEnable() {
    ShowText();
    if (m_focusOnEnable) Focus();
}

void InputField::OnUpdate() {
    // The key that opened the field is not meant for it.
    if (!IsFocused() || m_frameFocused == Time::FrameCount()) return;
    if (!AcceptsInput() || Input::KeyPressed("Escape")) return EndEdit();

    // Text goes in before the keys are handled, and Return comes last, so a submit includes what
    // was typed in the same frame.
    if (!Input::TypedText().empty()) Enter(Input::TypedText());
    HandleEditingKeys();
    if (Input::KeyTyped("Return") || Input::KeyTyped("Keypad Enter")) Return();
}

void InputField::Backspace() {
    Replace(PreviousCharacter(m_text, m_caretOffset), m_caretOffset, "");
}

Rect InputField::CaretRect() const {
    return m_caret ? m_caret->ScreenRect() : GetRect().ScreenRect();
}

void InputField::Return() {
    if (m_multiLine) return Enter("\n");
    EndEdit();
    Submitted(m_text);
}

void InputField::OnLateUpdate() {
    if (!m_caret) return;
    // Shown for the first 0.6 of each second, counted from the last caret move, so the caret is
    // visible right after an edit.
    m_caret->Owner().SetActive(IsFocused() && Repeat(Time::UnscaledNow() - m_blinkStart, BLINK_SECONDS) < 0.6f);
    if (IsFocused()) ShowCaret();
}

void InputField::EndEdit() {
    if (!IsFocused()) return;
    // The focus is cleared before the event, so a further EndEdit from a handler stops at the
    // check above and the event is not sent twice.
    UISystem::Get().SetFocused(nullptr);
    EditEnded(m_text);
}

void InputField::HandleEditingKeys() {
    const std::size_t previous = PreviousCharacter(m_text, m_caretOffset);
    const std::size_t next = NextCharacter(m_text, m_caretOffset);
    if (Input::KeyTyped("Backspace"))
        Backspace();
    else if (Input::KeyTyped("Delete"))
        Replace(m_caretOffset, next, "");
    else if (Input::KeyTyped("Left"))
        MoveCaret(previous);
    else if (Input::KeyTyped("Right"))
        MoveCaret(next);
    else if (Input::KeyTyped("Home"))
        MoveCaret(0);
    else if (Input::KeyTyped("End"))
        MoveCaret(m_text.size());
}

// Both offsets must lie within the text, on character borders, with begin not past end. The limit
// counts characters, not bytes, after the replaced part is taken out: with a limit of 5, typing
// "xyz" behind "abcd" has room for one and gives "abcdx".
void InputField::Replace(std::size_t begin, std::size_t end, std::string_view text) {
    std::string result = m_text.substr(0, begin);
    const std::string tail = m_text.substr(end);
    int room =
        m_characterLimit > 0 ? m_characterLimit - CountCharacters(result + tail) : std::numeric_limits<int>::max();
    for (std::size_t offset = 0; offset < text.size() && room > 0; offset = NextCharacter(text, offset)) {
        // A dropped character uses up no room.
        if (IsControl(text[offset]) && !(m_multiLine && text[offset] == '\n')) continue;
        result += text.substr(offset, NextCharacter(text, offset) - offset);
        --room;
    }
    // Before the tail is added, the size of the result is just where the new text ends.
    MoveCaret(result.size());
    result += tail;

    if (result == m_text) return;
    m_text = result;
    ShowText();
    // Handlers get the local copy, which stays the same even if one of them calls SetText.
    ValueChanged(result);
}

void InputField::MoveCaret(std::size_t offset) {
    m_caretOffset = offset;
    m_blinkStart = Time::UnscaledNow();
}

// Puts the text back to its unshifted place; while the field is focused, ShowCaret slides it again
// as needed.
void InputField::ShowText() {
    m_textComponent->SetText(m_text);
    m_textComponent->GetRect().SetAnchoredPosition({});
    if (m_placeholder) m_placeholder->SetActive(m_text.empty());
}

void InputField::ShowCaret() {
    const TextLayout& layout = m_textComponent->Typeset();
    const Vec2 caret = layout.CaretPosition(m_caretOffset);
    m_caret->SetAnchoredPosition(caret);
    m_caret->SetSizeDelta({m_caret->SizeDelta().x, layout.LineHeight()});

    RectTransform& text = m_textComponent->GetRect();
    // Not below 0, which keeps the bounds of the clamp in order in a field smaller than one line.
    const Vec2 farthest = glm::max(text.Size() - Vec2(CARET_MARGIN, layout.LineHeight()), 0.0f);
    // Moves the text only as far as it takes to bring the caret inside. If the farthest x is 197
    // and the caret is at 250, a position of 0 becomes -53; a caret already in view leaves the
    // text where it is.
    text.SetAnchoredPosition(glm::clamp(text.AnchoredPosition(), -caret, farthest - caret));
}

}

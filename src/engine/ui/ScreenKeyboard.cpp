/*
 * Keeps one keyboard across scenes and passes its keys to the input field that has the focus. The
 * keys arrive as messages, and those that edit text look up the focused field anew at each press
 * and do nothing without one. OnLateUpdate decides every frame whether the panel shows and at
 * which edge of the screen.
 */
#include "engine/ui/ScreenKeyboard.h"

#include <cctype>

#include "engine/input/Input.h"
#include "engine/object/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace Engine {
namespace {

/// The first of the run; it stays across scenes, and any later one goes.
ScreenKeyboard* s_keyboard = nullptr;

InputField* Focused() {
    return UISystem::Get().Focused();
}

bool IsLetter(const std::string& text) {
    // A caption of several bytes, such as "OK", is no letter. The cast matters because isalpha is
    // undefined for negative values.
    return text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0]));
}

}

void ScreenKeyboard::Describe(Type<ScreenKeyboard>& type) {
    type.Field("panel", &ScreenKeyboard::m_panel);
    type.Message("Press", &ScreenKeyboard::Press);
    type.Message("Backspace", &ScreenKeyboard::Backspace);
    type.Message("Return", &ScreenKeyboard::Return);
    type.Message("Shift", &ScreenKeyboard::Shift);
    type.Message("Done", &ScreenKeyboard::Done);
}

void ScreenKeyboard::OnCreate() {
    if (s_keyboard) return Destroy(Owner());
    s_keyboard = this;
    Owner().KeepAcrossScenes();
}

void ScreenKeyboard::OnDestroy() {
    // A later keyboard that OnCreate destroys must not clear the pointer to the first.
    if (s_keyboard == this) s_keyboard = nullptr;
}

void ScreenKeyboard::Press(const std::string& text) {
    InputField* field = Focused();
    if (!field) return;
    // Shift lasts for one letter. Digits and longer texts go in unchanged and leave it on.
    if (!m_shifted || !IsLetter(text)) return field->Enter(text);
    field->Enter(std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])))));
    Shift();
}

void ScreenKeyboard::Backspace() {
    if (InputField* field = Focused()) field->Backspace();
}

void ScreenKeyboard::Return() {
    if (InputField* field = Focused()) field->Return();
}

void ScreenKeyboard::Shift() {
    m_shifted = !m_shifted;
    ShowCapitals(m_shifted);
}

void ScreenKeyboard::Done() {
    UISystem::Get().Deselect();
}

void ScreenKeyboard::ShowCapitals(bool capitals) {
    if (!m_panel) return;
    // Hidden captions are included because OnLateUpdate takes Shift back after it has hidden the
    // panel.
    for (Text* caption : m_panel->Owner().GetComponentsInChildren<Text>(Inactive::Include)) {
        std::string text = caption->GetText();
        if (!IsLetter(text)) continue;
        text[0] = static_cast<char>(capitals ? std::toupper(static_cast<unsigned char>(text[0]))
                                             : std::tolower(static_cast<unsigned char>(text[0])));
        caption->SetText(text);
    }
}

void ScreenKeyboard::OnLateUpdate() {
    if (!m_panel) return;
    // Text from a keyboard of the player's own sends these keys away for the run.
    m_keyboardSeen = m_keyboardSeen || !Input::TypedText().empty();
    const InputField* field = Runtime::Options().touch && !m_keyboardSeen ? Focused() : nullptr;
    GameObject& panel = m_panel->Owner();
    if (!field) {
        if (panel.IsActiveSelf()) panel.SetActive(false);
        // The next field starts with small letters.
        if (m_shifted) Shift();
        return;
    }
    // Where the caret can be seen: away from the half of the screen that it is in when the keys come up, and over to
    // the other side when the typing reaches them.
    const Rect caret = field->CaretRect();
    bool atTop = m_atTop;
    // On a screen 1080 high, a caret centred at 400 is below 540 and sends the keys to the top.
    // While they show, they change sides only when the panel overlaps the caret.
    if (!panel.IsActiveSelf())
        atTop = caret.Center().y < Screen::Height() * 0.5f;
    else if (!m_panel->ScreenRect().Intersection(caret).IsEmpty())
        atTop = !m_atTop;
    else
        return;
    m_atTop = atTop;
    // Anchors and pivot share the edge and the position is zero, so the panel lies flush with the
    // top or the foot of its parent. Its horizontal settings stay.
    const float edge = atTop ? 1.0f : 0.0f;
    m_panel->SetAnchors({m_panel->AnchorMin().x, edge}, {m_panel->AnchorMax().x, edge});
    m_panel->SetPivot({m_panel->Pivot().x, edge});
    m_panel->SetAnchoredPosition({});
    panel.SetActive(true);
    // Asked for here because SetAnchors does so only when the anchors change, and SetPivot not at
    // all.
    UISystem::RequestLayout();
}

}

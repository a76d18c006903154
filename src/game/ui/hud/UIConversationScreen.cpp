/*
 * Presents the dialogue system's lines and barks, and passes the player's answers back to it.
 * Dialogue events fill the panels, while OnUpdate frees the cursor for an open conversation and
 * times the bark. Choose and Continue change nothing on screen themselves; the panel waits for the
 * next event. m_freedCursor remembers that this screen unlocked the cursor, so that Hide knows
 * whether to lock it again.
 */
#include "game/ui/hud/UIConversationScreen.h"

#include "engine/dialogue/ActorName.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/time/TimeManager.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

void UIConversationScreen::Describe(Type<UIConversationScreen>& type) {
    type.Field("panel", &UIConversationScreen::m_panel);
    type.Field("speakerName", &UIConversationScreen::m_speakerName);
    type.Field("lineText", &UIConversationScreen::m_lineText);
    type.Field("answerButtons", &UIConversationScreen::m_answerButtons);
    type.Field("continueButton", &UIConversationScreen::m_continueButton);
    type.Field("barkPanel", &UIConversationScreen::m_barkPanel);
    type.Field("barkText", &UIConversationScreen::m_barkText);
    type.Field("barkTime", &UIConversationScreen::m_barkTime);
    type.Message("Choose", &UIConversationScreen::Choose);
    type.Message("Continue", &UIConversationScreen::Continue);
}

void UIConversationScreen::OnCreate() {
    Dialogue::LineShown().Add(this, &UIConversationScreen::Show);
    Dialogue::ConversationEnded().Add(this, &UIConversationScreen::Hide);
    Dialogue::BarkShown().Add(this, &UIConversationScreen::ShowBark);
    Hide();
    m_barkPanel->SetActive(false);
    // A conversation may have begun before the handlers were added; its current line is fetched
    // here. This has to follow Hide, which would close the panel again.
    if (const Dialogue::ConversationLine* line = Dialogue::CurrentLine()) Show(*line);
}

void UIConversationScreen::OnUpdate() {
    // The answers want the pointer, even when a line has given the hero back his HUD, which takes it.
    if (m_panel->IsActive() && Screen::IsCursorLocked()) {
        Screen::SetCursorLocked(false);
        m_freedCursor = true;
    }
    if (m_barkLeft <= 0) return;
    // Unscaled time lets a bark run out even while game time stands still.
    m_barkLeft -= TimeManager::UnscaledDeltaTime();
    if (m_barkLeft <= 0) m_barkPanel->SetActive(false);
}

void UIConversationScreen::Choose(int answer) {
    Dialogue::Choose(answer);
}

void UIConversationScreen::Continue() {
    Dialogue::Continue();
}

void UIConversationScreen::Show(const Dialogue::ConversationLine& line) {
    m_panel->SetActive(true);
    m_barkPanel->SetActive(false);
    m_speakerName->SetText(line.speaker);
    m_lineText->SetText(line.text);
    // Buttons are reused from line to line: with two answers and four buttons, the first two are
    // numbered 1 and 2 and the rest are hidden. Content needs at least as many buttons as a line
    // has answers.
    for (std::size_t i = 0; i < m_answerButtons.size(); ++i) {
        GameObject* button = m_answerButtons[i];
        button->SetActive(i < line.answers.size());
        if (i < line.answers.size())
            button->GetComponentInChildren<Text>()->SetText(fmt::format("{}. {}", i + 1, line.answers[i]));
    }
    // Continuing is offered just for lines without answers, so a question cannot be skipped with
    // this button.
    m_continueButton->SetActive(line.answers.empty());
}

void UIConversationScreen::Hide() {
    m_panel->SetActive(false);
    // Clears the flag as it reads it, so a second Hide leaves the cursor alone.
    if (!std::exchange(m_freedCursor, false)) return;
    const PlayerController* player = PlayerController::GetInstance();
    // The lock returns only if the player's UI is active; otherwise the cursor stays free.
    if (player && player->UI() && player->UI()->IsActive()) Screen::SetCursorLocked(true);
}

void UIConversationScreen::ShowBark(GameObject& speaker, const std::string& text) {
    // A bark during a conversation is dropped, not queued. Outside one, a new bark replaces the
    // current one and restarts its time.
    if (Dialogue::IsConversationActive()) return;
    m_barkText->SetText(fmt::format("{}: {}", ActorName::Of(speaker), text));
    m_barkPanel->SetActive(true);
    m_barkLeft = m_barkTime;
}

}

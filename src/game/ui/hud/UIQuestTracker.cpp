/*
 * Shows one quest of the dialogue database on the HUD. The Lua function, the "UpdateTracker"
 * message and the player's FullyInitialized event all lead to the same search, which stops at the
 * first quest that could be shown. Clearing deactivates the tracker's own object as well as its
 * texts, and showing a quest activates them again.
 */
#include "game/ui/hud/UIQuestTracker.h"

#include "engine/dialogue/Dialogue.h"
#include "engine/ui/Text.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

void UIQuestTracker::Describe(Type<UIQuestTracker>& type) {
    type.Field("questTitle", &UIQuestTracker::m_questTitle);
    type.Field("activeEntryDescription", &UIQuestTracker::m_activeEntryDescription);
    type.Message("UpdateTracker", static_cast<void (UIQuestTracker::*)()>(&UIQuestTracker::UpdateTracker));
}

void UIQuestTracker::OnCreate() {
    ClaimInstance();
}

void UIQuestTracker::OnStart() {
    ClearTracker();
    Dialogue::RegisterFunction("UpdateQuestTracker", [self = Ref(this)](const Data&) {
        if (self) self->UpdateTracker();
        return Data();
    });
    UpdateTracker();
    // A loaded game's quests arrive after the HUD.
    if (PlayerController* player = PlayerController::GetInstance())
        player->FullyInitialized.Add(this, [this] { UpdateTracker(); });
}

void UIQuestTracker::OnDestroy() {
    // A tracker that does not hold the instance leaves the Lua function registered.
    if (IsInstance()) Dialogue::UnregisterFunction("UpdateQuestTracker");
}

void UIQuestTracker::UpdateTracker() {
    // Both conditions are tested before the call, because UpdateTracker(quest) clears the display
    // first: a quest that does not qualify would blank the one on show.
    for (const std::string& quest : Dialogue::QuestNames())
        if (Dialogue::IsQuestActive(quest) && Dialogue::IsQuestTrackingEnabled(quest) && UpdateTracker(quest)) return;
}

bool UIQuestTracker::UpdateTracker(const std::string& quest) {
    ClearTracker();
    m_activeEntryDescription->SetText({});
    if (!Dialogue::IsQuestActive(quest) || !Dialogue::IsQuestTrackingEnabled(quest)) return false;

    std::string lines;
    // Entries are numbered from 1. If the first and third of three are active, the text is those
    // two, parted by one line break; if none is active, only the title appears.
    for (int entry = 1, count = Dialogue::QuestEntryCount(quest); entry <= count; ++entry) {
        if (Dialogue::QuestEntryState(quest, entry) != "active") continue;
        m_activeEntryDescription->Owner().SetActive(true);
        if (!lines.empty()) lines += "\n";
        lines += Dialogue::FormatEmphasis(Dialogue::QuestEntryText(quest, entry));
    }
    m_activeEntryDescription->SetText(lines);
    Owner().SetActive(true);
    m_questTitle->Owner().SetActive(true);
    m_questTitle->SetText(Dialogue::QuestTitle(quest));
    m_trackedQuest = quest;
    return true;
}

void UIQuestTracker::ClearTracker() {
    m_trackedQuest.reset();
    m_questTitle->Owner().SetActive(false);
    m_activeEntryDescription->Owner().SetActive(false);
    Owner().SetActive(false);
}

}

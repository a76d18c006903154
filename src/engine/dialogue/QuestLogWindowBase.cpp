/*
 * Keeps a copy of the quests that pass the current filter, and the name of the selected one.
 * Opening the window, switching the filter, toggling tracking and confirming an abandon make their
 * change first and then rebuild the list with UpdateQuestList, which ends in the
 * OnQuestListUpdated hook. The selection is held as a name and looked up again when needed,
 * because a rebuild destroys the entries that earlier pointers referred to.
 */
#include "engine/dialogue/QuestLogWindowBase.h"

#include "engine/dialogue/Dialogue.h"

namespace Engine {

const QuestLogEntry* QuestLogWindowBase::SelectedQuest() const {
    for (const QuestLogEntry& quest : m_quests)
        if (quest.title == m_selectedQuest) return &quest;
    return nullptr;
}

void QuestLogWindowBase::Open() {
    m_isOpen = true;
    UpdateQuestList();
}

void QuestLogWindowBase::Close() {
    m_isOpen = false;
}

void QuestLogWindowBase::SelectQuest(const std::string& title) {
    m_selectedQuest = title;
    OnQuestListUpdated();
}

void QuestLogWindowBase::ToggleTrackSelectedQuest() {
    const QuestLogEntry* quest = SelectedQuest();
    if (!quest || !quest->trackable) return;
    Dialogue::SetQuestTracking(quest->title, !quest->tracked);
    UpdateQuestList();
}

void QuestLogWindowBase::AbandonSelectedQuest() {
    const QuestLogEntry* quest = SelectedQuest();
    if (!quest || !quest->abandonable || !m_showingActiveQuests) return;
    // The title is copied because the answer may come after a rebuild has destroyed the entry. The
    // quest is abandoned even if the window is gone by then; only the refresh depends on it.
    OnConfirmAbandonQuest(quest->title, [self = Ref(this), title = quest->title] {
        Dialogue::SetQuestState(title, "abandoned");
        Dialogue::SetQuestTracking(title, false);
        if (self) self->UpdateQuestList();
    });
}

// By value for the overrides, which keep it until the player answers.
void QuestLogWindowBase::OnConfirmAbandonQuest(
    const std::string&,
    std::function<void()> confirmed) {  // NOLINT(performance-unnecessary-value-param)
    confirmed();
}

void QuestLogWindowBase::UpdateQuestList() {
    m_quests.clear();
    for (const std::string& name : Dialogue::QuestNames()) {
        const std::string state = Dialogue::QuestState(name);
        const bool shown = m_showingActiveQuests ? state == "active" : state == "success" || state == "failure";
        if (!shown) continue;
        QuestLogEntry quest{.title = name,
                            .heading = Dialogue::QuestTitle(name),
                            .description = Dialogue::QuestDescription(name),
                            .trackable = Dialogue::IsQuestTrackable(name),
                            .abandonable = Dialogue::IsQuestAbandonable(name),
                            .tracked = Dialogue::IsQuestTrackingEnabled(name)};
        // Entries count from 1, and both lists grow together, so entry 1 has its text and its
        // state at index 0.
        for (int entry = 1, count = Dialogue::QuestEntryCount(name); entry <= count; ++entry) {
            quest.entryTexts.push_back(Dialogue::FormatEmphasis(Dialogue::QuestEntryText(name, entry)));
            quest.entryStates.push_back(Dialogue::QuestEntryState(name, entry));
        }
        m_quests.push_back(std::move(quest));
    }
    // The selection survives as long as its quest is still listed; otherwise it falls to the first
    // quest, or to an empty name when none is left.
    if (!SelectedQuest()) m_selectedQuest = m_quests.empty() ? std::string() : m_quests.front().title;
    OnQuestListUpdated();
}

void QuestLogWindowBase::SetShowingActiveQuests(bool active) {
    m_showingActiveQuests = active;
    m_selectedQuest.clear();
    UpdateQuestList();
}

}

#pragma once

#include <functional>

#include "engine/Engine.h"

namespace Engine {

/// What a quest log shows of one quest.
struct QuestLogEntry {
    std::string title;  ///< The quest's name, by which it is selected.
    std::string heading;
    std::string description;
    std::vector<std::string> entryTexts;
    std::vector<std::string> entryStates;
    bool trackable = false;
    bool abandonable = false;
    bool tracked = false;
};

/// The workings of a quest log window, for a game to draw: the list of quests under way or done, one selected, the
/// track toggle and abandoning. It keeps no time of its own, so it works while the game is paused.
class QuestLogWindowBase : public Component {
public:
    const std::vector<QuestLogEntry>& Quests() const { return m_quests; }
    const QuestLogEntry* SelectedQuest() const;
    bool IsShowingActiveQuests() const { return m_showingActiveQuests; }

    virtual void Open();
    virtual void Close();
    bool IsOpen() const { return m_isOpen; }

    void ShowActiveQuests() { SetShowingActiveQuests(true); }
    void ShowCompletedQuests() { SetShowingActiveQuests(false); }
    void SelectQuest(const std::string& title);
    void ToggleTrackSelectedQuest();
    /// Asks OnConfirmAbandonQuest first.
    void AbandonSelectedQuest();
    /// Reads the quests again.
    void UpdateQuestList();

protected:
    /// Called whenever the list or the selection changed.
    virtual void OnQuestListUpdated() {}
    /// Runs `confirmed` once the player agrees; by default at once.
    virtual void OnConfirmAbandonQuest(const std::string& title, std::function<void()> confirmed);

private:
    void SetShowingActiveQuests(bool active);

    std::vector<QuestLogEntry> m_quests;
    std::string m_selectedQuest;
    bool m_showingActiveQuests = true;
    bool m_isOpen = false;
};

}

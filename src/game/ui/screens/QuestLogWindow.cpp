/*
 * Shows the quest list, the selected quest's details and its rewards, and hosts them in a game
 * screen. A list update refills the header rows and passes the selected quest to ShowContent,
 * which fills the main panel, the reward and the entry rows. Rows are copied from templates when
 * first needed, then hidden and reused, so each refill must undo what the last one left. The quest
 * data comes from the dialogue database, while reward items are looked up in the item database.
 */
#include "game/ui/screens/QuestLogWindow.h"

#include "engine/dialogue/Dialogue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/items/EquipableItem.h"
#include "game/core/items/ItemDatabase.h"
#include "game/core/items/UsableItem.h"
#include "game/ui/hud/UIQuestTracker.h"
#include "game/ui/screens/UIItemDetails.h"
#include "game/ui/screens/UITextUtils.h"
#include "game/world/quests/QuestRewards.h"

namespace Velmorian {
namespace {

struct RewardItem {
    std::string type;
    int id = 0;
    int amount = 0;
};

// Works in two steps: the quest's field names a record in the dialogue database, and that record
// holds the type, ID and amount of the actual item. None means the quest promises no item. A field
// that leads to no record gives an empty reward instead, whose blank type makes ShowRewardItem log
// an error.
std::optional<RewardItem> RewardOf(const std::string& quest) {
    if (Dialogue::QuestField(quest, "ItemReward").IsNil()) return std::nullopt;
    const DialogueItem* record = Dialogue::Database().FindItem(Dialogue::QuestFieldInt(quest, "ItemReward"));
    if (!record) return RewardItem{};
    // A missing field reads as an empty value, so an incomplete record does not stop the lookup.
    const auto field = [&](const char* name) {
        const auto found = record->fields.find(name);
        return found == record->fields.end() ? Data() : found->second;
    };
    return RewardItem{.type = field("Type").IsText() ? field("Type").Text() : std::string(),
                      .id = Dialogue::ToInt(field("ID")),
                      .amount = Dialogue::ToInt(field("Amount"))};
}

}

void QuestHeader::Describe(Type<QuestHeader>& type) {
    type.Field("headerButton", &QuestHeader::headerButton);
    type.Field("trackingIcon", &QuestHeader::trackingIcon);
    type.Field("questTitle", &QuestHeader::questTitle);
}

void QuestEntry::Describe(Type<QuestEntry>& type) {
    type.Field("checkbox", &QuestEntry::checkbox);
    type.Field("description", &QuestEntry::description);
}

void QuestLogWindow::Describe(Type<QuestLogWindow>& type) {
    type.Field("questHeaderTemplate", &QuestLogWindow::m_questHeaderTemplate);
    type.Field("questHeaderHolder", &QuestLogWindow::m_questHeaderHolder);
    type.Field("mainPanel", &QuestLogWindow::m_mainPanel);
    type.Field("emptyHint", &QuestLogWindow::m_emptyHint);
    type.Field("title", &QuestLogWindow::m_title);
    type.Field("description", &QuestLogWindow::m_description);
    type.Field("goldReward", &QuestLogWindow::m_goldReward);
    type.Field("experienceReward", &QuestLogWindow::m_experienceReward);
    type.Field("rewardItemPanel", &QuestLogWindow::m_rewardItemPanel);
    type.Field("rewardItemIcon", &QuestLogWindow::m_rewardItemIcon);
    type.Field("rewardItemName", &QuestLogWindow::m_rewardItemName);
    type.Field("rewardItemCount", &QuestLogWindow::m_rewardItemCount);
    type.Field("buttonPanel", &QuestLogWindow::m_buttonPanel);
    type.Field("trackButton", &QuestLogWindow::m_trackButton);
    type.Field("abandonButton", &QuestLogWindow::m_abandonButton);
    type.Field("questEntryTemplate", &QuestLogWindow::m_questEntryTemplate);
    type.Field("questEntryHolder", &QuestLogWindow::m_questEntryHolder);
    type.Field("rewardStatsPanel", &QuestLogWindow::m_rewardStatsPanel);
    type.Field("rewardStats", &QuestLogWindow::m_rewardStats);
    type.Message("OnTrackSelectedQuest", &QuestLogWindow::OnTrackSelectedQuest);
    type.Message("OnShowRewardItemStats", &QuestLogWindow::OnShowRewardItemStats);
    type.Message("OnHideRewardItemStats", &QuestLogWindow::OnHideRewardItemStats);
    type.Message("ShowActiveQuests", &QuestLogWindow::ShowActiveQuests);
    type.Message("ShowCompletedQuests", &QuestLogWindow::ShowCompletedQuests);
    type.Message("AbandonSelectedQuest", &QuestLogWindow::AbandonSelectedQuest);
}

void QuestLogWindow::OnCreate() {
    if (!m_questHeaderHolder) m_questHeaderHolder = m_questHeaderTemplate->Parent();
    if (!m_questEntryHolder) m_questEntryHolder = m_questEntryTemplate->Parent();
    // The templates serve only to be copied; rows are switched on one by one as they are filled.
    m_questHeaderTemplate->SetActive(false);
    m_questEntryTemplate->SetActive(false);
}

void QuestLogWindow::OnTrackSelectedQuest() {
    const QuestLogEntry* selected = SelectedQuest();
    if (!selected) return;
    // A copy, so that the steps below do not depend on the entry outliving the changes to
    // tracking.
    const std::string title = selected->title;
    // One quest is tracked at a time, whichever view shows it.
    for (const std::string& quest : Dialogue::QuestNames())
        if (quest != title && Dialogue::IsQuestTrackingEnabled(quest)) Dialogue::SetQuestTracking(quest, false);
    // The selected quest was spared by the loop, so this still sees its old state and can also
    // switch tracking off. The tracker is told last, when all flags are settled.
    ToggleTrackSelectedQuest();
    if (UIQuestTracker* tracker = UIQuestTracker::Instance()) tracker->UpdateTracker(title);
}

// The stats take the place of the main panel. They were already filled by ShowRewardItem, so only
// the panels change here.
void QuestLogWindow::OnShowRewardItemStats() {
    m_mainPanel->SetActive(false);
    m_rewardStatsPanel->SetActive(true);
}

void QuestLogWindow::OnHideRewardItemStats() {
    m_rewardStatsPanel->SetActive(false);
    m_mainPanel->SetActive(true);
}

// The tracker is cleared before the abandonment is confirmed, while its tracked title can still be
// matched. Any other quest goes straight to the confirmation.
void QuestLogWindow::OnConfirmAbandonQuest(const std::string& title, std::function<void()> confirmed) {
    if (UIQuestTracker* tracker = UIQuestTracker::Instance(); tracker && tracker->TrackedQuest() == title) {
        Dialogue::SetQuestTracking(title, false);
        tracker->ClearTracker();
    }
    confirmed();
}

// Makes rows until the index exists, so the pool grows to the longest list shown so far. The
// caller must activate and fill the row, which may still hold another quest's content.
QuestHeader& QuestLogWindow::HeaderRow(std::size_t index) {
    while (m_questHeaders.size() <= index) {
        GameObject& row = Instantiate(*m_questHeaderTemplate, m_questHeaderHolder);
        row.SetName(fmt::format("Quest {}", m_questHeaders.size() + 1));
        m_questHeaders.emplace_back(row.GetComponent<QuestHeader>());
    }
    return *m_questHeaders[index];
}

QuestEntry& QuestLogWindow::EntryRow(std::size_t index) {
    while (m_questEntries.size() <= index) {
        GameObject& row = Instantiate(*m_questEntryTemplate, m_questEntryHolder);
        m_questEntries.emplace_back(row.GetComponent<QuestEntry>());
    }
    return *m_questEntries[index];
}

void QuestLogWindow::OnQuestListUpdated() {
    for (QuestHeader* row : m_questHeaders) {
        // Rows are reused: without this, a click would also open the quests the row stood for
        // earlier.
        row->headerButton->Clicked.RemoveAll(this);
        row->Owner().SetActive(false);
    }
    // Stays hidden unless the loop below meets the selected quest.
    m_mainPanel->SetActive(false);
    m_emptyHint->SetActive(Quests().empty());

    for (std::size_t i = 0; i < Quests().size(); ++i) {
        const QuestLogEntry& quest = Quests()[i];
        QuestHeader& row = HeaderRow(i);
        row.Owner().SetActive(true);
        // Sending each untracked row to the end keeps the list's order, while a tracked one goes
        // to the top: A, B, C with B tracked appears as B, A, C.
        if (quest.tracked)
            row.Owner().SetAsFirstSibling();
        else
            row.Owner().SetAsLastSibling();
        row.questTitle->SetText(quest.heading);
        row.trackingIcon->SetActive(quest.tracked && IsShowingActiveQuests());
        // The title is captured by value, as the list entry may be gone by the time of the click.
        row.headerButton->Clicked.Add(this, [this, title = quest.title] { OnHeaderButtonClick(title); });
        // Compares addresses, so the selection has to point into this same list; an equal copy
        // would not match.
        if (SelectedQuest() == &quest) ShowContent(quest);
    }
}

void QuestLogWindow::ShowContent(const QuestLogEntry& quest) {
    m_mainPanel->SetActive(true);
    // Choosing a quest while the reward's stats are open returns to the main panel.
    m_rewardStatsPanel->SetActive(false);
    m_title->SetText(quest.heading);
    m_description->SetText(quest.description);
    m_buttonPanel->SetActive(IsShowingActiveQuests());
    m_trackButton->SetInteractable(quest.trackable);
    m_trackButton->GetComponentInChildren<Text>()->SetText(quest.tracked ? "Untrack" : "Track");
    m_abandonButton->SetInteractable(quest.abandonable);
    m_goldReward->SetNumber(Dialogue::QuestFieldInt(quest.title, "GoldReward"));
    m_experienceReward->SetNumber(Dialogue::QuestFieldInt(quest.title, "EXPReward"));
    ShowRewardItem(quest);

    for (QuestEntry* row : m_questEntries) row->Owner().SetActive(false);
    // Texts and states are paired by index, so with unequal counts no entries are shown at all.
    if (quest.entryTexts.size() != quest.entryStates.size()) return;
    // Rows are counted apart from entries, so skipped ones leave no gap: with the states
    // unassigned, active and success, the last two entries use rows 0 and 1.
    for (std::size_t i = 0, shown = 0; i < quest.entryTexts.size(); ++i) {
        if (quest.entryStates[i] == "unassigned") continue;
        QuestEntry& row = EntryRow(shown++);
        row.Owner().SetActive(true);
        row.Owner().SetAsLastSibling();
        // Any state other than success, a failed one included, leaves the box unticked.
        row.checkbox->SetOn(quest.entryStates[i] == "success");
        row.description->SetText(quest.entryTexts[i]);
    }
}

void QuestLogWindow::ShowRewardItem(const QuestLogEntry& quest) {
    const std::optional<RewardItem> reward = RewardOf(quest.title);
    // Hidden first, so that a quest without a reward, or with one that cannot be found, does not
    // show the previous quest's item.
    m_rewardItemPanel->SetActive(false);
    if (!reward) return;
    if (reward->type == "Usable") {
        if (const UsableItem* item = ItemDatabase::GetUsable(reward->id)) {
            m_rewardItemPanel->SetActive(true);
            m_rewardItemName->SetText(item->displayName);
            m_rewardItemName->SetColor(UITextUtils::GetItemNameColor(*item));
            m_rewardItemIcon->SetSprite(item->inventoryIcon);
            // Switched on again because an equipable reward, which has no count, switches it off.
            m_rewardItemCount->Owner().SetActive(true);
            m_rewardItemCount->SetText(fmt::format("x{}", reward->amount));
            m_rewardStats->Show(ItemType::Usable, item->id);
            return;
        }
    } else if (reward->type == "Equipable") {
        if (const EquipableItem* item = ItemDatabase::GetEquipable(reward->id)) {
            m_rewardItemPanel->SetActive(true);
            m_rewardItemName->SetText(item->displayName);
            m_rewardItemName->SetColor(UITextUtils::GetItemNameColor(*item));
            m_rewardItemIcon->SetSprite(item->inventoryIcon);
            m_rewardItemCount->Owner().SetActive(false);
            m_rewardStats->Show(ItemType::Equipable, item->id);
            return;
        }
    }
    // Reached for an unknown type and also for a known type whose ID has no item.
    Log::Error("Reward item for quest {0} is of invalid type", quest.heading);
}

void UIQuestLog::Describe(Type<UIQuestLog>& type) {
    type.Base<GameScreen>();
    type.Field("questLogWindow", &UIQuestLog::m_questLogWindow);
}

void UIQuestLog::OnEnter() {
    GameScreen::OnEnter();
    // Undoes stats left open on an earlier visit. It also switches the main panel on, so it goes
    // before Open: after a list update it would show that panel even with no quest selected.
    m_questLogWindow->OnHideRewardItemStats();
    m_questLogWindow->Open();
}

void UIQuestLog::OnExit() {
    GameScreen::OnExit();
    m_questLogWindow->Close();
}

}

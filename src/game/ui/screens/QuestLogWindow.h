#pragma once

#include "engine/dialogue/QuestLogWindowBase.h"
#include "game/ui/screens/GameScreen.h"

namespace Engine {
class Button;
class Image;
class Text;
class Toggle;
}

namespace Velmorian {

class UIItemDetails;

/// One row of the quest list: the quest's heading, and an eye while it is tracked.
class QuestHeader final : public Component {
public:
    static void Describe(Type<QuestHeader>& type);

    Ref<Button> headerButton;
    Ref<GameObject> trackingIcon;
    Ref<Text> questTitle;
};

/// One entry of the selected quest, ticked once it is done.
class QuestEntry final : public Component {
public:
    static void Describe(Type<QuestEntry>& type);

    Ref<Toggle> checkbox;
    Ref<Text> description;
};

/// The quest log: the quests on the left, the selected one's story, entries and reward on the right. It pays rewards
/// and keeps the HUD's tracker in step.
class QuestLogWindow final : public QuestLogWindowBase {
public:
    static void Describe(Type<QuestLogWindow>& type);

    void OnHeaderButtonClick(const std::string& questTitle) { SelectQuest(questTitle); }
    void OnTrackSelectedQuest();
    void OnShowRewardItemStats();
    void OnHideRewardItemStats();

private:
    void OnCreate() override;
    void OnQuestListUpdated() override;
    void OnConfirmAbandonQuest(const std::string& title, std::function<void()> confirmed) override;

    void ShowContent(const QuestLogEntry& quest);
    void ShowRewardItem(const QuestLogEntry& quest);
    QuestHeader& HeaderRow(std::size_t index);
    QuestEntry& EntryRow(std::size_t index);

    Ref<GameObject> m_questHeaderTemplate;
    Ref<GameObject> m_questHeaderHolder;
    Ref<GameObject> m_mainPanel;
    Ref<GameObject> m_emptyHint;
    Ref<Text> m_title;
    Ref<Text> m_description;
    Ref<Text> m_goldReward;
    Ref<Text> m_experienceReward;
    Ref<GameObject> m_rewardItemPanel;
    Ref<Image> m_rewardItemIcon;
    Ref<Text> m_rewardItemName;
    Ref<Text> m_rewardItemCount;
    Ref<GameObject> m_buttonPanel;
    Ref<Button> m_trackButton;
    Ref<Button> m_abandonButton;
    Ref<GameObject> m_questEntryTemplate;
    Ref<GameObject> m_questEntryHolder;
    Ref<GameObject> m_rewardStatsPanel;
    Ref<UIItemDetails> m_rewardStats;

    std::vector<Ref<QuestHeader>> m_questHeaders;  ///< All ever made; those beyond the list are inactive.
    std::vector<Ref<QuestEntry>> m_questEntries;
};

/// The menu state of the quest log, opened by the button "QuestLog". It stops the game clock while open.
class UIQuestLog final : public GameScreen {
public:
    static void Describe(Type<UIQuestLog>& type);
    UIQuestLog() : GameScreen("QuestLog") {}

private:
    void OnEnter() override;
    void OnExit() override;

    Ref<QuestLogWindow> m_questLogWindow;
};

}

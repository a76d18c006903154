#pragma once

#include "game/ui/screens/GameScreen.h"

namespace Engine {
class Button;
class Text;
}

namespace Velmorian {

class PlayerClassTab;
class Skill;
class UIDialogBox;
class UISkillSlot;

/// A class's skills on a carousel: buys their ranks, and puts them into the class's four slots or takes them out.
///
/// The carousel is a ring of widgets, of which a spare one is moved to whichever edge is about to come into view. Their
/// number must be even. While it moves, every action is ignored.
class UISkillScreen final : public GameScreen {
public:
    static void Describe(Type<UISkillScreen>& type);
    UISkillScreen() : GameScreen("SkillWindow") {}

    void UnlockNextRank();
    void EquipCurrentSkill();
    void UnequipCurrentSkill();
    void SelectNextSkill() { StartMove(1); }
    void SelectPreviousSkill() { StartMove(-1); }

private:
    void OnStart() override;
    void OnEnter() override;
    void HandleTabClicked(PlayerClassTab& tab);

    void ShowClassSkills(PlayerClassType playerClass);
    void SelectSkillSlot(int index, bool smoothSelect);
    void UpdateSelectedSkill();
    void ShowSkillStats(const Skill* skill);

    void StartMove(int direction);
    Routine MoveAsync(int direction);
    void TurnSpareAround(int direction);
    void PlaceSlot(int slotIndex, int skillIndex, int places);
    Routine ScrollSlotsAsync(int direction);

    /// None outside the shown class's list.
    const Skill* GetSkill(int index) const;
    int SelectedIndex() const;
    /// None while the carousel moves.
    const Skill* SkillToActOn() const { return m_isChangingSlots ? nullptr : GetSkill(SelectedIndex()); }
    int HalfRing() const { return static_cast<int>(m_slots.size()) / 2; }
    int OnRing(int slotIndex) const;

    Ref<UIDialogBox> m_dialogBox;
    Ref<Text> m_playerGold;
    Ref<Text> m_skillName;
    Ref<Text> m_skillRank;
    Ref<Text> m_currentRankStats;
    Ref<Text> m_nextRankStats;
    Ref<Text> m_nextRankRequiredLevel;
    Ref<Text> m_nextRankRequiredGold;
    Ref<GameObject> m_nextRankRequiredGoldIcon;
    Ref<Button> m_unlockRankButton;
    Ref<Button> m_equipSkillButton;
    Ref<Button> m_unequipSkillButton;
    std::vector<Ref<UISkillSlot>> m_slots;
    std::vector<Ref<PlayerClassTab>> m_tabs;
    float m_slotSpacing = 0.0f;
    float m_slotScrollSpeed = 1.0f;  ///< Moves in a real second.

    PlayerClassType m_playerClass = PlayerClassType::Warrior;
    int m_selectedSlot = 0;
    int m_extraSlot = 0;
    int m_scrollDirection = 1;
    bool m_isChangingSlots = false;
};

}

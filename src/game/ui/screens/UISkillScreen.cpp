/*
 * Shows the skills of one class on a ring of widgets and acts on the selected one. ShowClassSkills
 * lays the ring out afresh; after that StartMove runs MoveAsync, which scrolls all widgets by one
 * place, selects the neighbour and sends the spare widget to the edge ahead. A widget shows a
 * skill whose index, taken modulo the ring's size, is its own: in a ring of 6, widget 1 can show
 * skill 1 or 7. The moving flag keeps clicks, tabs and further moves out until the ring is at
 * rest. Each action ends in UpdateSelectedSkill, which redraws texts and buttons.
 */
#include "game/ui/screens/UISkillScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/skills/SkillDatabase.h"
#include "game/combat/skills/SkillManager.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClass.h"
#include "game/core/items/Inventory.h"
#include "game/core/time/TimeManager.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/framework/UIDialogBox.h"
#include "game/ui/screens/PlayerClassTab.h"
#include "game/ui/screens/UISkillSlot.h"

namespace Velmorian {
namespace {

/// Real seconds between the arrival of a skill and the next action.
constexpr float SETTLE_TIME = 0.1f;

/// Hides the text for an empty string.
void Show(Text& text, const std::string& content) {
    text.Owner().SetActive(!content.empty());
    text.SetText(content);
}

}

void UISkillScreen::Describe(Type<UISkillScreen>& type) {
    type.Base<GameScreen>();
    type.Field("dialogBox", &UISkillScreen::m_dialogBox);
    type.Field("playerGold", &UISkillScreen::m_playerGold);
    type.Field("skillName", &UISkillScreen::m_skillName);
    type.Field("skillRank", &UISkillScreen::m_skillRank);
    type.Field("currentRankStats", &UISkillScreen::m_currentRankStats);
    type.Field("nextRankStats", &UISkillScreen::m_nextRankStats);
    type.Field("nextRankRequiredLevel", &UISkillScreen::m_nextRankRequiredLevel);
    type.Field("nextRankRequiredGold", &UISkillScreen::m_nextRankRequiredGold);
    type.Field("nextRankRequiredGoldIcon", &UISkillScreen::m_nextRankRequiredGoldIcon);
    type.Field("unlockRankButton", &UISkillScreen::m_unlockRankButton);
    type.Field("equipSkillButton", &UISkillScreen::m_equipSkillButton);
    type.Field("unequipSkillButton", &UISkillScreen::m_unequipSkillButton);
    type.Field("slots", &UISkillScreen::m_slots);
    type.Field("tabs", &UISkillScreen::m_tabs);
    type.Field("slotSpacing", &UISkillScreen::m_slotSpacing);
    type.Field("slotScrollSpeed", &UISkillScreen::m_slotScrollSpeed);
    type.Message("UnlockNextRank", &UISkillScreen::UnlockNextRank);
    type.Message("EquipCurrentSkill", &UISkillScreen::EquipCurrentSkill);
    type.Message("UnequipCurrentSkill", &UISkillScreen::UnequipCurrentSkill);
    type.Message("SelectNextSkill", &UISkillScreen::SelectNextSkill);
    type.Message("SelectPreviousSkill", &UISkillScreen::SelectPreviousSkill);
}

// Refreshes only when the manager reports success. The gold text is not touched here, as it
// follows the inventory's event hooked up in OnStart.
void UISkillScreen::UnlockNextRank() {
    const Skill* skill = SkillToActOn();
    if (skill && Player().GetSkillManager().UnlockNextRank(m_playerClass, skill->ID())) UpdateSelectedSkill();
}

void UISkillScreen::EquipCurrentSkill() {
    const Skill* skill = SkillToActOn();
    SkillManager& skills = Player().GetSkillManager();
    if (!skill || skills.IsSkillEquipped(m_playerClass, skill->ID())) return;
    // A negative result means that no slot was free.
    if (skills.EquipSkill(m_playerClass, skill->ID()) < 0)
        m_dialogBox->Open("All skill slots are full. Free one of the slots in order to equip a new skill.",
                          UIDialogBox::ButtonLayout::OK);
    UpdateSelectedSkill();
}

void UISkillScreen::UnequipCurrentSkill() {
    const Skill* skill = SkillToActOn();
    if (!skill) return;
    SkillManager& skills = Player().GetSkillManager();
    // The manager frees a slot by its number, so the skill is first traced to the slot it sits in.
    skills.UnequipSkill(m_playerClass, skills.FindEquipSlotBySkill(m_playerClass, skill->ID()));
    UpdateSelectedSkill();
}

void UISkillScreen::OnStart() {
    Player().GetInventory().GoldValueChanged.Add(m_playerGold.Get(), &Text::SetNumber);
    for (PlayerClassTab* tab : m_tabs) tab->Clicked.Add(this, &UISkillScreen::HandleTabClicked);
}

void UISkillScreen::OnEnter() {
    GameScreen::OnEnter();
    // The event reports changes only, so the present amount is set by hand on each opening.
    m_playerGold->SetNumber(Player().GetInventory().Gold());
    ShowClassSkills(Player().CurrentClass()->Type());
}

void UISkillScreen::HandleTabClicked(PlayerClassTab& tab) {
    // A click on the class already shown is dropped, since it would throw the carousel back to its
    // first skill.
    if (!m_isChangingSlots && tab.Content() != m_playerClass) ShowClassSkills(tab.Content());
}

void UISkillScreen::ShowClassSkills(PlayerClassType playerClass) {
    // The screen may have been closed and opened again in the midst of a move.
    StopAllRoutines();
    // A stopped move never reaches its own last line, so the flag is cleared here, or every action
    // would stay blocked.
    m_isChangingSlots = false;
    // Set before the slots are placed, because GetSkill reads the list of this class.
    m_playerClass = playerClass;
    // With skill 0 in the middle, the widget half a ring ahead stands at the right edge: number 3
    // in a ring of 6. The first move forward then passes the role on to number 4.
    m_extraSlot = HalfRing();
    m_scrollDirection = 1;

    for (int index = 0; index < std::ssize(m_slots); ++index) {
        // Widget, skill and place all start with the same number. Widgets beyond the end of the
        // class's list are hidden.
        PlaceSlot(index, index, index);
        m_slots[index]->OnDeselect(false);
    }
    SelectSkillSlot(0, false);
    for (PlayerClassTab* tab : m_tabs) tab->OnContentChanged(playerClass);
}

// Does not deselect the former widget; callers do that first.
void UISkillScreen::SelectSkillSlot(int index, bool smoothSelect) {
    m_selectedSlot = index;
    m_slots[index]->OnSelect(smoothSelect);
    UpdateSelectedSkill();
}

void UISkillScreen::UpdateSelectedSkill() {
    const SkillManager& skills = Player().GetSkillManager();
    const Skill* skill = GetSkill(SelectedIndex());
    // Without a skill this is false, so the equip button is the one shown, and it is disabled
    // below.
    const bool isEquipped = skill && skills.IsSkillEquipped(m_playerClass, skill->ID());

    m_equipSkillButton->Owner().SetActive(!isEquipped);
    m_unequipSkillButton->Owner().SetActive(isEquipped);
    for (Button* button : {m_equipSkillButton.Get(), m_unequipSkillButton.Get()})
        button->SetInteractable(skill && skill->CanBeEquipped());
    m_unlockRankButton->SetInteractable(skill && skills.CanUnlockNextRank(skill));
    ShowSkillStats(skill);
}

void UISkillScreen::ShowSkillStats(const Skill* skill) {
    const Skill::Rank* current = skill ? skill->CurrentRank() : nullptr;
    const Skill::Rank* next = skill ? skill->NextRank() : nullptr;
    // At level 4 a rank that requires 5 shows the notice; at level 5 the notice is gone.
    const bool isTooEarly = next && Player().GetCharacter().Level() < next->RequiredLevel();

    Show(*m_skillName, skill ? skill->GetName() : "");
    // The rank index counts from 0, so index 0 of 5 ranks reads "Rank 1/5".
    Show(*m_skillRank, skill ? fmt::format("Rank {0}/{1}", skill->CurrentRankIndex() + 1, skill->NumberOfRanks()) : "");
    Show(*m_currentRankStats, current ? current->Stats() : "");
    Show(*m_nextRankStats, next ? "Next Rank: " + next->Stats() : "");
    Show(*m_nextRankRequiredLevel,
         isTooEarly ? fmt::format("Reach level {0} to unlock the next rank", next->RequiredLevel()) : "");
    Show(*m_nextRankRequiredGold, next ? std::to_string(next->Price()) : "");
    m_nextRankRequiredGoldIcon->SetActive(next != nullptr);
}

// A step past either end finds no skill and is refused, so the list does not wrap round even
// though the widgets do.
void UISkillScreen::StartMove(int direction) {
    if (!m_isChangingSlots && GetSkill(SelectedIndex() + direction)) StartLastingRoutine(MoveAsync(direction));
}

Routine UISkillScreen::MoveAsync(int direction) {
    m_isChangingSlots = true;
    // The spare has to change sides before the scroll begins, as its new edge comes into view
    // during it.
    if (std::exchange(m_scrollDirection, direction) != direction) TurnSpareAround(direction);
    m_slots[m_selectedSlot]->OnDeselect(true);
    co_await ScrollSlotsAsync(direction);

    // Must precede the edge test, which counts from the newly selected skill.
    SelectSkillSlot(OnRing(m_selectedSlot + direction), true);
    // In a ring of 6, moving forward to skill 4 asks for skill 7. If it exists, the next widget on
    // the ring, number 1, leaves the left side and is placed three steps to the right. If not, no
    // widget is moved.
    if (const int edge = direction * HalfRing(); GetSkill(SelectedIndex() + edge)) {
        m_extraSlot = OnRing(m_extraSlot + direction);
        PlaceSlot(m_extraSlot, SelectedIndex() + edge, edge);
    }
    co_await RealSeconds(SETTLE_TIME);
    m_isChangingSlots = false;
}

// Chooses the spare for a move the other way. In a ring of 6 with 8 skills and skill 4 selected,
// turning back needs skill 1 on the left; skill 7 exists, so widget 1 is carried over from the
// right. With only 7 skills, widget 1 never left the left edge and is merely named the spare: 4 +
// 3 = 7, which is 1 on the ring.
void UISkillScreen::TurnSpareAround(int direction) {
    const int edge = direction * HalfRing();
    if (!GetSkill(SelectedIndex() + edge)) return;
    // Near an end of the list no widget has gone to the other edge, so this one still stands where it is needed.
    if (GetSkill(SelectedIndex() - edge))
        PlaceSlot(m_extraSlot, SelectedIndex() + edge, edge);
    else
        m_extraSlot = OnRing(m_selectedSlot - edge);
}

// The place counts spacings from the middle: -3 with a spacing of 100 puts the widget at x = -300.
void UISkillScreen::PlaceSlot(int slotIndex, int skillIndex, int places) {
    UISkillSlot& slot = *m_slots[slotIndex];
    slot.GetRect().SetAnchoredPosition({places * m_slotSpacing, 0.0f});
    if (const Skill* skill = GetSkill(skillIndex))
        slot.Show(skillIndex, skill->SkillWindowIcon());
    else
        slot.Hide();
}

Routine UISkillScreen::ScrollSlotsAsync(int direction) {
    // Targets are fixed before the first step, since the loop overwrites the positions they are
    // derived from. Moving to the next skill shifts the widgets towards negative x.
    std::vector<Vec2> targets;
    for (const UISkillSlot* slot : m_slots)
        targets.push_back(slot->GetRect().AnchoredPosition() - Vec2(direction * m_slotSpacing, 0.0f));

    for (float progress = 0.0f; progress < 1.0f;) {
        progress += m_slotScrollSpeed * TimeManager::UnscaledDeltaTime();
        for (std::size_t index = 0; index < m_slots.size(); ++index) {
            RectTransform& rect = m_slots[index]->GetRect();
            // Blends from the present position, not from the start, so the motion is quicker than
            // linear. With steps of 0.25 the distance left is 0.75, 0.375, about 0.09 and then 0
            // of a spacing.
            rect.SetAnchoredPosition(Lerp(rect.AnchoredPosition(), targets[index], progress));
        }
        co_await NextFrame();
    }
}

// The pointer refers into the database's own list. The -1 of a hidden widget also gives null.
const Skill* UISkillScreen::GetSkill(int index) const {
    const std::span<Skill> skills = SkillDatabase::Skills(m_playerClass);
    return index >= 0 && index < std::ssize(skills) ? &skills[index] : nullptr;
}

int UISkillScreen::SelectedIndex() const {
    return m_slots[m_selectedSlot]->SkillIndex();
}

int UISkillScreen::OnRing(int slotIndex) const {
    const int count = static_cast<int>(m_slots.size());
    // The count is added first because % keeps the sign in C++: in a ring of 6, -1 becomes 5 and 6
    // becomes 0. The input must not be below minus the count.
    return (slotIndex + count) % count;
}

}

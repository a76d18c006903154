/*
 * Keeps the class picture, the skill slots and the quick slots in step with the current class, and
 * passes presses on. The avatar and the skill slots redraw on events, while the quick slots look
 * up their item each update. Class changes and skills go out as simulated taps through
 * MobileInputAdapter, but a quick item is used directly on the inventory.
 */
#include "game/player/touch/ClassButtons.h"

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/combat/skills/Skill.h"
#include "game/combat/skills/SkillManager.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/core/items/Inventory.h"
#include "game/core/items/UsableItem.h"
#include "game/core/time/TimeManager.h"
#include "game/player/root/PlayerController.h"
#include "game/player/touch/MobileInputAdapter.h"

namespace Velmorian {

namespace {

PlayerEquipSlotType QuickSlot(bool primary) {
    return primary ? PlayerEquipSlotType::PrimaryUsable : PlayerEquipSlotType::SecondaryUsable;
}

bool IsCoolingDown(const UsableItem& item) {
    // The end of the cooldown is exclusive: an item with a cooldown of 30 last used at 100 is
    // blocked while the time played is below 130 and ready at 130 exactly. Time played is the
    // clock, so LastUseTime must be on the same one.
    return item.HasCooldown() && TimeManager::TimePlayed() < item.LastUseTime() + static_cast<float>(item.cooldown);
}

}

void AvatarButton::Describe(Type<AvatarButton>& type) {
    type.Field("icon", &AvatarButton::m_icon);
    type.Message("CyclePlayerClass", &AvatarButton::CyclePlayerClass);
}

void AvatarButton::CyclePlayerClass() {
    MobileInputAdapter::CycleClass();
}

void AvatarButton::OnStart() {
    PlayerController::Required().ClassManager().ClassChanged.Add(this, &AvatarButton::Show);
    // ClassChanged reports only later changes, so the class already current is shown by hand.
    Show(*PlayerController::Required().CurrentClass());
}

void AvatarButton::Show(const PlayerClass& playerClass) {
    m_icon->SetSprite(playerClass.Icon());
}

void SkillButton::Describe(Type<SkillButton>& type) {
    type.Field("image", &SkillButton::m_image);
    type.Field("button", &SkillButton::m_button);
    type.Field("slotID", &SkillButton::m_slotID);
    type.Message("UseSkill", &SkillButton::UseSkill);
}

void SkillButton::UseSkill() {
    // Sends the tap "Skill_" plus the slot number. The adapter ends taps for Skill_0 to Skill_3
    // only, so a higher slot needs its name added to TAP_BUTTONS.
    MobileInputAdapter::UseSkill(m_slotID);
}

void SkillButton::OnStart() {
    PlayerController::Required().ClassManager().ClassChanged.Add(this, &SkillButton::Refresh);
    PlayerController::Required().GetSkillManager().SlotChanged.Add(this, &SkillButton::Refresh);
    Refresh();
}

const Skill* SkillButton::ShownSkill() const {
    const std::vector<Skill*>& skills = PlayerController::Required().CurrentClass()->skills;
    // The slot number is authored and the list varies by class, so both ends are checked: with
    // three skills, slot 3 gives null. std::ssize is signed, which keeps the comparison with an
    // int sound. An entry in range may itself be null, and callers treat that as an empty slot
    // too.
    return m_slotID >= 0 && m_slotID < std::ssize(skills) ? skills[m_slotID] : nullptr;
}

void SkillButton::Refresh() {
    const Skill* skill = ShownSkill();
    // An empty slot keeps its last picture, which does not show because the whole object is
    // switched off next.
    if (skill) m_image->SetSprite(skill->ScreenSlotIcon());
    Owner().SetActive(skill != nullptr);
}

void SkillButton::OnUpdate() {
    // A loaded game empties the slots without an event.
    if (const Skill* skill = ShownSkill())
        m_button->SetInteractable(skill->CooldownProgress() <= 0.0f);
    else
        Refresh();
}

void PotionButton::Describe(Type<PotionButton>& type) {
    type.Field("primary", &PotionButton::m_primary);
    type.Field("image", &PotionButton::m_image);
    type.Field("button", &PotionButton::m_button);
    type.Message("Use", &PotionButton::Use);
}

void PotionButton::Use() {
    PlayerController::Required().GetInventory().UseEquippedItem(PlayerController::Required().CurrentClass()->Type(),
                                                                QuickSlot(m_primary));
}

void PotionButton::OnStart() {
    // An authored reference wins; the lookup on this object only fills a gap. Both must be set
    // before OnUpdate, which uses them unchecked.
    if (!m_image) m_image = GetComponent<Image>();
    if (!m_button) m_button = GetComponent<Button>();
}

void PotionButton::OnUpdate() {
    // Looked up afresh, as loading a game and emptying a slot change the answer without an event.
    const PlayerController& player = PlayerController::Required();
    const UsableItem* item = player.CurrentClass()->GetEquippedUsableItem(QuickSlot(m_primary));
    // Only the picture is switched off for an empty slot, not the object, so this update goes on
    // and notices when the slot is filled again.
    m_image->SetEnabled(item != nullptr);
    if (item && m_image->GetSprite() != item->screenSlotIcon) m_image->SetSprite(item->screenSlotIcon);
    // Pressable only if an item is equipped, the inventory still has one, and its cooldown is
    // over. The null test comes first because the other two read the item.
    m_button->SetInteractable(item && player.GetInventory().HasUsableItem(item->id) && !IsCoolingDown(*item));

    const Name key = m_primary ? Name("QuickItem_0") : Name("QuickItem_1");
    // The key does not pass through the on-screen button, so control and pause are tested here
    // before it may use the item.
    if (player.IsControllable() && !TimeManager::IsPaused() && Input::Pressed(key)) Use();
}

}

/*
 * Refreshes a skill's cooldown fill and a usable item's count in each update, reading both through
 * the player's current class. A class switch therefore shows without any event. With no player or
 * class, the last readout stays.
 */
#include "game/ui/hud/QuickSlotReadouts.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/skills/Skill.h"
#include "game/core/classes/PlayerClass.h"
#include "game/core/items/Inventory.h"
#include "game/core/items/UsableItem.h"
#include "game/core/utility/Utility.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

void SkillCooldownDial::OnUpdate() {
    const PlayerController* player = PlayerController::GetInstance();
    if (!player || !player->CurrentClass()) return;
    // A slot beyond the class's skills yields null, which is shown as a fill of 0.
    const Skill* skill = Utility::GetArrayElementAtOrDefault(player->CurrentClass()->skills, m_slotID, nullptr);
    Ref(GetComponent<Image>())->SetFillAmount(skill ? skill->CooldownProgress() : 0.0f);
}

void PotionCountLabel::OnUpdate() {
    const PlayerController* player = PlayerController::GetInstance();
    if (!player || !player->CurrentClass()) return;
    // The class says which item is in the slot; the count comes from the player's inventory.
    const UsableItem* item =
        m_primary ? player->CurrentClass()->primaryUsable : player->CurrentClass()->secondaryUsable;
    Ref(GetComponent<Text>())
        ->SetText(item ? std::to_string(player->GetInventory().GetNumberOfItems(ItemType::Usable, item->id)) : "");
}

}

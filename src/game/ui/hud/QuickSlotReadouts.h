#pragma once

#include "game/Common.h"

// What the skill and potion buttons show beyond their icons. Both follow the current class.
namespace Velmorian {

/// Fills its object's image by how much of a skill slot's cooldown is left.
class SkillCooldownDial final : public Component {
public:
    static void Describe(Type<SkillCooldownDial>& type) { type.Field("slotID", &SkillCooldownDial::m_slotID); }

private:
    void OnUpdate() override;

    int m_slotID = 0;
};

/// Writes into its object's text how many the player has of the item in a quick slot.
class PotionCountLabel final : public Component {
public:
    static void Describe(Type<PotionCountLabel>& type) { type.Field("primary", &PotionCountLabel::m_primary); }

private:
    void OnUpdate() override;

    bool m_primary = true;
};

}

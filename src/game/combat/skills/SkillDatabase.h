#pragma once

#include "game/combat/skills/Skill.h"

#include <span>

namespace Velmorian {

/// All skills. Saves keep ranks by position in these lists.
class SkillDatabaseAsset final : public Asset {
public:
    static void Describe(Type<SkillDatabaseAsset>& type);

    /// Each class's ids are unique.
    void OnLoaded() override;

    std::vector<Skill> warriorSkills;
    std::vector<Skill> rangerSkills;
    std::vector<Skill> mageSkills;
};

/// The skills of a game scene. It resets them when it is created, and again when the scene ends.
class SkillDatabase final : public Component, public Singleton<SkillDatabase> {
public:
    static void Describe(Type<SkillDatabase>& type);

    /// In the asset's order; empty in a scene without a database. Any unknown class counts as the Mage.
    static std::span<Skill> Skills(PlayerClassType classType);
    static std::span<Skill> WarriorSkills() { return Skills(PlayerClassType::Warrior); }
    /// The class's first skill with that id, or none.
    static Skill* GetSkill(PlayerClassType classType, int id);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<SkillDatabaseAsset> m_databaseAsset;
};

}

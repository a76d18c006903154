/*
 * Finds skills by class and id, and ties their state to the life of the scene. The asset outlives
 * the scene, so the component resets the skills when it is created and locks them when it is
 * destroyed.
 */
#include "game/combat/skills/SkillDatabase.h"

#include "game/core/utility/UniqueIDs.h"

#include <algorithm>

namespace Velmorian {

void SkillDatabaseAsset::Describe(Type<SkillDatabaseAsset>& type) {
    type.Field("warriorSkills", &SkillDatabaseAsset::warriorSkills);
    type.Field("rangerSkills", &SkillDatabaseAsset::rangerSkills);
    type.Field("mageSkills", &SkillDatabaseAsset::mageSkills);
}

void SkillDatabaseAsset::OnLoaded() {
    // Ids are compared within one list only, so two classes may share an id; GetSkill therefore
    // asks for the class too.
    RequireUniqueIDs(warriorSkills, &Skill::ID, &Skill::GetName, "the Warrior's skills");
    RequireUniqueIDs(rangerSkills, &Skill::ID, &Skill::GetName, "the Ranger's skills");
    RequireUniqueIDs(mageSkills, &Skill::ID, &Skill::GetName, "the Mage's skills");
}

void SkillDatabase::Describe(Type<SkillDatabase>& type) {
    type.Field("databaseAsset", &SkillDatabase::m_databaseAsset);
}

// The span points into the asset's own list, so changes made through it reach the skills
// themselves.
std::span<Skill> SkillDatabase::Skills(PlayerClassType classType) {
    SkillDatabaseAsset* asset = Exists() ? Instance()->m_databaseAsset.Get() : nullptr;
    if (!asset) return {};
    if (classType == PlayerClassType::Warrior) return asset->warriorSkills;
    return classType == PlayerClassType::Ranger ? asset->rangerSkills : asset->mageSkills;
}

Skill* SkillDatabase::GetSkill(PlayerClassType classType, int id) {
    const std::span<Skill> skills = Skills(classType);
    const auto found = std::ranges::find(skills, id, &Skill::ID);
    return found == skills.end() ? nullptr : &*found;
}

void SkillDatabase::OnCreate() {
    // A component that fails to become the instance must not reset skills already in use.
    if (!ClaimInstance()) return;
    for (const PlayerClassType classType : PLAYER_CLASS_TYPES)
        for (Skill& skill : Skills(classType)) skill.Initialize();
}

void SkillDatabase::OnDestroy() {
    if (!IsInstance()) return;
    for (const PlayerClassType classType : PLAYER_CLASS_TYPES)
        for (Skill& skill : Skills(classType)) skill.Dispose();
}

}

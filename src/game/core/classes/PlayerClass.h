#pragma once

#include "game/core/characters/BuffList.h"
#include "game/core/characters/CharacterAttributes.h"
#include "game/core/characters/CharacterStats.h"
#include "game/core/classes/ClassTypes.h"

namespace Engine {
class AnimatorController;
class Avatar;
class Sprite;
}

namespace Velmorian {

class AvatarPrefabSettings;
class AvatarTemplate;
class CombatProjectile;
class ILeveledCharacter;
class PlayerMotionController;
class Skill;
class SkillInstance;
struct EquipableItem;
struct PlayerCustomization;
struct UsableItem;

/// One of the hero's three selves, with its own attributes, health, energy, buffs, skills, equipment and figure.
/// The PlayerClassManager owns all three for the life of the player.
class PlayerClass final : public Object {
public:
    using Models = std::vector<Ref<GameObject>>;

    static void Describe(Engine::Type<PlayerClass>& type);

    Event<PlayerClass&> BuffsChanged;
    Event<PlayerClass&> HealthChanged;
    Event<PlayerClass&> EnergyChanged;

    // The figure, filled in by PlayerAvatarUtils.
    Ref<GameObject> model;  ///< Active only while the class is current.
    Ref<PlayerMotionController> controller;
    std::vector<Ref<GameObject>> weaponSockets;
    std::vector<Ref<GameObject>> aimTransforms;
    Ref<GameObject> defaultAimTransform;
    Ref<GameObject> defaultAimTarget;
    Vec3 defaultAimAxis;
    Ref<Avatar> avatarComponent;
    Ref<AvatarPrefabSettings> avatarProperties;
    std::shared_ptr<const PlayerCustomization> customization;

    // The equipment slots; none is an empty slot. Change them through the Inventory or PlayerEquipUtils.
    const EquipableItem* weapon = nullptr;  ///< The fists when nothing else.
    const EquipableItem* quickSwapWeapon = nullptr;
    const EquipableItem* torso = nullptr;
    const EquipableItem* helmet = nullptr;
    const EquipableItem* trousers = nullptr;
    const EquipableItem* boots = nullptr;
    const EquipableItem* gloves = nullptr;
    const EquipableItem* shoulders = nullptr;
    const EquipableItem* shield = nullptr;
    const EquipableItem* quiver = nullptr;
    const EquipableItem* necklace = nullptr;
    const EquipableItem* ring = nullptr;
    const UsableItem* mount = nullptr;
    const UsableItem* primaryUsable = nullptr;
    const UsableItem* secondaryUsable = nullptr;

    std::vector<Skill*> skills;  ///< By slot; none is an empty slot.
    Skill* castingSkill = nullptr;
    Ref<SkillInstance> castingSkillInstance;

    // What the equipment has created.
    Ref<CombatProjectile> weaponProjectile;
    Ref<CombatProjectile> quickSwapWeaponProjectile;
    Ref<CombatProjectile> quiverProjectile;
    Ref<CombatProjectile> overrideProjectile;  ///< A skill's; while it is set, it is fired in place of the others.
    Ref<GameObject> shieldModel;
    Ref<GameObject> quiverModel;
    Models weaponModels;  ///< The right hand's, then for paired swords and fists the left hand's.
    Models quickSwapWeaponModels;

    PlayerClassType Type() const { return m_type; }
    PlayerGender Gender() const { return m_gender; }
    Sprite* Icon() const { return m_icon; }
    AvatarTemplate* FemaleTemplate() const { return m_femaleTemplate; }
    /// Those of the class's gender.
    GameObject& Prefab() const { return *(m_gender == PlayerGender::Female ? m_femalePrefab : m_malePrefab); }
    AvatarTemplate& Template() const { return *(m_gender == PlayerGender::Female ? m_femaleTemplate : m_maleTemplate); }
    AnimatorController* DefaultAnimatorController() const { return m_defaultAnimatorController; }
    int MaxDamageReduction() const { return m_maxDamageReduction; }
    int ChanceForRandomBlock() const { return m_chanceForRandomBlock; }

    /// Sets the class up as a new game has it, at full health.
    void Initialize(const ILeveledCharacter& character);
    /// Takes gender and looks from the current game, or else the template's.
    void LoadCustomizaton();

    /// After changing the attributes, call CalculateStats.
    CharacterAttributes& Attributes() { return m_attributes; }
    const CharacterAttributes& Attributes() const { return m_attributes; }
    void SetAttributes(const CharacterAttributes& attributes) { m_attributes = attributes; }
    int AttributePoints() const { return m_attributePoints; }
    void SetAttributePoints(int points) { m_attributePoints = points; }
    const ICharacterStats& Stats() const { return m_stats; }
    /// The quick-swap weapon does not count.
    void CalculateStats(const ILeveledCharacter& character);

    /// Writes are clamped to the maximum as it is now.
    int Health() const { return m_health; }
    void SetHealth(int health);
    int Energy() const { return m_energy; }
    void SetEnergy(int energy);
    bool IsDead() const { return m_health <= 0; }
    /// A dead class gets a quarter of its health back.
    void Revive();

    std::span<const std::shared_ptr<Buff>> Buffs() const { return m_buffs.Items(); }
    int BuffCount() const { return m_buffs.Count(); }
    const std::shared_ptr<Buff>& GetBuff(int index) const { return m_buffs.At(index); }
    /// The first buff of exactly that class, not of one derived from it.
    template <class T>
    std::shared_ptr<T> GetBuff() const {
        for (const std::shared_ptr<Buff>& buff : Buffs())
            if (const Buff& candidate = *buff; typeid(candidate) == typeid(T)) return std::static_pointer_cast<T>(buff);
        return nullptr;
    }
    void AddBuff(std::shared_ptr<Buff> buff);
    void RemoveBuff(const std::shared_ptr<Buff>& buff);
    void RemoveBuff(int index);
    void ClearBuffs();
    void UpdateBuffs();

    /// Plain access to the slots by type. A slot of the other family reads as none and takes nothing.
    const EquipableItem* GetEquippedItem(PlayerEquipSlotType slot) const;
    const UsableItem* GetEquippedUsableItem(PlayerEquipSlotType slot) const;
    bool SetEquippedItem(const EquipableItem& item, PlayerEquipSlotType slot);
    bool SetEquippedUsableItem(const UsableItem& item, PlayerEquipSlotType slot);
    void ClearEquippedItem(PlayerEquipSlotType slot);
    void ClearEquippedUsableItem(PlayerEquipSlotType slot);
    static bool TakesEquipable(PlayerEquipSlotType slot);

    /// By exact name; none for an empty one.
    GameObject* FindWeaponSocket(std::string_view name) const;
    GameObject* FindAimTransform(std::string_view name) const;

private:
    PlayerClassType m_type = PlayerClassType::Warrior;
    PlayerGender m_gender = PlayerGender::Male;
    Ref<Sprite> m_icon;
    Ref<GameObject> m_malePrefab;
    Ref<GameObject> m_femalePrefab;
    Ref<AvatarTemplate> m_maleTemplate;
    Ref<AvatarTemplate> m_femaleTemplate;
    Ref<AnimatorController> m_defaultAnimatorController;
    int m_startHealth = 0;
    int m_startEnergy = 0;
    int m_startCriticalDamage = 0;
    int m_startCriticalChance = 0;
    int m_maxDamageReduction = 80;
    int m_chanceForRandomBlock = 0;
    CharacterAttributes m_startAttributes;

    CharacterAttributes m_attributes;
    CharacterStats m_stats;
    BuffList m_buffs{m_stats};
    int m_health = 0;
    int m_energy = 0;
    int m_attributePoints = 0;
};

}

#pragma once

#include "game/Common.h"
#include "game/core/classes/ClassTypes.h"

#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Velmorian {

class PlayerCharacter;
class PlayerClass;
class SkillInstance;

/// One class skill: its authored ranks, and its state in the present game. Skills live in the database asset for the
/// whole run, so a plain pointer to one is safe to keep.
class Skill {
public:
    class Rank {
    public:
        static void Describe(Type<Rank>& type);

        SkillInstance* Template() const { return m_template; }
        /// What the skill screen says about this rank.
        const std::string& Stats() const { return m_stats; }
        float Cooldown() const { return m_cooldown; }
        int Price() const { return m_price; }
        int EnergyCost() const { return m_energyCost; }
        int RequiredLevel() const { return m_requiredLevel; }

    private:
        Ref<SkillInstance> m_template;
        std::string m_stats;
        float m_cooldown = 0.0f;
        int m_price = 0;
        int m_energyCost = 0;
        int m_requiredLevel = 0;
    };

    static constexpr int LOCKED = -1;

    static void Describe(Type<Skill>& type);

    const std::string& GetName() const { return m_name; }
    /// Unique within its class.
    int ID() const { return m_id; }
    PlayerClassType GetPlayerClass() const { return m_playerClass; }
    Sprite* SkillWindowIcon() const { return m_skillWindowIcon; }
    Sprite* ScreenSlotIcon() const { return m_screenSlotIcon; }
    /// The animator's "SkillID" for the cast.
    int AnimationID() const { return m_animationID; }
    bool StartUnlocked() const { return m_startUnlocked; }

    int NumberOfRanks() const { return int(m_ranks.size()); }
    /// None outside the list.
    const Rank* GetRank(int index) const;
    int CurrentRankIndex() const { return m_currentRankIndex; }
    void SetCurrentRankIndex(int index) { m_currentRankIndex = index; }
    /// None while locked.
    const Rank* CurrentRank() const { return GetRank(m_currentRankIndex); }
    const Rank* NextRank() const { return GetRank(m_currentRankIndex + 1); }
    /// Both are 0 without a next rank.
    int NextRankPrice() const { return NextRank() ? NextRank()->Price() : 0; }
    int NextRankLevel() const { return NextRank() ? NextRank()->RequiredLevel() : 0; }
    bool CanBeEquipped() const { return CurrentRank() != nullptr; }
    /// Tests the level only; gold is the SkillManager's business.
    bool CanUnlockNextRank(const PlayerCharacter& playerCharacter) const;
    void UnlockNextRank(const PlayerCharacter& playerCharacter);

    /// Seconds left.
    float Cooldown() const { return m_cooldown; }
    /// 1 just after a cast, 0 when ready or locked.
    float CooldownProgress() const;
    /// Counts the cooldown down by one frame.
    void Update();

    /// As at the start of a new game.
    void Initialize() { Initialize(m_startUnlocked ? 0 : LOCKED, 0.0f); }
    /// A rank outside the list locks the skill.
    void Initialize(int rank, float cooldown);
    void Dispose() { Initialize(LOCKED, 0.0f); }

    /// Both are true while locked.
    bool HasEnoughEnergy(const PlayerCharacter& playerCharacter) const;
    bool HasRightWeapon(const PlayerClass& playerClass) const;
    bool IsWeaponOfRequiredType(const PlayerClass& playerClass) const;
    bool CanUse(const PlayerCharacter& playerCharacter) const;
    /// Starts a cast, with its cooldown, and takes the energy. None, and no change, unless CanUse.
    SkillInstance* Use(PlayerCharacter& playerCharacter);

    /// The live instance, made or brought up to the current rank; a running cast is aborted. None while locked.
    SkillInstance* GetInstance();
    void DestroyInstance();
    /// Whether a cast that cannot be aborted is still active.
    bool IsBusy() const;

private:
    std::string m_name;
    int m_id = 0;
    PlayerClassType m_playerClass = PlayerClassType::Warrior;
    Ref<Sprite> m_skillWindowIcon;
    Ref<Sprite> m_screenSlotIcon;
    int m_animationID = 0;
    bool m_startUnlocked = false;
    bool m_onlyInCombat = true;
    WeaponType m_requiredWeapon = WeaponType::Sword;  ///< Any of the flags will do; none asks for no weapon.
    std::vector<Rank> m_ranks = std::vector<Rank>(1);

    Ref<SkillInstance> m_instance;
    float m_cooldown = 0.0f;
    int m_currentRankIndex = LOCKED;
};

}

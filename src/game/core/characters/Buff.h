#pragma once

#include "game/Common.h"
#include "game/core/classes/ClassTypes.h"

namespace Engine {
class Archive;
class Sprite;
}

namespace Velmorian {

class CharacterStats;
class Skill;
struct UsableItem;

enum class BuffExpirationMode { External, Duration };

/// A passing change of statistics, shared (`std::shared_ptr`) by its maker and the character it is on.
/// Made with a duration, in seconds of game time, it runs out; made without, it lasts until Expire.
class Buff {
public:
    Buff() = default;
    explicit Buff(const Skill& skill);
    Buff(const Skill& skill, float duration);
    explicit Buff(const UsableItem& item);
    Buff(const UsableItem& item, float duration);
    virtual ~Buff() = default;

    /// Raised once when the buff ends, before its owner removes it.
    Event<Buff&> Done;

    /// The share that is used up, 0..1.
    float Progress() const { return m_progress; }
    bool IsDone() const { return m_progress >= 1.0f; }
    float Duration() const { return m_duration; }
    /// At least 0.05 s. It does not change how the buff ends.
    void SetDuration(float seconds);
    bool HideInUI() const { return m_hideInUI; }
    void SetHideInUI(bool hide) { m_hideInUI = hide; }
    bool CanBeSaved() const { return m_canBeSaved; }
    void SetCanBeSaved(bool canBeSaved) { m_canBeSaved = canBeSaved; }
    Sprite* Icon() const { return m_icon; }

    /// Apply runs again on every recalculation, without a Remove before it.
    virtual void Apply(CharacterStats& stats) = 0;
    virtual void Remove(CharacterStats& stats) = 0;

    /// Advances by one frame; true when the buff is done.
    bool Update();
    /// Ends the buff now. Its owner removes it at its next update.
    void Expire();
    /// Starts the duration again, also for a buff that is done but not yet removed.
    void Reset();

    /// Finds the icon again after loading, from the skill or item that made the buff.
    void LoadCachedIcon();
    /// Lists what a save holds of the buff.
    virtual void Members(Archive& archive);

protected:
private:
    void ExpireAfter(float seconds);

    PlayerClassType m_cachedPlayerClass = PlayerClassType::Warrior;
    int m_cachedSkillID = -1;
    int m_cachedItemID = -1;
    float m_elapsedTime = 0.0f;
    float m_duration = 0.0f;
    BuffExpirationMode m_expirationMode = BuffExpirationMode::External;
    bool m_hideInUI = false;
    bool m_canBeSaved = true;
    Ref<Sprite> m_icon;
    float m_progress = 0.0f;
};

}

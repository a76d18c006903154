#pragma once

#include "game/combat/skills/PlayerSkill.h"
#include "game/core/characters/Buffs.h"
#include "game/core/classes/PlayerClass.h"

namespace Velmorian {

/// A skill that gives its caster a timed bonus and stays active while that lasts. Casting it again restarts the bonus.
class BuffSpell : public PlayerSkill {
public:
    static void Describe(Type<BuffSpell>& type);

    float Duration() const { return m_duration; }
    bool CanBeAborted() const override { return true; }
    void OnExecute() override;

protected:
    void OnAbort() override;
    /// Takes the bonus off the caster at once.
    void WithdrawBuff();

private:
    void CreateHolders() override;
    void OnInit(Skill& skill) override;
    void HandleBuffDone();

    /// Takes over a buff that an earlier instance has left on the class, or makes one.
    virtual std::shared_ptr<Buff> CreateBuff(const Skill& skill) = 0;
    /// Gives the buff its strength for the coming cast.
    virtual void OnInitBuff(const std::shared_ptr<Buff>& buff) = 0;

    float m_duration = 0.0f;
    Ref<GameObject> m_effectPrefab;
    Vec3 m_effectOffset;

    Ref<CombatVisualEffect> m_effect;
    std::shared_ptr<Buff> m_buff;
};

/// A BuffSpell whose buff raises one statistic.
template <class BuffKind>
class StatBuffSpell : public BuffSpell {
protected:
    virtual int Amount() const { return m_bonus; }

    int m_bonus = 0;

private:
    std::shared_ptr<Buff> CreateBuff(const Skill& skill) override {
        if (auto running = CasterClass().template GetBuff<BuffKind>()) return running;
        return std::make_shared<BuffKind>(skill, Duration());
    }

    void OnInitBuff(const std::shared_ptr<Buff>& buff) override {
        auto& bonus = static_cast<BuffKind&>(*buff);
        if (bonus.Amount() == Amount()) return;
        // Removal subtracts the amount as it is then, so it must not change while the buff is applied.
        PlayerClass& owner = CasterClass();
        const bool isApplied = owner.GetBuff<BuffKind>() == buff;
        if (isApplied) owner.RemoveBuff(buff);
        bonus.SetAmount(Amount());
        if (isApplied) owner.AddBuff(buff);
    }
};

class Courage final : public StatBuffSpell<CourageBuff> {
public:
    static void Describe(Type<Courage>& type);
};

class Defence final : public StatBuffSpell<DefenceBuff> {
public:
    static void Describe(Type<Defence>& type);
};

class Brave final : public StatBuffSpell<BraveBuff> {
public:
    static void Describe(Type<Brave>& type);
};

class Faith final : public StatBuffSpell<FaithBuff> {
public:
    static void Describe(Type<Faith>& type);
};

class Protection final : public StatBuffSpell<ProtectionBuff> {
public:
    static void Describe(Type<Protection>& type);
};

/// Every blow heals the Warrior by a percentage of its full health. Unlike the others, the bonus lapses during a
/// recast.
class LifeAndDeath final : public StatBuffSpell<LifeAndDeathBuff> {
public:
    static void Describe(Type<LifeAndDeath>& type);

private:
    int Amount() const override;
    void OnAbort() override;
};

}

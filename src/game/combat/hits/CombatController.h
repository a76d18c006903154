#pragma once

#include "game/Common.h"

#include <vector>

namespace Velmorian {

class Character;

/// A fighter's engagement: its enemies, the one it targets, and whether it is in combat.
/// Combat lasts from the first enemy registered to the last one unregistered.
class CombatController : public Component {
public:
    Event<> CombatStarted;
    Event<> CombatEnded;
    Event<> TargetChanged;

    Character* CurrentTarget() const { return m_currentTarget; }
    /// Registers a new target as an enemy. A dead one is ignored; none clears the target.
    virtual void SetCurrentTarget(Character* target);

    bool IsInCombat() const { return m_isInCombat; }
    /// Only stores the value.
    void SetIsInCombat(bool inCombat) { m_isInCombat = inCombat; }

    /// In order of registration. One destroyed this frame still stands here, as none. Copy the list before a loop
    /// that registers or unregisters.
    const std::vector<Ref<Character>>& Enemies() const { return m_enemies; }
    int EnemyCount() const { return int(m_enemies.size()); }
    bool IsRegistered(const Character* enemy) const;

    /// Both tell whether the set changed. The dead are not registered.
    virtual bool OnRegisterEnemy(Character* enemy);
    virtual bool OnUnregisterEnemy(Character* enemy);

    /// Any of the enemies, each as likely; none without enemies.
    virtual Character* ChooseRandomEnemy();
    void AssignRandomTarget() { SetCurrentTarget(ChooseRandomEnemy()); }

    void RaiseTargetChangedEvent() { TargetChanged(); }
    void RaiseCombatStartedEvent() { CombatStarted(); }
    void RaiseCombatEndedEvent() { CombatEnded(); }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

    /// Stores and registers the target without announcing it; false when it is refused or no change.
    bool AcceptTarget(Character* target);
    /// Adds to the set and nothing else; false for none, the dead and the already registered.
    bool AddEnemy(Character* enemy);
    /// Takes from the set, and picks another target if need be; false for one that is not registered.
    bool RemoveEnemy(Character* enemy);
    /// The last enemy has been unregistered or destroyed. Ends the combat.
    virtual void OnEnemiesGone();
    /// One of the candidates, each as likely; without a candidate the first enemy.
    Character* RollEnemy(bool (*isCandidate)(const Character&)) const;

    std::vector<Ref<Character>> m_enemies;

private:
    void ForgetDestroyedEnemies();

    Ref<Character> m_currentTarget;
    bool m_isInCombat = false;
};

}

#pragma once

#include <vector>

#include "game/ai/frame/AnimatedModule.h"

namespace Velmorian {

class Character;
class CombatController;

/// What the combat modules of all kinds share: following the combat controller's target as the opponent, entering and
/// leaving fights on both sides, and dying. The body needs a Character and a CombatController.
class EngagementModule : public AnimatedModule {
public:
    /// None without a target. The dead keep their last one.
    GameObject* Opponent() const { return m_opponent; }
    bool IsDead() const;

    // As working memory has them.
    bool IsInCombat() const;
    void SetIsInCombat(bool inCombat);
    /// The opponent is busy with this fighter, which may therefore attack instead of waiting its turn.
    bool IsActiveTarget() const;
    bool GoToLastKnowPosition() const;
    void SetGoToLastKnowPosition(bool go);
    float DistanceToOpponent() const;

    /// Both reach the other side only when this side changed. True when the opponent is registered now.
    bool OnRegisterOpponent(Character* opponent);
    void OnUnregisterOpponent(Character* opponent);

    /// How much thicker the opponent's body is than this fighter's own. "distanceToOpponent" leaves it out, so that a
    /// reach that suits a man's body also reaches a beast as broad as the dragon.
    static float ExtraBulk(const GameObject& self, const GameObject& opponent);
    /// Seen from above.
    static float CalculateDistanceToTarget(Vec3 self, Vec3 target) { return Length(Flat(target - self)); }

    /// Takes the detected characters for enemies, and forgets the enemies that are not among them.
    virtual void OnValidateOpponents() {}
    /// The attacker may be gone.
    virtual void OnHit(Character* /*attacker*/) {}
    /// A request without an opponent is ignored.
    virtual void OnAssistanceRequested(GameObject* /*opponent*/) {}
    /// Every enemy forgets this fighter, and nothing sees it or bumps into it any more. It keeps its own list.
    virtual void OnDead();

protected:
    void OnInitialize() override;

    virtual void HandleTargetChanged();
    virtual void HandleCombatStarted() {}
    virtual void HandleCombatEnded() {}

    /// Whether a detected character counts as an opponent.
    virtual bool Accepts(const Character& /*detected*/) const { return false; }
    /// For each accepted character that is registered, in order of detection.
    virtual void OnOpponentSighted(Character& /*opponent*/) {}
    /// Registers the accepted characters before it drops the others, so that combat lasts while the enemies change.
    void ValidateOpponents(bool keepUnseen);

    /// The opponent targets this fighter, has it as its only enemy, or keeps no list of enemies.
    bool IsEngagedWithOpponent() const;
    /// Publishes where the opponent is and how it fares, or that there is none.
    void PublishOpponent() const;
    /// Turns on an attacker unless this fighter is busy trading blows with its opponent.
    void TurnOnWhileWaiting(Character* attacker);
    /// The part of dying that leaves memory alone: enemies forget it, and nothing sees it or bumps into it any more.
    void LeaveTheFight();

    Ref<Character> m_character;
    Ref<CombatController> m_combatController;

private:
    Ref<GameObject> m_opponent;
    Ref<Character> m_opponentCharacter;
    Ref<CombatController> m_opponentCombatController;

    std::vector<Ref<Character>> m_detectedOpponents;
    std::vector<Ref<Character>> m_enemiesToUnregister;
};

}

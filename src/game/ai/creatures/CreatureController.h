#pragma once

#include <vector>

#include "engine/ai/AIRig.h"
#include "engine/animation/Animator.h"
#include "game/Common.h"
#include "game/ai/frame/SlowDown.h"
#include "game/combat/hits/AttackHitInfo.h"
#include "game/combat/status/IStatusEffectHandler.h"

namespace Velmorian {

/// What the root components of beasts and game animals share. They pass messages and status effects on to the agent's
/// combat and animation modules, either of which may be missing.
template <class Combat, class Animation>
class CreatureController : public Component, public IStatusEffectHandler {
public:
    static void Describe(Type<CreatureController>& type) {
        type.Field("canBeStunned", &CreatureController::m_canBeStunned);
        type.Field("speedParameters", &CreatureController::m_speedParameters);
        type.Message("OnHitByAttack", &CreatureController::OnHitByAttack);
        type.Message("OnValidateOpponents", &CreatureController::OnValidateOpponents);
        type.Message("OnStartPanicking", &CreatureController::OnStartPanicking);
        type.Message("OnStopPanicking", &CreatureController::OnStopPanicking);
    }

    Combat* CombatModule() const { return m_aiRig ? m_aiRig->FindModule<Combat>() : nullptr; }
    Animation* AnimationModule() const { return m_aiRig ? m_aiRig->FindModule<Animation>() : nullptr; }

    bool OnStunBegin(Character* /*attacker*/) override { return SetStunned(true); }
    void OnStunEnd() override { SetStunned(false); }

    /// Slows its clips by the percentage, and its speeds by that and then by half.
    bool OnSlowDownBegin(Character* /*attacker*/, int percentage) override {
        const float pace = SlowedPace(percentage);
        if (m_animator) m_animator->SetSpeed(pace);
        if (m_aiRig) SlowSpeeds(m_aiRig->Memory(), m_speedParameters, pace, m_originalSpeedValues);
        return true;
    }

    void OnSlowDownEnd() override {
        if (m_animator) m_animator->SetSpeed(1.0f);
        if (m_aiRig) RestoreSpeeds(m_aiRig->Memory(), m_speedParameters, m_originalSpeedValues);
    }

    /// Where it falls from does not matter to a beast.
    bool OnKnockDownBegin(Character* attacker, Vec3 /*awayFrom*/) override {
        if (!CombatModule() || !AnimationModule()) return false;
        CombatModule()->OnKnockDownBegin(attacker);
        return true;
    }

    /// The tree gets it up.
    void OnKnockDownEnd() override {}

protected:
    void OnCreate() override {
        m_animator = GetComponentInChildren<Animator>();
        m_aiRig = GetComponentInChildren<AIRig>();
    }

    void OnHitByAttack(const AttackHitInfo& hit) {
        if (auto* combat = CombatModule()) combat->OnHit(hit.attacker);
        if (auto* animation = AnimationModule()) animation->OnHit(hit);
    }

    void OnValidateOpponents() {
        if (auto* combat = CombatModule()) combat->OnValidateOpponents();
    }

    void OnStartPanicking() {
        if (auto* combat = CombatModule()) combat->OnStartPanicking();
    }

    void OnStopPanicking() {
        if (auto* combat = CombatModule()) combat->OnStopPanicking();
    }

private:
    bool SetStunned(bool stunned) {
        if (!m_canBeStunned || !CombatModule() || !AnimationModule()) return false;
        AnimationModule()->SetStunned(stunned);
        return true;
    }

    bool m_canBeStunned = true;
    /// The keys of working memory from which its tree takes its speeds.
    std::vector<Name> m_speedParameters;

    Ref<Animator> m_animator;
    Ref<AIRig> m_aiRig;
    /// One for each of those keys while it is slowed.
    std::vector<float> m_originalSpeedValues;
};

}

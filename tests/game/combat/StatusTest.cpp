/*
 * Applies freeze, stun, slow-down, knock-down and burn to a Bandit and checks which take hold,
 * which displace others and when they end. A probe component on the victim answers the handler
 * calls and writes them to a log, so the exact order of beginnings and ends can be compared as a
 * string. Burns are judged by lost health and by the damage numbers shown.
 */
#include "CombatTest.h"
#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/projectiles/CombatUtils.h"
#include "game/combat/status/DamageOverTimeStatus.h"
#include "game/combat/status/FreezeStatus.h"
#include "game/combat/status/HinderingStatuses.h"
#include "game/combat/status/IStatusEffectHandler.h"

namespace Velmorian {
namespace {

/// Writes a capital for each beginning and a small letter for each end: stun, slow-down (L) and knock-down.
struct HandlerProbe : Component, IStatusEffectHandler {
    bool OnStunBegin(Character*) override { return Begin('S'); }
    void OnStunEnd() override { log += 's'; }
    bool OnSlowDownBegin(Character*, int) override { return Begin('L'); }
    void OnSlowDownEnd() override { log += 'l'; }
    bool OnKnockDownBegin(Character*, Vec3) override { return Begin('K'); }
    void OnKnockDownEnd() override { log += 'k'; }
    // A refused condition leaves no letter, so a small letter without its capital would reveal an
    // end for something that never began.
    bool Begin(char letter) {
        if (accepts) log += letter;
        return accepts;
    }

    bool accepts = true;
    std::string log;
};

class Statuses : public CombatTest {
protected:
    // The animator's speed of 1.25 is deliberately not 1, so that a reset to the usual speed can't
    // pass for a restored one.
    HandlerProbe& Victim() {
        return Fighter("Bandit", {}, "object 'Model' { Animator { speed = 1.25 }, SkinnedMeshRenderer {} }")
            .Owner()
            .AddComponent<HandlerProbe>();
    }
    // Applies the conditions in the order of their letters, reusing a component that is already
    // there. F stands for freeze, for which the probe has no call, so it shows only through its
    // effect on the others.
    static void Apply(HandlerProbe& victim, std::string_view conditions, float duration = 1.0f) {
        GameObject& object = victim.Owner();
        for (const char letter : conditions) {
            if (letter == 'F')
                object.GetOrAddComponent<FreezeStatus>().OnApplyEffect(Assets::Load<Material>("materials/ice"),
                                                                       duration);
            if (letter == 'S') object.GetOrAddComponent<StunStatus>().OnApplyEffect(nullptr, nullptr, duration);
            if (letter == 'L') object.GetOrAddComponent<SlowDownStatus>().OnApplyEffect(nullptr, duration, 50);
            if (letter == 'K') object.GetOrAddComponent<KnockDownStatus>().OnApplyEffect(nullptr, duration, {});
        }
    }
    static BurnStatus& Burn(Character& victim, int damage, float duration, CombatVisualEffect* effect = nullptr) {
        auto& burn = victim.Owner().GetOrAddComponent<BurnStatus>();
        burn.OnApplyEffect(victim, nullptr, damage, duration, effect);
        return burn;
    }
};

TEST_F(Statuses, TheChanceTestNeedsBothRolls) {
    // The first roll must be below the chance and the second above the resistance. A chance of 30
    // holds at 29 but not at 30, and even with no resistance a second roll of 0 fails.
    const struct {
        int chance, resistance;
        double first, second;
        bool holds;
    } cases[] = {{30, 0, 29, 1, true},
                 {30, 0, 30, 1, false},
                 {100, 0, 0, 0, false},
                 {100, 98, 99, 99, true},
                 {100, 99, 0, 99, false}};
    for (const auto& c : cases) {
        Random::Script({c.first, c.second});
        EXPECT_EQ(CharacterStatus::TakesHold(c.chance, c.resistance), c.holds)
            << c.chance << " against " << c.resistance;
        EXPECT_EQ(Random::ScriptedDrawsLeft(), 0);
    }
}

TEST_F(Statuses, StrongerConditionsDisplaceOrRefuseWeakerOnes) {
    // Freeze ends a stun or slow-down, keeps a knock-down and refuses whatever comes after it. A
    // repeated stun or slow-down ends and begins anew, while a repeated knock-down is ignored. In
    // "LSl" the stun begins before the slow-down it displaces has ended.
    const std::pair<const char*, const char*> cases[] = {
        {"SF", "Ss"}, {"LF", "Ll"},  {"KF", "K"},   {"FS", ""},   {"FL", ""},
        {"FK", ""},   {"SS", "SsS"}, {"LS", "LSl"}, {"KS", "KS"}, {"SL", "S"},
        {"SK", "S"},  {"KL", "KL"},  {"LL", "LlL"}, {"LK", "LK"}, {"KK", "K"},
    };
    for (const auto& [applied, calls] : cases) {
        HandlerProbe& victim = Victim();
        Apply(victim, applied);
        EXPECT_EQ(victim.log, calls) << applied;
    }
}

TEST_F(Statuses, AKnockDownThatRunsOutUnderAFreezeEndsWithIt) {
    HandlerProbe& victim = Victim();
    Apply(victim, "K", 1.0f);
    Apply(victim, "F", 3.0f);
    // The knock-down's own second is long over, but its end is held back until the freeze of 3
    // seconds runs out.
    RunFor(2.9f);
    EXPECT_EQ(victim.log, "K");
    RunFor(0.2f);
    EXPECT_EQ(victim.log, "Kk");
}

TEST_F(Statuses, DeathEndsWhatTookHoldAndNothingElse) {
    HandlerProbe& victim = Victim();
    victim.accepts = false;
    // The handler refuses this stun, so death must not report an end for it. The conditions
    // applied to the dead body must not begin either.
    Apply(victim, "S");
    victim.accepts = true;
    Apply(victim, "LK");
    victim.GetComponent<Character>()->Kill();
    Apply(victim, "SLK");
    RunFor(2.0f);
    EXPECT_EQ(victim.log, "LKlk");
}

TEST_F(Statuses, FreezingTwiceStillGivesBackTheOriginalLookAndSpeed) {
    HandlerProbe& victim = Victim();
    const auto& animator = *victim.GetComponentInChildren<Animator>();
    const auto& skin = *victim.GetComponentInChildren<SkinnedMeshRenderer>();
    // The second freeze finds speed 0 and the ice material already in place, and must not remember
    // those as the original state.
    Apply(victim, "FF");
    EXPECT_EQ(animator.Speed(), 0.0f);
    EXPECT_EQ(skin.SharedMaterials()[0]->GetShader(), Shader::Ice);
    RunFor(1.1f);
    EXPECT_EQ(animator.Speed(), 1.25f);
    EXPECT_EQ(skin.SharedMaterials()[0], &Material::Default());
}

TEST_F(Statuses, ABurnTicksAtOnceAndThenEverySecond) {
    // Ticks fall at 0, 1, 2, 3 and 4 seconds for a duration of 5, and at 5 as well for 5.5. A
    // duration of 0 gives none.
    for (const auto& [duration, ticks] : {std::pair{5.0f, 5}, {5.5f, 6}, {0.0f, 0}}) {
        m_texts.clear();
        Character& victim = Fighter("Bandit");
        const BurnStatus& burn = Burn(victim, 100, duration);
        // The first tick comes within the call, before any time has passed.
        EXPECT_EQ(m_texts.size(), std::size_t(ticks > 0));
        RunFor(7.0f);
        EXPECT_EQ(FULL - victim.Health(), ticks * BLOW) << duration;
        EXPECT_FALSE(burn.IsActive());
    }
}

TEST_F(Statuses, ABurnRestartsAndOneWithoutDamageOnlyEndsTheOld) {
    Character& victim = Fighter("Bandit");
    Burn(victim, 100, 5.0f);
    RunFor(0.5f);
    Burn(victim, 100, 2.0f);
    RunFor(1.2f);
    // The numbers come at 0, 0.5 and 1.5 seconds. Had the first burn gone on beside the second,
    // its tick at 1.0 would make four.
    EXPECT_EQ(m_texts.size(), 3u);
    EXPECT_FALSE(Burn(victim, 0, 5.0f).IsActive());
    EXPECT_TRUE(WasLogged("Burn damage is ZERO! Aborting."));
}

TEST_F(Statuses, AFirstTickThatKillsEndsTheBurnAndItsEffect) {
    CombatVisualEffect* flames = CombatUtils::InstantiateVisualEffect(Assets::Load<GameObject>("effects/burning"));
    Character& victim = Fighter("Bandit");
    // The victim dies inside OnApplyEffect, so the burn must already be over when the call
    // returns, with no flames left behind and no later tick.
    EXPECT_FALSE(Burn(victim, 5000, 5.0f, flames).IsActive());
    EXPECT_EQ(Scenes::Find<PooledParticleEffect>(), nullptr);
    RunFor(2.0f);
    EXPECT_EQ(m_texts.size(), 1u);
}

}
}

/*
 * Gives the combat tests a scene in which fighters record what happens to them. Fighter spawns a
 * character from a script and adds a MessageProbe, whose hits and log the tests read back after
 * they have advanced time. The fixture also listens to the CombatTextSystem that it spawns, and
 * gathers the texts shown in m_texts.
 */
#pragma once

#include "game/combat/feedback/CombatTextSystem.h"
#include "game/combat/feedback/PooledParticleEffect.h"
#include "game/combat/hits/AttackHitInfo.h"
#include "game/core/characters/Character.h"
#include "support/EngineTest.h"

namespace Velmorian {

/// Notes the combat messages that its object gets.
struct MessageProbe : Component {
    static void Describe(Type<MessageProbe>& type) {
        type.Message("OnHitByAttack", &MessageProbe::OnHit);
        type.Message("OnPlayerEnterCombat", &MessageProbe::OnEnter);
        type.Message("OnPlayerExitCombat", &MessageProbe::OnExit);
    }
    void OnHit(const AttackHitInfo& hit) { hits.push_back(hit); }
    // Each entry ends with a space, so a test can compare the order of several messages as one
    // string.
    void OnEnter() { log += "enter "; }
    void OnExit() { log += "exit "; }

    std::vector<AttackHitInfo> hits;
    std::string log;
};

/// An empty scene for fighters of 1000 health, who face +Z and whose every blow costs 99.
class CombatTest : public GameTest {
protected:
    static constexpr int FULL = 1000;
    static constexpr int BLOW = 99;

    CombatTest() {
        Spawn("return object 'Text' { CombatTextSystem {} }")
            .GetComponent<CombatTextSystem>()
            ->Shown.Add(nullptr, [this](const CombatTextSystem::Text& text) { m_texts.push_back(text); });
    }

    // The faction doubles as the object's name, and parts is script text placed among its
    // components and children. Both damage bounds are 100, so no blow depends on chance.
    Character& Fighter(std::string_view faction, Vec3 position = {}, std::string_view parts = "") {
        GameObject& object = Spawn(fmt::format(R"(return object "{0}" {{
            GenericCharacter {{ faction = "{0}", stats = {{ maxHealth = 1000, physicalDamage = {{ 100, 100 }},
                magicalDamage = {{ 0, 0 }}, blockReduction = 50 }} }},
            require("lib/fighter").parts {{ dissolve = false }},
            {1}
        }})",
                                               faction, parts));
        object.SetPosition(position);
        object.AddComponent<MessageProbe>();
        return *object.GetComponent<Character>();
    }

    // Works only for characters made by Fighter, since others carry no probe.
    static const std::vector<AttackHitInfo>& HitsOn(const Character& character) {
        return character.GetComponent<MessageProbe>()->hits;
    }

    /// By the name of its holder.
    static bool IsEffectPlaying(std::string_view name) {
        // Looks for names such as "[POOLED_EFFECT]_Block(Clone)".
        return std::ranges::any_of(Scenes::FindAll<PooledParticleEffect>(), [&](const PooledParticleEffect* effect) {
            return effect->Owner().GetName().starts_with(fmt::format("[POOLED_EFFECT]_{}(Clone)", name));
        });
    }

    std::vector<CombatTextSystem::Text> m_texts;
};

}

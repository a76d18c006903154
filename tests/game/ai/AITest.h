/*
 * Builds fighters from short Lua expressions and lets a test play the part of their senses and
 * their enemies. A test places fighters, tells them through the handle it gets back what they see
 * or suffer, ticks the engine, and then reads their working memory, combat controller or animator.
 * The handle changes the detected list or the character first and sends the matching message
 * after, so the receivers find the new state.
 */
#pragma once

#include "engine/ai/AIRig.h"
#include "engine/animation/Animator.h"
#include "game/ai/frame/AICombatController.h"
#include "game/ai/frame/AttackHarness.h"
#include "game/combat/hits/AttackHitInfo.h"
#include "game/core/characters/Character.h"
#include "support/EngineTest.h"

namespace Velmorian {

/// Bare fighters on a floor with a navigation mesh: no figures, and no tree unless one is given.
class AITest : public GameTest {
protected:
    // A handle that owns nothing: it must not be used once the body is destroyed. The accessors
    // dereference what they look up, so ask only for parts the fighter was built with; a wolf, for
    // example, is given no attack harness by its builder.
    struct Fighter {
        GameObject& body;

        Character& GetCharacter() const { return *body.GetComponent<Character>(); }
        CombatController& Combat() const { return *body.GetComponent<CombatController>(); }
        AttackHarness& Harness() const { return *body.GetComponent<AttackHarness>(); }
        Animator& GetAnimator() const { return *body.GetComponentInChildren<Animator>(); }
        AIRig& Agent() const { return *body.GetComponentInChildren<AIRig>(); }
        WorkingMemory& Memory() const { return Agent().Memory(); }

        /// As its tree would after looking about.
        void Sees(std::initializer_list<Fighter> others) const {
            // The list is replaced, not added to, so an empty call means that the fighter has lost
            // sight of everyone.
            AspectList& detected = Memory().EditAspects("detectedCharacters");
            detected.clear();
            for (const Fighter& other : others) detected.push_back({nullptr, other.body});
            body.SendMessage("OnValidateOpponents");
        }
        // Only the message is sent; no health is taken here.
        void IsHitBy(const Fighter& attacker) const {
            body.SendMessage("OnHitByAttack",
                             AttackHitInfo{attacker.GetCharacter(), attacker.body.Position(), {}, {}, true, true});
        }
        void Dies() const {
            GetCharacter().Kill();
            body.SendMessage("OnDead");
        }
    };

    // Every fighter, the hero included, gets the tag and layer "Enemy"; the faction is what tells
    // them apart. A hero gets the default harness unless another is passed.
    static constexpr const char* BUILDERS = R"(
        local function fighter(name, faction, parts, rig)
          return object(name) {
            tag = "Enemy", layer = "Enemy",
            GenericCharacter { faction = faction, stats = { maxHealth = 101, maxEnergy = 20 } },
            CharacterMover {}, SquadMember {}, parts,
            object "Model" { Animator {} },
            object "AI" { AIRig(rig), PerceptionEntity {} },
          }
        end
        local function bandit(name, rig)
          local lookup = AnimationSyncLookup { keys = { "slash" }, values = { 7 } }
          return fighter(name, "Bandit",
            { AICombatController {}, AIControllerMelee { attackToHitLookup = lookup, attackToBlockLookup = lookup } },
            with({ modules = { AIEnemyMeleeCombatModule {}, AISharedStatusModule {} } }, rig or {}))
        end
        local function wolf(name, rig)
          return fighter(name, "Predator_Wolf",
            { CombatController {}, CreatureControllerAggressive { speedParameters = { "runSpeed" } } },
            with({ modules = { CreatureAggressiveCombatModule {}, CreatureAggressiveAnimationModule {},
                               CreatureSharedStatusModule {} } }, rig or {}))
        end
        local function hero(name, harness)
          return fighter(name, "Player", { CombatController {}, harness or require "lib/ai/harness" }, {})
        end
        )";

    AITest() {
        // The box is 2 high with its centre at -1, so its top lies at height 0, where fighters are
        // placed, and it reaches 20 from the origin each way.
        Spawn(
            R"(return object "Floor" { NavigationMesh {}, BoxCollider { size = { 40, 2, 40 }, center = { 0, -1, 0 } } })");
    }

    /// The expression may use the builders above.
    Fighter Place(std::string_view expression, Vec3 position = {}) {
        // The builders are locals of the Lua chunk, so they go in front of each expression. Both
        // texts are arguments of the format, so their braces need no doubling.
        GameObject& body = Spawn(fmt::format("{} return {}", BUILDERS, expression));
        body.SetPosition(position);
        return {body};
    }
};

}

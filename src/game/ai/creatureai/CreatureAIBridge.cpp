/*
 * Connects the engine's creature minds to the game's characters and the player's combat.
 * InstallCreatureAIHooks hands the engine functions that it calls when a creature engages, gives
 * up a chase, weighs a target or is shot. PlayerCombatOf filters out everyone but the player, so
 * fights between others leave his combat state alone. Strikes take another path:
 * LandCreatureHitOnPlayer works out the raw damage and passes it to the player's
 * CreatureAIPlayerDamage, which applies his defences.
 */
#include "game/ai/creatureai/CreatureAIBridge.h"

#include "engine/ai/CreatureAI.h"
#include "game/ai/creatureai/CreatureAIAudio.h"
#include "game/ai/creatureai/CreatureAIPlayerDamage.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/combat/projectiles/BulletStatus.h"
#include "game/combat/projectiles/ProjectileStatus.h"
#include "game/combat/projectiles/SkillBulletController.h"
#include "game/combat/projectiles/SkillProjectileController.h"
#include "game/core/characters/Character.h"
#include "game/core/characters/RPGUtils.h"
#include "game/player/feedback/PlayerAudioController.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {
namespace {

// The kinds of shot are tried in turn, and the first component found decides, even if its attacker
// is null. A new kind of projectile needs a line here, or creatures will not learn who fired it.
Character* ShooterOf(GameObject& shot) {
    if (auto* status = shot.GetComponent<ProjectileStatus>()) return status->GetAttacker();
    if (auto* status = shot.GetComponent<BulletStatus>()) return status->GetAttacker();
    if (auto* bullet = shot.GetComponent<SkillBulletController>()) return bullet->GetAttacker();
    if (auto* projectile = shot.GetComponent<SkillProjectileController>()) return projectile->GetAttacker();
    return nullptr;
}

void OnEngaged(CreatureAI& creature, GameObject& target) {
    PlayerCombatController* combat = PlayerCombatOf(&target);
    if (!combat) return;
    target.SendMessage("OnPlayerEnterCombat");
    // Set before the event is raised, so that its listeners already find the creature as the
    // current target.
    combat->SetCurrentTarget(creature.GetComponent<Character>());
    combat->RaiseCombatStartedEvent();
}

void OnGaveUpChase(CreatureAI& /*creature*/, GameObject& target) {
    if (PlayerCombatController* combat = PlayerCombatOf(&target)) EndPlayerCombat(*combat);
}

// Only a living character can be a target. A creature that has no Character itself has no side to
// compare, so it may go for any living one.
bool CanTarget(const CreatureAI& creature, const GameObject& target) {
    const Character* victim = target.GetComponent<Character>();
    if (!victim || victim->Health() <= 0) return false;
    const Character* self = creature.GetComponent<Character>();
    return !self || RPGUtils::AreCharactersEnemies(self, victim);
}

}

// Both components must sit on this very object; a child of the player gives null.
PlayerCombatController* PlayerCombatOf(GameObject* object) {
    const PlayerController* player = object ? object->GetComponent<PlayerController>() : nullptr;
    return player ? object->GetComponent<PlayerCombatController>() : nullptr;
}

// The target and the combat state are cleared before anyone is told, so those who hear the message
// or the event already see the player out of combat.
void EndPlayerCombat(PlayerCombatController& combat) {
    combat.SetCurrentTarget(nullptr);
    // The creature may stay registered, but the controller must not think the fight goes on: the next enemy that
    // comes would then find it in combat already, and never put the player into it.
    combat.SetIsInCombat(false);
    combat.SendMessage("OnPlayerExitCombat");
    combat.RaiseCombatEndedEvent();
}

void InstallCreatureAIHooks() {
    CreatureAIHooks& hooks = CreatureAI::Hooks();
    hooks.engaged = &OnEngaged;
    hooks.gaveUpChase = &OnGaveUpChase;
    hooks.canTarget = &CanTarget;
    // The engine deals in objects and not in the game's characters, so the shooter is handed over
    // as its owner, or null if none is known.
    hooks.shooterOf = [](GameObject& shot) -> GameObject* {
        Character* shooter = ShooterOf(shot);
        return shooter ? &shooter->Owner() : nullptr;
    };
}

// All checks come before any effect, so after a false the caller can still handle the hit in
// another way.
bool LandCreatureHitOnPlayer(Character& attacker, Character& defender) {
    CreatureAI* creature = attacker.GetComponent<CreatureAI>();
    auto* playerDamage = defender.GetComponent<CreatureAIPlayerDamage>();
    if (!creature || !playerDamage) return false;
    const ICharacterStats& stats = attacker.Stats();
    int amount = RPGUtils::FORMULA_PhysicalDamage(attacker);
    const bool isCritical = Random::Range(0, 100) < stats.CriticalChance();
    // Critical damage is a percentage on top of the hit, cut down to a whole number: 15 with 50
    // becomes 22.
    if (isCritical) amount += amount * stats.CriticalDamage() / 100;
    // The amount is still raw here; the player's armour and block are taken off on the other side.
    playerDamage->SendPlayerDamage(amount, &defender.Owner(), creature, isCritical);
    // The creature's strikes carry no impact sounds of their own: the player's cry, then the blow and the beast.
    if (auto* voice = defender.GetComponent<PlayerAudioController>()) voice->OnPlayHitSound();
    if (auto* audio = attacker.GetComponent<CreatureAIAudio>()) {
        audio->OnPlayPlayerWeaponHitSound();
        audio->OnPlayEnemyHitSound();
    }
    return true;
}

}

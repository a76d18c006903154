#pragma once

#include "game/Common.h"

namespace Velmorian {

class Character;
class PlayerCombatController;

/// Joins the creatures that run their own minds to the game's rules: the player's combat follows their chases, shots
/// turn them on whoever fired, and they never go for the dead or for friends.
void InstallCreatureAIHooks();

/// Lands a creature's strike on the player through CreatureAIPlayerDamage. False, and nothing done, unless the
/// attacker runs its own mind and the defender is the player.
bool LandCreatureHitOnPlayer(Character& attacker, Character& defender);

/// The player's root and combat controller, when the object is the player's; else none.
PlayerCombatController* PlayerCombatOf(GameObject* object);

/// Takes the player out of combat with a creature: no target, "OnPlayerExitCombat", and CombatEnded.
void EndPlayerCombat(PlayerCombatController& combat);

}

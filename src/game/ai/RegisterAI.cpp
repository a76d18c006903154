/*
 * Makes the AI's classes known to content and fills the shared tables that they work with. The
 * memory keys come first, then the list of those keys that hold positions, then the classes in
 * groups: the common frame, humanoids by their way of fighting, creatures, tree nodes, and the
 * parts for creatures that run their own minds. The creature hooks and the dragon's own
 * registration close it. A new class has to join one of these lists, or content cannot name it.
 */
#include "game/Game.h"

#include "engine/ai/WorkingMemory.h"
#include "game/ai/frame/AINames.h"

#include "game/ai/creatureai/BossEffects.h"
#include "game/ai/creatureai/CombatTextSystemCustom.h"
#include "game/ai/creatureai/CreatureAIAudio.h"
#include "game/ai/creatureai/CreatureAIBridge.h"
#include "game/ai/creatureai/CreatureAIPlayerDamage.h"
#include "game/ai/creatureai/StatusEffectCreatureAI.h"
#include "game/ai/creatures/CreatureAggressiveAnimationModule.h"
#include "game/ai/creatures/CreatureAggressiveCombatModule.h"
#include "game/ai/creatures/CreatureControllerAggressive.h"
#include "game/ai/creatures/CreatureControllerPassive.h"
#include "game/ai/creatures/CreaturePassiveAnimationModule.h"
#include "game/ai/creatures/CreaturePassiveCombatModule.h"
#include "game/ai/creatures/ToggleCreatureHeadIKOnState.h"
#include "game/ai/dragon/RegisterDragon.h"
#include "game/ai/frame/AIAvatarBridge.h"
#include "game/ai/frame/AICombatController.h"
#include "game/ai/frame/AINames.h"
#include "game/ai/frame/AttackHarness.h"
#include "game/ai/frame/CharacterFormation.h"
#include "game/ai/frame/RuntimeAvatarAnimator.h"
#include "game/ai/frame/RuntimeAvatarMotor.h"
#include "game/ai/frame/SharedModules.h"
#include "game/ai/frame/SquadController.h"
#include "game/ai/frame/SquadMember.h"
#include "game/ai/frame/Voices.h"
#include "game/ai/humanoids/AIAimController.h"
#include "game/ai/humanoids/AIControllerCompanionMelee.h"
#include "game/ai/humanoids/AIControllerMagic.h"
#include "game/ai/humanoids/AIControllerMelee.h"
#include "game/ai/humanoids/AIControllerPassive.h"
#include "game/ai/humanoids/AIControllerRanged.h"
#include "game/ai/humanoids/AIMeleeCombatModule.h"
#include "game/ai/humanoids/AIPassiveCombatModule.h"
#include "game/ai/humanoids/AIShooterCombatModule.h"
#include "game/ai/humanoids/CompanionModules.h"
#include "game/ai/humanoids/ToggleAIProjectileOnState.h"
#include "game/ai/nodes/BasicActions.h"
#include "game/ai/nodes/Decisions.h"
#include "game/ai/nodes/MoveActions.h"
#include "game/ai/nodes/PlaceActions.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void RegisterAI() {
    // The assignment that follows replaces the whole list of position keys instead of adding to
    // it, so running this again leaves no duplicates. A new key that stores a place in the world
    // belongs in that list too; left out, its position would stay behind when the origin moves.
    WorkingMemory::DeclareKeys(AI_KEYS);
    // The places that the trees and modules keep, which must follow the floating origin of a streamed world.
    WorkingMemory::PositionKeys() = {AIKey::START_POSITION,
                                     AIKey::WANDER_ANCHOR,
                                     AIKey::OPPONENT_FRONT,
                                     AIKey::FLANKING_SLOT_POSITION,
                                     AIKey::LAST_KNOWN_OPPONENT_POSITION,
                                     AIKey::GOAL};
    // The parts that are not bound to one way of fighting: the avatar's bridge, motor and
    // animator, the attack harness, squads and formations.
    RegisterClasses<AIAvatarBridge, AttackHarness, CharacterFormation, RuntimeAvatarAnimator, RuntimeAvatarMotor,
                    SquadController, SquadMember>();
    // The shared movement and status modules are registered here, with the melee fighters, and are
    // not repeated in the humanoid groups below.
    RegisterClasses<AIAudioController, AICombatController, AIControllerMelee, AIEnemyMeleeCombatModule,
                    AIMeleeCombatModule, AISharedMovementModule, AISharedStatusModule>();
    RegisterClasses<AIAudioControllerPassive, AIControllerPassive, AIPassiveCombatModule>();
    // Ranged and magic fighters go together, along with the aiming and projectile components.
    RegisterClasses<AIAimController, AIAudioControllerRanged, AIControllerMagic, AIControllerRanged,
                    AIEnemyMagicCombatModule, AIEnemyRangedCombatModule, AIMagicCombatModule, AIRangedCombatModule,
                    ToggleAIProjectileOnState>();
    RegisterClasses<AICompanionFollowModule, AICompanionMeleeCombatModule, AIControllerCompanionMelee>();
    // The creatures have shared movement and status modules of their own, separate from the
    // humanoids'. They are listed with the aggressive kind, and the passive group below adds just
    // its controller and two modules.
    RegisterClasses<CreatureAggressiveAnimationModule, CreatureAggressiveCombatModule, CreatureAudioController,
                    CreatureControllerAggressive, CreatureHeadIK, CreatureSharedMovementModule,
                    CreatureSharedStatusModule, ToggleCreatureHeadIKOnState>();
    RegisterClasses<CreatureControllerPassive, CreaturePassiveAnimationModule, CreaturePassiveCombatModule>();
    // Tree nodes go through the same call as the components do.
    RegisterClasses<AlarmOnlookers, BlockAttack, Break, ChooseFleeDestination, ChooseKnockBackDestination,
                    ChooseWanderDestination, CreatureAttack, Dodge, HitRangeCheck, Idle, OccupyFlankingSlot,
                    RandomTimer, RangedAttack, SendMessage, SwordAttack, TauntOpponent, VacateFlankingSlot>();
    RegisterClasses<Fail, Invert, RandomChanceConstraint, Succeed>();
    // CreatureAICustomDeath has no behaviour, but stays registered so that content which names it
    // still finds a class.
    RegisterClasses<ActivateEncounterObject, BossParticleController, BossProjectile, CombatTextSystemCustom,
                    CreatureAIAudio, CreatureAICustomDeath, CreatureAIPlayerDamage, StatusEffectCreatureAI>();
    // Assigns plain functions to the hooks, so a repeated registration sets the same ones again.
    InstallCreatureAIHooks();
    // The dragon keeps its own list, so its classes are to be added there and not above.
    RegisterDragon();
}

}

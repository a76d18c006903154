/*
 * Passes the combat component classes to RegisterClasses, grouped by hits, shots, feedback and
 * skills. The function takes no input and keeps no state of its own; the whole content is in the
 * template argument lists. The includes above serve those lists, and one header may supply several
 * of the classes.
 */
#include "game/Game.h"

#include "game/combat/feedback/CombatTextSystem.h"
#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/feedback/DamagePopup.h"
#include "game/combat/feedback/DamagePopupManager.h"
#include "game/combat/feedback/DisolveBodyEffect.h"
#include "game/combat/feedback/DisolveBodyOnCharacterDeath.h"
#include "game/combat/feedback/Ragdoll.h"
#include "game/combat/feedback/RagdollLimb.h"
#include "game/combat/feedback/ResurectOnCharacterDeath.h"
#include "game/combat/feedback/SelfDestructAfterDelay.h"
#include "game/combat/feedback/shot_camera/AS_ActionCamera.h"
#include "game/combat/feedback/shot_camera/AS_ActionPreset.h"
#include "game/combat/feedback/shot_camera/AS_Bullet.h"
#include "game/combat/feedback/shot_camera/AS_BulletHiter.h"
#include "game/combat/feedback/shot_camera/AS_SoundOnHit.h"
#include "game/combat/feedback/shot_camera/DeadlyShotProjectile.h"
#include "game/combat/hits/BlockStatus.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/combat/hits/ShieldStatus.h"
#include "game/combat/hits/SwordStatus.h"
#include "game/combat/hits/UnarmedAttackController.h"
#include "game/combat/hits/UnarmedAttackGroup.h"
#include "game/combat/hits/UnarmedAttackTrigger.h"
#include "game/combat/projectiles/BowIK.h"
#include "game/combat/projectiles/BulletStatus.h"
#include "game/combat/projectiles/CombatProjectile.h"
#include "game/combat/projectiles/ProjectileStatus.h"
#include "game/combat/projectiles/SkillBulletController.h"
#include "game/combat/projectiles/SkillProjectileController.h"
#include "game/combat/skills/BuffSpell.h"
#include "game/combat/skills/CollisionHelpers.h"
#include "game/combat/skills/OverrideSkillEffects.h"
#include "game/combat/skills/RemoveListenersProjectiles.h"
#include "game/combat/skills/SkillDatabase.h"
#include "game/combat/skills/SkillManager.h"
#include "game/combat/skills/mage/FireSpells.h"
#include "game/combat/skills/mage/HealingSpell.h"
#include "game/combat/skills/mage/IceSpells.h"
#include "game/combat/skills/mage/LightningStrike.h"
#include "game/combat/skills/mage/Shockwave.h"
#include "game/combat/skills/mage/SkyOnFire.h"
#include "game/combat/skills/mage/SkyOnFireProjectile.h"
#include "game/combat/skills/ranger/BowSkills.h"
#include "game/combat/skills/ranger/RainOfArrows.h"
#include "game/combat/skills/ranger/RifleSkills.h"
#include "game/combat/skills/warrior/GroundBreaker.h"
#include "game/combat/skills/warrior/WeaponSkills.h"

namespace Velmorian {

// A class added to combat has to be entered here by hand, along with its header. An undeclared
// name stops the build, but a class left out of the lists raises no error here. CameraShakes has
// no entry, because it consists of an enum and a free function, with no component to register.
void RegisterCombat() {
    // Hits
    RegisterClasses<CombatController, PlayerCombatController, CharacterHitbox, BlockStatus, SwordStatus, ShieldStatus,
                    UnarmedAttackTrigger, UnarmedAttackGroup, UnarmedAttackController>();
    // Shots
    RegisterClasses<CombatProjectile, PooledProjectile, ProjectileController, ArrowController,
                    MagicProjectileController, ProjectileStatus, BulletStatus, SkillProjectileController,
                    SkillBulletController, BowIK>();
    // Feedback
    RegisterClasses<CombatVisualEffect, PooledParticleEffect, SelfDestructAfterDelay, CombatTextSystem, DamagePopup,
                    DamagePopupManager, DisolveBodyEffect, DisolveBodyOnCharacterDeath, Ragdoll, RagdollLimb,
                    ResurectOnCharacterDeath>();
    // The classes around the shot camera, kept apart from the general feedback above. The action
    // presets are listed one by one beside the camera, so a new preset needs its own entry.
    RegisterClasses<AS_ActionCamera, AP_BulletFollowPreset, AP_FastHit, AP_HitSlowPreset, AP_SlowHitPreset,
                    AS_BulletHiter, AS_Bullet, AS_SoundOnHit, DeadlyShotProjectile>();
    // Skills, and the parts of their shots and effects
    RegisterClasses<SkillDatabase, SkillDatabaseAsset, SkillManager, RemoveListenersProjectiles,
                    OverrideSkillEffects>();
    // The skills are split into three calls along the lines of the include folders: this one goes
    // with the warrior folder, as GroundBreaker shows.
    RegisterClasses<Slasher, HeavySmash, Courage, LifeAndDeath, GroundBreaker, Execute, Defence, Spinner, Shieldbash>();
    // The ranger's call, with RainOfArrows. Only the skill itself stands here; its projectile and
    // collision helper are in the last call.
    RegisterClasses<IceShot, PoisonShot, Brave, RainOfArrows, DeadlyShot, Shackle, FireShot, PrecisionShot, Blast,
                    Incinerate>();
    // The mage's call, with SkyOnFire and LightningStrike, whose projectiles likewise follow
    // below.
    RegisterClasses<Protection, Fireball, Faith, SkyOnFire, HealingSpell, DeepBurn, Storm, BurnDown, Shockwave,
                    IceShatterer, LightningStrike>();
    // Parts that belong to single skills from the calls above. When such a skill is removed or
    // renamed, look here for its helper or projectile as well.
    RegisterClasses<GroundBreakerCollisionHelper, IceShattererCollisionHelper, RainOfArrowsParticleCollisionHelper,
                    RainOfArrowsProjectile, LightningStrikeProjectile, SkyOnFireProjectile>();
}

}

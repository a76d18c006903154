/*
 * Makes the hero's side of the game known to the engine in one call: controllers and motors,
 * horses, cameras, touch controls and feedback go to RegisterClasses in groups, and the state
 * behaviours through a function of their own. After the lists it sets three class-wide switches to
 * their starting values. A new component here needs both its header among the includes and its
 * name in one of the lists.
 */
#include "game/Game.h"

#include "game/player/camera/CameraShake.h"
#include "game/player/camera/FlyCamera.h"
#include "game/player/camera/SimpleRpgCamera.h"
#include "game/player/camera/ToggleCameraOverShoulderTrigger.h"
#include "game/player/feedback/FootstepsController.h"
#include "game/player/feedback/PlayerAimController.h"
#include "game/player/feedback/PlayerAudioController.h"
#include "game/player/feedback/PlayerBreathController.h"
#include "game/player/feedback/PlayerFallDamageController.h"
#include "game/player/feedback/PlayerIKController.h"
#include "game/player/feedback/PlayerParticleController.h"
#include "game/player/feedback/PlayerSwimIKController.h"
#include "game/player/feedback/PushCharacterController.h"
#include "game/player/feedback/SceneSounds.h"
#include "game/player/horse/DisableHorse.h"
#include "game/player/horse/HorseController.h"
#include "game/player/horse/HorseInteractionStarter.h"
#include "game/player/horse/HorseManager.h"
#include "game/player/horse/HorseParticleController.h"
#include "game/player/horse/HorseSounds.h"
#include "game/player/horse/HorseSwimmingStarter.h"
#include "game/player/motion/AnimationEventRelay.h"
#include "game/player/motion/AnimationSyncLookup.h"
#include "game/player/motion/MageMotionController.h"
#include "game/player/motion/Motors.h"
#include "game/player/motion/RangerMotionController.h"
#include "game/player/motion/RootMotionAdapters.h"
#include "game/player/motion/StateBehaviours.h"
#include "game/player/motion/WarriorMotionController.h"
#include "game/player/root/PlayerHumanoidController.h"
#include "game/player/touch/ActionButtons.h"
#include "game/player/touch/ClassButtons.h"
#include "game/player/touch/CycleCameraPresetsButton.h"
#include "game/player/touch/MenuSidebar.h"
#include "game/player/touch/MobileInputAdapter.h"
#include "game/player/touch/OnScreenDPAD.h"
#include "game/player/touch/SwipeArea.h"
#include "game/player/touch/TouchPad.h"

namespace Velmorian {

void RegisterPlayer() {
    RegisterClasses<PlayerHumanoidController, WarriorMotionController, RangerMotionController, MageMotionController,
                    PlayerLandMotor, PlayerSwimmingMotor, HumanoidMotor, GravityWeightAdapter, RootMotionAdapter,
                    AnimationEventRelay, AnimationSyncLookup>();
    // The state behaviours are not named here, so a new one belongs where this function is
    // defined.
    RegisterStateBehaviours();
    RegisterClasses<HorseManager, HorseController, HorseLandMotor, HorseSwimmingMotor, HorseSwimmingStarter,
                    HorseInteractionStarter, HorseAudioController, HorseFootstepsController, HorseParticleController,
                    DisableHorseInArea, DisableHorseInScene>();
    // These cameras lean on one another: FlyCamera looks for a SimpleRpgCamera on its own object
    // and switches it off in flight, and CameraShake adds its sway to the pose that one has set.
    RegisterClasses<SimpleRpgCamera, CameraShake, ToggleCameraOverShoulderTrigger, FlyCamera>();
    RegisterClasses<MobileInputAdapter, UISimulateInput, OnScreenDPAD, TouchPad, SwipeArea, AttackButton, DodgeButton,
                    OnFootButton, DrawWeaponButton, JumpButton, SwimUpButton, SwimDownButton, CallHorseButton,
                    DismountButton, GallopingButton, AvatarButton, SkillButton, PotionButton, CycleCameraPresetsButton,
                    MenuSidebar, MenuSidebarButton>();
    // CombatMusic, PlayCombatSoundAction and DynamicSoundGroupManager have no include under their
    // own names; they arrive through another header, so an include that seems idle may still be
    // needed.
    RegisterClasses<PlayerAimController, PlayerSwimIKController, PlayerIKController, PlayerBreathController,
                    PlayerFallDamageController, PlayerParticleController, PushCharacterController,
                    PlayerAudioController, FootstepsController, CombatMusic, PlayCombatSoundAction,
                    DynamicSoundGroupManager>();

    // Static calls, so no hero or horse has to exist yet; running this function again would put
    // all three switches back to these values.
    PlayerController::SetAllowFastTravel(true);
    HorseManager::SetAllowHorseSummoning(true);
    // The sense is reversed against the two above: here false is the setting that holds the hero
    // back.
    PlayerBreathController::SetInfiniteAir(false);
}

}

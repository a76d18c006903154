/*
 * Drives the hero's animator from input and moves the body by the motion of the clips that play.
 * OnUpdate steps the active motor, then lets the handler for m_state write animator parameters;
 * OnAnimatorMove applies the clip's motion and adds steering. Drawing and sheathing are requests:
 * a trigger goes out, and m_state changes when OnCombatStanceEnter or OnCombatStanceExit comes
 * back. Jumps and skills likewise start with a trigger, and a later message does the work. The
 * land and water motors share one capsule, and ChangeState decides which of them holds it.
 */
#include "game/player/motion/PlayerMotionController.h"

#include "engine/input/Input.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "game/combat/hits/AttackHitInfo.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/combat/skills/Skill.h"
#include "game/combat/skills/SkillInstance.h"
#include "game/core/characters/Faction.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClass.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/core/items/EquipableItem.h"
#include "game/core/time/TimeManager.h"
#include "game/player/camera/SimpleRpgCamera.h"
#include "game/player/feedback/PlayerSwimIKController.h"
#include "game/player/motion/AnimationSyncLookup.h"
#include "game/player/motion/Motors.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/hud/UIInterface.h"
#include "game/world/saving/SaveKeys.h"
#include "game/world/saving/SaveSystem.h"

namespace Velmorian {

namespace {

// These exclude each other: SetStateTrigger clears them all before it sets one, so a newer request
// replaces an older one.
constexpr Name STATE_TRIGGERS[] = {"EnterExploration", "EnterCombat", "EnterHorseRiding", "EnterSwimming"};

// Seconds for which CastSkill ignores further presses after an accepted one.
constexpr float CAST_COOLDOWN = 1.0f;
/// The probe starts this far above the feet, which may rest a little inside the ground.
constexpr float PROBE_LIFT = 0.1f;

enum HitReaction { HIT_FRONT, HIT_RIGHT, HIT_LEFT };
// Cosines of the angle between the hero's forward and a blow.
constexpr float FRONT_HIT_COSINE = 0.9f;
// A cosine of 0.9 is about 26 degrees off the hero's forward and -0.5 is 120 degrees. Blows
// between the two count as sideways, those beyond as from behind.
constexpr float SIDE_HIT_COSINE = -0.5f;

}

void PlayerMotionController::Describe(Type<PlayerMotionController>& type) {
    type.Field("attackToHitLookup", &PlayerMotionController::m_attackToHitLookup);
    type.Field("groundMask", &PlayerMotionController::m_groundMask);
    type.Field("groundCheckDistance", &PlayerMotionController::m_groundCheckDistance);
    type.Field("turnSpeedInExploration", &PlayerMotionController::m_turnSpeedInExploration);
    type.Field("turnSpeedInCombat", &PlayerMotionController::m_turnSpeedInCombat);
    type.Field("turnSpeedAutoAim", &PlayerMotionController::m_turnSpeedAutoAim);
    type.Field("turnSpeedAlignAttackInIdle", &PlayerMotionController::m_turnSpeedAlignAttackInIdle);
    type.Field("autoAimRange", &PlayerMotionController::m_autoAimRange);
    type.Field("minHeadingToAim", &PlayerMotionController::m_minHeadingToAim);
    type.Field("minMouseDeltaToUpdateAutoAimTarget", &PlayerMotionController::m_minMouseDeltaToUpdateAutoAimTarget);
    type.Field("cameraAutoAimDelay", &PlayerMotionController::m_cameraAutoAimDelay);
    type.Message("OnCombatStanceEnter", &PlayerMotionController::OnCombatStanceEnter);
    type.Message("OnCombatStanceExit", &PlayerMotionController::OnCombatStanceExit);
    type.Message("OnJump", &PlayerMotionController::OnJump);
    type.Message("OnReadyToSwapWeapons", &PlayerMotionController::OnReadyToSwapWeapons);
    type.Message("OnSkillAnimationStart", &PlayerMotionController::OnSkillAnimationStart);
    type.Message("OnExecuteSkill", &PlayerMotionController::OnExecuteSkill);
    type.Message("OnSkillAnimationEnd", &PlayerMotionController::OnSkillAnimationEnd);
    DescribeRiding(type);
    DescribeSwimming(type);
}

void PlayerMotionController::OnCreate() {
    // Comes first because Player() dereferences it, and the lines below go through Player().
    m_playerController = PlayerController::GetInstance();
    m_animator = GetComponent<Animator>();
    m_landMotor = GetComponent<PlayerLandMotor>();
    m_swimMotor = GetComponent<PlayerSwimmingMotor>();
    m_swimIKController = GetComponent<PlayerSwimIKController>();
    // Both motors get the player's capsule before ChangeState, which enters the land motor and
    // nudges the capsule down. Both must sit on this object, as neither pointer is tested.
    m_landMotor->SetCharacterController(&Player().GetCharacterController());
    m_swimMotor->SetCharacterController(&Player().GetCharacterController());
    m_allowAutoAim = SaveSystem::Setting(SaveKeys::AUTO_AIM, true);
    ChangeState(PlayerState::Exploration);
}

void PlayerMotionController::OnDisable() {
    // The routine that would end the cooldown has just been stopped with the model.
    m_casting = false;
}

PlayerController& PlayerMotionController::Player() const {
    return *m_playerController;
}

GameObject& PlayerMotionController::Root() const {
    return Player().Owner();
}

PlayerClass& PlayerMotionController::GetPlayerClass() const {
    return Player().ClassManager().GetPlayerClass(GetPlayerClassType());
}

Animator* PlayerMotionController::GetAnimator() const {
    // The fallback serves calls that come before the animator has been cached.
    return m_animator ? m_animator.Get() : GetComponent<Animator>();
}

bool PlayerMotionController::IsWeaponEquipped() const {
    const EquipableItem* weapon = GetPlayerClass().weapon;
    // Fists are a weapon object too, so a set pointer alone doesn't mean that the hero is armed.
    return weapon && !weapon->IsFists();
}

bool PlayerMotionController::IsGrounded() const {
    return m_activeMotor->IsGrounded();
}

bool PlayerMotionController::IsJumping() const {
    return m_activeMotor->IsJumping();
}

GameObject* PlayerMotionController::Target() const {
    const Character* target = Player().GetCombatController().CurrentTarget();
    return target ? &target->Owner() : nullptr;
}

void PlayerMotionController::SetGravityEnabled(bool enabled) {
    m_landMotor->SetGravityEnabled(enabled);
}

Vec2 PlayerMotionController::MoveInput() const {
    // Without control the axes read as zero, so callers need no check of their own to bring the
    // hero to a halt.
    return Player().IsControllable() ? Vec2(Input::Axis("Horizontal"), Input::Axis("Vertical")) : Vec2(0.0f);
}

Vec2 PlayerMotionController::RawMoveInput() const {
    return Player().IsControllable() ? Vec2(Input::AxisRaw("Horizontal"), Input::AxisRaw("Vertical")) : Vec2(0.0f);
}

bool PlayerMotionController::WasPressed(Name action) const {
    return Player().IsControllable() && Input::Pressed(action);
}

bool PlayerMotionController::IsHeld(Name action) const {
    return Player().IsControllable() && Input::Held(action);
}

void PlayerMotionController::ChangeState(PlayerState state) {
    // Only the combat step lets go of a camera that it holds behind the hero.
    if (m_state == PlayerState::Combat && state != PlayerState::Combat)
        Player().FollowCamera().SetStayBehindTarget(false);
    m_state = state;

    const bool inWater = state == PlayerState::Swimming || state == PlayerState::Diving;
    IPlayerMotor* motor = inWater ? static_cast<IPlayerMotor*>(m_swimMotor.Get()) : m_landMotor.Get();
    if (motor != m_activeMotor) {
        // The old motor has to leave before the new one enters. They share a capsule, and in the
        // reverse order OnExit would switch off what OnEnter had just switched on.
        if (m_activeMotor) m_activeMotor->OnExit();
        m_activeMotor = motor;
        motor->OnEnter();
    }
    // Depth correction is switched on again at each change to a water state, as a
    // DisableDepthCorrection message may have left it off. On land the nudge refreshes what the
    // capsule knows about the ground.
    if (inWater)
        m_swimMotor->EnableDepthCorrection();
    else
        m_landMotor->ForcedGroundingCheck();
}

void PlayerMotionController::AnimSetTrigger(Name trigger) {
    if (m_animator) m_animator->SetTrigger(trigger);
}

void PlayerMotionController::AnimResetTrigger(Name trigger) {
    if (m_animator) m_animator->ResetTrigger(trigger);
}

void PlayerMotionController::ResetStateTriggers() {
    for (const Name trigger : STATE_TRIGGERS) AnimResetTrigger(trigger);
}

void PlayerMotionController::SetStateTrigger(Name trigger) {
    ResetStateTriggers();
    AnimSetTrigger(trigger);
}

void PlayerMotionController::OnUpdate() {
    // Fetched anew each frame; the trigger helpers do nothing while it is null.
    m_animator = GetAnimator();
    m_isSwappingWeapons = m_animator && m_animator->GetBool("IsSwappingWeapon");
    if (m_animator && !TimeManager::IsPaused()) {
        // The motor steps first, so the parameters written below, such as IsGrounded and
        // IsJumping, describe this frame.
        m_activeMotor->Step();
        if (WasPressed("SheatheWeapon")) {
            // Both calls only ask the animator and leave m_state alone, so one press can't draw
            // and sheathe at once.
            if (m_state == PlayerState::Exploration) UnsheatheWeapon();
            if (m_state == PlayerState::Combat) SheatheWeapon();
        }
        UpdateAnimator();
    }
    if (m_allowAutoAim) UpdateAutoAimTarget();
}

void PlayerMotionController::UpdateAnimator() {
    switch (m_state) {
    case PlayerState::Exploration: UpdateAnimatorExploration(); break;
    case PlayerState::Combat: UpdateAnimatorCombat(); break;
    case PlayerState::HorseRiding: UpdateAnimatorHorseRiding(); break;
    case PlayerState::Swimming: UpdateAnimatorSwimming(); break;
    case PlayerState::Diving:
    case PlayerState::None: break;
    }
}

void PlayerMotionController::UpdateAnimatorCombat() {
    const auto bonusPercent = static_cast<float>(Player().GetCharacter().Stats().AttackSpeed());
    // The stat is a bonus in percent: 25 gives a playback factor of 1.25, and 0 gives normal
    // speed.
    m_animator->SetFloat("AttackSpeed", bonusPercent / 100.0f + 1.0f);
}

// Applies the clip's motion by hand. On land and while diving it passes through the active motor,
// and steering comes after the clip's own turn so that the two add up. In the saddle the root is
// moved directly, without a motor.
void PlayerMotionController::OnAnimatorMove() {
    if (!m_applyRootMotion || TimeManager::IsPaused() || !Player().IsFullyInitialized()) return;
    const Vec3 deltaPosition = m_animator->DeltaPosition();
    const Quat deltaRotation = m_animator->DeltaRotation();
    switch (m_state) {
    case PlayerState::Exploration:
    case PlayerState::Combat:
    case PlayerState::Diving:
        m_activeMotor->Move(deltaPosition);
        m_activeMotor->Rotate(deltaRotation);
        if (m_state == PlayerState::Exploration) TurnTowardsInput();
        if (m_state == PlayerState::Combat) TurnInCombat();
        break;
    case PlayerState::HorseRiding:
        Root().SetPositionAndRotation(Root().Position() + deltaPosition, Root().Rotation() * deltaRotation);
        break;
    case PlayerState::Swimming:
        UpdatePositionSwimming(deltaPosition);
        UpdateRotationSwimming(deltaRotation);
        break;
    case PlayerState::None: break;
    }
}

bool PlayerMotionController::WantsToMove() const {
    constexpr float DEAD_ZONE = 0.2f;
    return Length(RawMoveInput()) > DEAD_ZONE;
}

// Turns the body gradually to the input direction as seen from the camera: input (1, 0) heads for
// the camera's right, (0, -1) towards the viewer. Height is flattened out, so a camera that looks
// down doesn't tilt the hero. Below the dead zone the body keeps its heading.
void PlayerMotionController::TurnTowardsInput() {
    if (!WantsToMove()) return;
    const GameObject& camera = Player().GetCamera();
    // The smoothed axes pass through zero at a start and at a reversal, where they name no direction.
    const Vec2 input = MoveInput() == Vec2(0.0f) ? RawMoveInput() : MoveInput();
    const Quat heading = LookRotation(Flat(camera.Forward() * input.y + camera.Right() * input.x));
    Root().SetRotation(Lerp(Root().Rotation(), heading, m_turnSpeedInExploration * TimeManager::DeltaTime()));
}

void PlayerMotionController::TurnInCombat() {
    if (!Player().IsControllable()) return;
    const float aimWeight = m_animator->GetFloat("AutoAimWeight");
    const GameObject* target = aimWeight > 0.0f ? Target() : nullptr;
    // Stands before the early return below, so that a hero standing still also lets go of the
    // camera once the target or the aim weight is gone.
    Player().FollowCamera().SetStayBehindTarget(target && TimeManager::Time() >= m_timeToAllowCameraAutoAim);

    const Vec2 input = MoveInput();
    const bool isMoving = !Approximately(input.x, 0.0f) || !Approximately(input.y, 0.0f);
    // A hero who stands still and doesn't aim keeps his heading, so the camera can circle him.
    if (!isMoving && aimWeight <= 0.0f) return;

    // Without a target the body turns to where the camera looks. With one, the aim weight shifts
    // the goal towards the enemy: 0.5 aims halfway between the two, 1 straight at him.
    Quat goal = Euler(0.0f, YawOf(Player().GetCamera().Forward()), 0.0f);
    float speed = isMoving ? m_turnSpeedInCombat : m_turnSpeedAlignAttackInIdle;
    if (target) {
        goal = Lerp(goal, LookRotation(Flat(target->Position() - Root().Position())), aimWeight);
        speed = Lerp(m_turnSpeedInCombat, m_turnSpeedAutoAim, aimWeight);
    }
    Root().SetRotation(Lerp(Root().Rotation(), goal, speed * TimeManager::DeltaTime()));
}

void PlayerMotionController::UpdateAutoAimTarget() {
    const float mouseX = Input::Axis("Mouse X");
    const bool asksForAnother = mouseX - m_lastMouseX >= m_minMouseDeltaToUpdateAutoAimTarget;
    m_lastMouseX = mouseX;
    if (asksForAnother) m_timeToAllowCameraAutoAim = TimeManager::Time() + m_cameraAutoAimDelay;

    // A current target stays until it is gone or another is asked for. The search may find nobody,
    // and that null is passed on too.
    PlayerCombatController& combat = Player().GetCombatController();
    if (combat.IsInCombat() && combat.EnemyCount() > 0 && (asksForAnother || !combat.CurrentTarget()))
        combat.SetCurrentTarget(FindEnemyInView());
}

// Picks the enemy closest to the line from camera to hero, as long as he is within range of the
// hero. Headings are cosines, so larger is better: with a minimum of 0.8, an enemy at 0.95 beats
// one at 0.9, and one at 0.7 is left out. Heights are ignored, equal headings keep the earlier
// enemy, and null means that none qualified.
Character* PlayerMotionController::FindEnemyInView() const {
    const Vec3 hero = Flat(Root().Position());
    const Vec3 camera = Flat(Player().GetCamera().Position());
    const Vec3 view = Normalized(hero - camera);
    Character* best = nullptr;
    float bestHeading = m_minHeadingToAim;
    for (Character* enemy : Player().GetCombatController().Enemies()) {
        // Game animals are hunted by choice, never turned to of itself: a deer in view must not take the aim from
        // the wolf that the hero is fighting.
        if (!enemy || FactionUtils::IsPrey(enemy->GetFaction())) continue;
        const Vec3 place = Flat(enemy->Owner().Position());
        const float heading = Dot(Normalized(place - camera), view);
        if (Distance(hero, place) <= m_autoAimRange && heading > bestHeading) {
            best = enemy;
            bestHeading = heading;
        }
    }
    return best;
}

void PlayerMotionController::UnsheatheWeapon() {
    // Needs a weapon object, but fists will do.
    if (GetPlayerClass().weapon) SetStateTrigger("EnterCombat");
}

void PlayerMotionController::SheatheWeapon() {
    SetStateTrigger("EnterExploration");
}

// The animator's answer to EnterCombat. The stance flag and m_state change here rather than at the
// request, so combat input isn't read before the stance is reached.
void PlayerMotionController::OnCombatStanceEnter() {
    // A swap between taking the weapon and this moment made its models in the holsters.
    Player().OnTakeWeaponFromMountSlot();
    Player().SetInCombatStance(true);
    ChangeState(PlayerState::Combat);
    m_animator->SetBool("IsInCombatMode", true);
    Log::Info("IsInCombatMode");
}

void PlayerMotionController::OnCombatStanceExit() {
    Player().SetInCombatStance(false);
    m_animator->SetBool("IsWeaponInHand", false);
    m_animator->SetBool("IsInCombatMode", false);
    Log::Info("IsNotInCombatMode");
    // ChangeState still finds Combat as the old state here, and so releases the camera.
    ChangeState(PlayerState::Exploration);
}

void PlayerMotionController::OnEnterCombat() {
    // A rider is only asked to dismount; this call doesn't draw the weapon as well.
    if (m_state == PlayerState::HorseRiding)
        OnDismountHorse();
    else if (!Player().IsInCombatStance())
        UnsheatheWeapon();
}

void PlayerMotionController::OnResetCombatState() {
    const bool inStance = Player().IsInCombatStance();
    // The player's stance flag decides, whatever state the hero was in before. This happens even
    // without an animator, which only the lines below need.
    ChangeState(inStance ? PlayerState::Combat : PlayerState::Exploration);
    if (!m_animator) return;
    m_animator->SetBool("IsWeaponEquipped", IsWeaponEquipped());
    AnimSetTrigger(inStance ? Name("ResetCombat") : Name("ResetExploration"));
}

void PlayerMotionController::OnClassWeaponChanged() {
    if (!m_animator) return;
    m_animator->SetBool("IsWeaponEquipped", IsWeaponEquipped());
    // During a swap the running clip is left to finish, since a reset would cut it short.
    if (m_state != PlayerState::Combat || m_animator->GetBool("IsSwappingWeapon")) return;
    // Requests made with the old weapon are withdrawn, or they could fire with the new one after
    // the reset.
    for (const Name trigger : {Name("Attack"), Name("CastSkill"), Name("Kick")}) AnimResetTrigger(trigger);
    m_animator->SetBool("IsAttacking", false);
    AnimSetTrigger("ResetCombat");
}

void PlayerMotionController::OnDeath() {
    AnimSetTrigger("Die");
}

void PlayerMotionController::Jump() {
    // Cleared before JumpWillBegin, so only a permission given during that call can turn the jump
    // into a dive. The exchange uses it up, and the next jump starts without it.
    m_canDoJumpDive = false;
    Player().JumpWillBegin();
    AnimSetTrigger(std::exchange(m_canDoJumpDive, false) ? Name("JumpDive") : Name("Jump"));
}

// The body gets its upward speed here, when the message arrives, and not at the press of the
// button. Any wind-up in the clip therefore plays on the ground.
void PlayerMotionController::OnJump() {
    m_animator->SetBool("IsJumping", true);
    m_landMotor->Jump();
}

float PlayerMotionController::CheckFallDistance() const {
    const Ray probe{Root().Position() + UP * PROBE_LIFT, DOWN};
    const auto hit = Physics::Raycast(probe, m_groundCheckDistance, m_groundMask);
    // The lift is taken off again: a hit at 0.6 means 0.5 below the feet. Feet inside the ground
    // give a negative value, and a miss gives the full check distance.
    return hit ? hit->distance - PROBE_LIFT : m_groundCheckDistance;
}

// Checks a skill and asks the animator to cast it; Use follows in OnSkillAnimationStart. An empty
// slot, an index out of range or a skill without a rank is ignored silently. Missing energy and a
// wrong weapon are tested first because they have messages for the player; a refusal by CanUse has
// none.
void PlayerMotionController::CastSkill(int index) {
    PlayerClass& playerClass = GetPlayerClass();
    // m_casting covers the time between the request and the moment the animator reports
    // IsCastingSkill. Without it a second press could replace the chosen skill.
    if (m_casting || m_animator->GetBool("IsCastingSkill")) return;
    Skill* skill = index >= 0 && index < std::ssize(playerClass.skills) ? playerClass.skills[index] : nullptr;
    if (!skill || !skill->CurrentRank()) return;

    PlayerCharacter& character = Player().GetCharacter();
    if (!skill->HasEnoughEnergy(character)) {
        Notify(fmt::format("You don't have enough energy for the {0} skill.", skill->GetName()));
    } else if (!skill->HasRightWeapon(playerClass)) {
        Notify(fmt::format("You can't use the {0} skill with the equipped weapon.", skill->GetName()));
    } else if (skill->CanUse(character)) {
        m_animator->SetInteger("SkillID", skill->AnimationID());
        AnimSetTrigger("CastSkill");
        // Remembered because the animation messages don't say which skill they belong to.
        playerClass.castingSkill = skill;
        StartRoutine(InputCooldown());
    }
}

void PlayerMotionController::Notify(const std::string& message) {
    if (UIInterface* hud = UIInterface::Instance()) hud->PushNotification(message);
}

Routine PlayerMotionController::InputCooldown() {
    m_casting = true;
    co_await Seconds(CAST_COOLDOWN);
    m_casting = false;
}

// Use is called here rather than at the press, so a request that the animator doesn't take leaves
// the skill unused. It may give no instance, which is why the later steps test for null.
void PlayerMotionController::OnSkillAnimationStart() {
    PlayerClass& playerClass = GetPlayerClass();
    if (!playerClass.castingSkill) return;
    playerClass.castingSkillInstance = playerClass.castingSkill->Use(Player().GetCharacter());
    if (playerClass.castingSkillInstance) playerClass.castingSkillInstance->OnAnimationStart();
}

void PlayerMotionController::OnExecuteSkill() {
    if (SkillInstance* instance = GetPlayerClass().castingSkillInstance) instance->OnExecute();
}

void PlayerMotionController::OnSkillAnimationEnd() {
    PlayerClass& playerClass = GetPlayerClass();
    // Both pointers are cleared at the end, so a stray message afterwards finds nothing to act on.
    // The instance gets its last call before its pointer goes.
    playerClass.castingSkill = nullptr;
    if (playerClass.castingSkillInstance) playerClass.castingSkillInstance->OnAnimationEnd();
    playerClass.castingSkillInstance = nullptr;
}

void PlayerMotionController::OnQuickSwapWeapons() {
    if (!Player().CanSwapWeapons()) return;
    if (m_state == PlayerState::Combat) {
        // In combat the models change only when the swap clip sends OnReadyToSwapWeapons.
        // Elsewhere no clip is asked for, and the same method is called at once.
        AnimSetTrigger("SwapWeapons");
    } else {
        // Out of the stance the weapon belongs in its holster, even if a draw has just taken it out.
        Player().OnPutWeaponInMountSlot();
        OnReadyToSwapWeapons();
    }
}

void PlayerMotionController::OnReadyToSwapWeapons() {
    Player().QuickSwapWeapons();
}

void PlayerMotionController::OnSynchroniseWithOpponentAttack(const std::string& clipID) {
    // Stores the reaction that fits the attacker's clip, for OnHitByAttack to use when the blow
    // lands. A clip that isn't listed stores NO_SYNCED_HIT, and the direction of the blow decides
    // instead.
    if (m_attackToHitLookup) m_syncedHitID = m_attackToHitLookup->Lookup(clipID, NO_SYNCED_HIT);
}

void PlayerMotionController::OnHitByAttack(const AttackHitInfo& hit) {
    // A dodge or a cast isn't interrupted. The stored reaction is dropped too, or it would be
    // played for some later, unrelated blow.
    if (m_animator->GetBool("IsDodging") || m_animator->GetBool("IsCastingSkill")) {
        ResetSyncedHit();
        return;
    }
    if (!hit.canStagger) {
        Log::Info("Attack didn't stagger the player!");
        return;
    }
    // The synced reaction wins over the direction, and 0 is a valid id. A blow from behind without
    // one gives no value, so no Hit trigger is set.
    const std::optional<int> reaction = m_syncedHitID >= 0 ? m_syncedHitID : ReactionTo(hit.position);
    if (reaction) {
        m_animator->SetInteger("HitID", *reaction);
        AnimSetTrigger("Hit");
    }
    ResetSyncedHit();
    Log::Info("Attack staggered the player!");
}

// Works in the hero's own space, where z is forward and x is right. A direction of (0.6, 0, 0.8)
// misses the front limit of 0.9 and counts as right, (-1, 0, 0) as left, and (0, 0, -1) as behind,
// which gives no value.
std::optional<int> PlayerMotionController::ReactionTo(const Vec3& hitPosition) const {
    const Vec3 side = Root().InverseTransformDirection(Normalized(Flat(hitPosition - Root().Position())));
    if (side.z >= FRONT_HIT_COSINE) return HIT_FRONT;
    if (side.z >= SIDE_HIT_COSINE) return side.x >= 0.0f ? HIT_RIGHT : HIT_LEFT;
    return std::nullopt;
}

}

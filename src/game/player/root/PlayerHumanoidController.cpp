/*
 * Adds input, water, combat state and projectiles to the hero's root, and hands movement to the
 * motion controller of the current class. OnUpdate reads the buttons and compares the hero's
 * height with the water, so that deep water is announced once on the way in and once on the way
 * out. Overrides that extend the base call it too, and their order matters where the base
 * refreshes the current class or marks the hero dead. A shot is either put in the hand first and
 * then released, or made at the moment of firing; both end in Shoot.
 */
#include "game/player/root/PlayerHumanoidController.h"

#include "engine/input/Input.h"
#include "game/combat/hits/AttackHitInfo.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/combat/projectiles/BowIK.h"
#include "game/combat/projectiles/CombatProjectile.h"
#include "game/combat/projectiles/PooledProjectile.h"
#include "game/combat/skills/SkillInstance.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/core/classes/PlayerEquipUtils.h"
#include "game/core/items/EquipableItem.h"
#include "game/core/items/IIntractableItem.h"
#include "game/core/items/UsableItem.h"
#include "game/core/time/TimeManager.h"
#include "game/player/feedback/PlayerAimController.h"
#include "game/player/feedback/PlayerBreathController.h"
#include "game/player/horse/HorseManager.h"
#include "game/player/motion/PlayerMotionController.h"
#include "game/player/touch/MobileInputAdapter.h"
#include "game/ui/hud/UIInterface.h"
#include "game/world/objects/WaterVolume.h"
#include "game/world/saving/PlayerRecords.h"
#include "game/world/saving/SaveGameManager.h"
#include "game/world/saving/SaveSystem.h"
#include "game/world/scenes/SceneManager.h"

namespace Velmorian {

namespace {

constexpr std::pair<Name, PlayerClassType> CLASS_BUTTONS[] = {
    {"Class_Warrior", PlayerClassType::Warrior},
    {"Class_Ranger", PlayerClassType::Ranger},
    {"Class_Mage", PlayerClassType::Mage},
};

/// An arrow or a book's spell is seen in the hand before it flies; other shots are made as they are fired.
bool ShootsFromHand(const EquipableItem& weapon) {
    // A staff or book counts only when its item is passive. A staff that is not passive gives
    // false, and its projectile is made in Shoot.
    const bool isMagical = weapon.type == EquipableType::Staff || weapon.type == EquipableType::SpellBook;
    return weapon.type == EquipableType::Bow || (isMagical && weapon.isPassive);
}

}

void PlayerHumanoidController::Describe(Type<PlayerHumanoidController>& type) {
    // Brings in the fields and messages of the base, so just the handlers it does not know are
    // added here.
    type.Base<PlayerController>();
    type.Message("OnPlayerEnterCombat", &PlayerHumanoidController::OnPlayerEnterCombat);
    type.Message("OnHitByAttack", &PlayerHumanoidController::OnHitByAttack);
}

void PlayerHumanoidController::OnCreate() {
    // Found before the base runs, because its OnCreate starts the set-up and the first class
    // switch, which can call back into the overrides below.
    m_aimController = GetComponent<PlayerAimController>();
    m_breathController = GetComponent<PlayerBreathController>();
    PlayerController::OnCreate();
}

// Wrapping the raw pointer in a Ref makes a missing controller throw on use. Code that may run
// before the first class switch tests MotionController() first, as the queries below do.
PlayerMotionController& PlayerHumanoidController::Motion() const {
    return *Ref(MotionController());
}

WaterVolume* PlayerHumanoidController::GetWaterVolume() const {
    return m_waterVolume;
}

bool PlayerHumanoidController::IsAutoAiming() const {
    return MotionController() && Motion().IsAutoAiming();
}

bool PlayerHumanoidController::IsRiding() const {
    return MotionController() && Motion().State() == PlayerState::HorseRiding;
}

bool PlayerHumanoidController::IsSwimming() const {
    return MotionController() && Motion().State() == PlayerState::Swimming;
}

// True for a spell in the hand as well as an arrow, and also while it is hidden;
// IsProjectileVisible tells those two cases apart.
bool PlayerHumanoidController::HasArrowInHand() const {
    return m_projectileInstance != nullptr;
}

bool PlayerHumanoidController::IsProjectileVisible() const {
    return m_projectileInstance && m_projectileInstance->Owner().IsActiveSelf();
}

bool PlayerHumanoidController::CanGameBeSaved() const {
    return PlayerController::CanGameBeSaved() && MotionController() && Motion().CanGameBeSaved();
}

void PlayerHumanoidController::SetControllable(bool controllable) {
    m_isControllable = controllable;
    // Taking control away also clears the touch input, so that a movement held at that moment does
    // not carry on.
    if (controllable) return;
    MobileInputAdapter::ResetMotionInput();
    MobileInputAdapter::ResetMouseMotion();
}

// Applies to the controllers of all classes, so a later class switch finds the same setting.
void PlayerHumanoidController::SetGravityEnabled(bool enabled) {
    ClassManager().ForEachClass([enabled](PlayerClass& playerClass) {
        if (playerClass.controller) playerClass.controller->SetGravityEnabled(enabled);
    });
}

void PlayerHumanoidController::OnUpdate() {
    // Read before the control check, so a quick load also works while the game is paused or after
    // death. The water is likewise followed while the player has no control.
    if (Input::Pressed("Quickload")) QuickLoad();
    CheckWaterLevel();
    if (!m_isControllable || TimeManager::IsPaused()) return;

    ReadClassInput();
    if (Input::Pressed("Interact") && InteractionTarget()) InteractionTarget()->Interact();
    if (Input::Pressed("SummonHorse")) SummonHorse();
    if (Input::Pressed("Quicksave")) QuickSave();
}

void PlayerHumanoidController::ReadClassInput() {
    // If two class buttons go down in the same frame, they are handled in table order.
    for (const auto& [button, classType] : CLASS_BUTTONS) {
        if (!Input::Pressed(button)) continue;
        PlayerClass& playerClass = ClassManager().GetPlayerClass(classType);
        ClassManager().ChangeClass(playerClass);
        // A class button also breaks off the skill that its class is casting, even when that class
        // was already the current one.
        if (playerClass.castingSkillInstance) playerClass.castingSkillInstance->SetIsActive(false);
    }
    if (Input::Pressed("CycleClass")) ClassManager().CycleClass();
}

void PlayerHumanoidController::SummonHorse() {
    // Reached only with control given, when a current class exists. Without a mount item, or when
    // already riding, the button does nothing.
    const UsableItem* mount = CurrentClass()->mount;
    if (!mount || IsRiding()) return;
    HorseManager::SummonHorse(mount->mountPrefabPath);
    SendMessage("OnHorseSummoned");
}

void PlayerHumanoidController::QuickSave() const {
    if (CanGameBeSaved()) {
        SaveSystem::QuickSave();
        return;
    }
    // The log gets the precise reason, the player just the general message.
    Log::Error("{} ({})", SaveSystem::SAVE_REFUSED_MESSAGE, SaveSystemUtils::WhyGameCannotBeSaved());
    if (UIInterface* hud = UIInterface::Instance()) hud->PushNotification(SaveSystem::SAVE_REFUSED_MESSAGE);
}

void PlayerHumanoidController::QuickLoad() const {
    // A second press while the first load runs is no failure.
    if (SaveSystem::QuickLoad() || SaveSystem::IsLoadingGame() || SceneManager::IsChangingScene()) return;
    const SaveGameManager* saves = SaveSystem::GetSaveGameManager();
    // With no quick save to load the button stays silent; the notice is for one that exists but
    // would not load.
    if (!saves || !saves->GetNewestSaveGame(SaveGameType::QuickSave)) return;
    if (UIInterface* hud = UIInterface::Instance()) hud->PushNotification(SaveSystem::LOAD_FAILED_MESSAGE);
}

void PlayerHumanoidController::CheckWaterLevel() {
    // Until control is given the motion controller ignores the water, and would never hear of this change again.
    if (!IsFullyInitialized() || IsDead()) return;
    // At a low frame rate the hero can leave the volume in the very step that takes them out of deep water.
    const float level = m_waterVolume ? m_waterVolume->WaterLevel() : -INFINITE;
    // Two depths keep the state from flickering at the edge. With a level of 10, a start depth of
    // 1.5 and a stop depth of 1.2, swimming begins at a height of 8.5 or less and ends at 8.8 or
    // more; in between, nothing changes. Without a volume the level lies below any height, so the
    // first test fails and a hero still marked as swimming is let out.
    const float height = Owner().Position().y;
    if (!m_isInDeepWater && height <= level - Motion().StartSwimDepth()) {
        m_isInDeepWater = true;
        Motion().OnDeepWaterEnter(*m_waterVolume);
    } else if (m_isInDeepWater && height >= level - Motion().StopSwimDepth()) {
        m_isInDeepWater = false;
        Motion().OnDeepWaterExit();
    }
}

void PlayerHumanoidController::OnWaterVolumeEnter(WaterVolume& volume) {
    // Only one volume is tracked. Entering an overlapping one changes nothing, and
    // OnWaterVolumeExit ignores leaving it.
    if (m_waterVolume) return;
    m_waterVolume = volume;
    SendMessage("OnCharacterEnterWater");
    // Wading in on foot makes no splash; falling or diving in does.
    if (!Motion().IsGrounded() || Motion().IsDiving()) SendMessage("OnPlayerDiveSplash");
}

void PlayerHumanoidController::OnWaterVolumeExit(WaterVolume& volume) {
    if (m_waterVolume != &volume) return;
    // Sent before the reference is cleared, so that handlers called by it can still ask for the
    // volume.
    SendMessage("OnCharacterExitWater");
    m_waterVolume = nullptr;
}

void PlayerHumanoidController::OnBeginTouchPlatformMountAnchor(PlatformMountAnchor& anchor) {
    Motion().OnBeginTouchPlatformMountAnchor(anchor);
}

void PlayerHumanoidController::OnEndTouchPlatformMountAnchor(PlatformMountAnchor& anchor) {
    Motion().OnEndTouchPlatformMountAnchor(anchor);
}

void PlayerHumanoidController::OnAcknowledgeJumpDive() {
    Motion().OnAcknowledgeJumpDive();
}

std::shared_ptr<PlayerSwimmingSaveData> PlayerHumanoidController::GetSwimmingSaveData() const {
    std::shared_ptr<PlayerSwimmingSaveData> record = Motion().GetSwimmingSaveData();
    // The motion controller supplies the record but the breath controller keeps the air, so the
    // two are joined here. There is no record when the hero is not swimming.
    if (record) record->airSupply = m_breathController->GetAirSupply();
    return record;
}

void PlayerHumanoidController::OnRestoreSwimState(const PlayerSwimmingSaveData& record) {
    // Taking over the result keeps CheckWaterLevel from announcing deep water a second time to a
    // hero who was restored while swimming.
    m_isInDeepWater = Motion().OnRestoreSwimState(record);
    m_breathController->SetAirSupply(record.airSupply);
}

void PlayerHumanoidController::MountHorse(HorseController& horse) {
    Motion().OnMountHorse(horse);
}

void PlayerHumanoidController::OnForceMountHorse(HorseController& horse) {
    Motion().OnForceMountHorse(horse);
}

void PlayerHumanoidController::OnPlayerEnterCombat() {
    m_isInCombat = true;
    Motion().OnEnterCombat();
    GetCombatController().SetIsInCombat(true);
}

void PlayerHumanoidController::OnPlayerExitCombat() {
    // For a dead hero the base returns early and revives nobody, but the combat flag below is
    // cleared all the same.
    PlayerController::OnPlayerExitCombat();
    m_isInCombat = false;
}

void PlayerHumanoidController::OnPlayerDeath() {
    PlayerController::OnPlayerDeath();
    // Lets go of a bowstring that was drawn at the moment of death, since the clip that would have
    // released it may be cut short.
    OnDrawBowStringEnd();
    Motion().OnDeath();
}

// Tells the current target which attack clip has begun, so that it can answer in time with it. The
// method below takes the same message when an opponent attacks the hero.
void PlayerHumanoidController::OnAttackStart(const std::string& clipID) {
    if (const Character* target = GetCombatController().CurrentTarget())
        target->SendMessage("OnSynchroniseWithOpponentAttack", clipID);
}

void PlayerHumanoidController::OnSynchroniseWithOpponentAttack(const std::string& clipID) {
    Motion().OnSynchroniseWithOpponentAttack(clipID);
}

void PlayerHumanoidController::OnHitByAttack(const AttackHitInfo& hit) {
    Motion().OnHitByAttack(hit);
}

void PlayerHumanoidController::OnPlayerClassChanged() {
    // Comes first because it refreshes the current class, which FindBowString and Motion() read.
    PlayerController::OnPlayerClassChanged();
    // m_bowIK still points at the bow of the class just left, so its string is reset before
    // FindBowString replaces the pointer.
    if (m_bowIK) m_bowIK->SnapBack();
    FindBowString();
    Motion().OnPlayerClassChanged();
}

void PlayerHumanoidController::OnClassWeaponChanged(PlayerClass& playerClass) {
    // The weapon may change on a class that is not being played. Its shield is still placed, but
    // the shot in hand and the bowstring belong to the current class and are left alone.
    const bool isCurrent = &playerClass == CurrentClass();
    // In the midst of a swap everything is holstered, and the clip takes out what belongs in the hands.
    const bool isSwapping = isCurrent && m_isInCombatStance && Motion().IsSwappingWeapons();
    if (!isSwapping) PlaceShield(playerClass);
    if (isCurrent) {
        OnCancelProjectile();
        FindBowString();
    }
    // Goes to the controller of the class that changed, which need not be the one Motion()
    // returns.
    playerClass.controller->OnClassWeaponChanged();
}

// Leaves m_bowIK null for anything but a bow with a model, and the two string handlers below then
// do nothing.
void PlayerHumanoidController::FindBowString() {
    const PlayerClass& playerClass = *CurrentClass();
    const bool hasBow = playerClass.weapon && playerClass.weapon->type == EquipableType::Bow;
    const GameObject* model = hasBow && !playerClass.weaponModels.empty() ? playerClass.weaponModels.front() : nullptr;
    m_bowIK = model ? model->GetComponent<BowIK>() : nullptr;
}

void PlayerHumanoidController::OnDrawBowStringBegin() {
    if (m_bowIK) m_bowIK->Draw();
}

void PlayerHumanoidController::OnDrawBowStringEnd() {
    if (m_bowIK) m_bowIK->Release();
}

void PlayerHumanoidController::OnInstantiateProjectile() {
    const PlayerClass& playerClass = *CurrentClass();
    const EquipableItem* weapon = playerClass.weapon;
    // A shot already in the hand blocks another, so a repeated animation event does not spawn a
    // second one.
    if (m_projectileInstance || !weapon || !ShootsFromHand(*weapon)) return;
    // Bows draw on the quiver, magic weapons on the weapon itself. With neither set the hand stays
    // empty.
    CombatProjectile* source =
        weapon->type == EquipableType::Bow ? playerClass.quiverProjectile : playerClass.weaponProjectile;
    m_projectileInstance = source ? source->Spawn() : nullptr;
    if (m_projectileInstance)
        PlayerEquipUtils::PlaceModel(playerClass, m_projectileInstance->Owner(), weapon->secondaryHandSocket);
}

void PlayerHumanoidController::OnCancelProjectile() {
    // The member is emptied before Expire runs, so whatever that call sets off finds no projectile
    // in the hand.
    if (PooledProjectile* projectile = std::exchange(m_projectileInstance, nullptr)) projectile->Expire();
}

void PlayerHumanoidController::OnHideProjectile() {
    if (m_projectileInstance) m_projectileInstance->Owner().SetActive(false);
}

void PlayerHumanoidController::OnShowProjectile() {
    if (m_projectileInstance) m_projectileInstance->Owner().SetActive(true);
}

void PlayerHumanoidController::OnFireProjectile() {
    StartRoutine(OnFireProjectileInternal());
}

Routine PlayerHumanoidController::OnFireProjectileInternal() {
    co_await EndOfFrame();
    // The aim point is read after the wait, not when the shot was asked for. Listeners hear of it
    // only if something really flew.
    if (PooledProjectile* shot = Shoot(m_aimController->AimTarget().Position())) ProjectileFired(shot->Owner());
}

PooledProjectile* PlayerHumanoidController::Shoot(Vec3 destination) {
    const PlayerClass& playerClass = *CurrentClass();
    const EquipableItem* weapon = playerClass.weapon;
    if (!weapon || !weapon->IsRangedWeapon()) return nullptr;

    // A shot in the hand takes precedence and leaves the hand here, so a later cancel cannot
    // expire it in flight.
    if (PooledProjectile* inHand = std::exchange(m_projectileInstance, nullptr)) {
        CombatProjectile::Fire(*inHand, &GetCharacter(), {}, {}, destination);
        return inHand;
    }
    // With an empty hand the override projectile is tried first, for bows too. Weapons that shoot
    // from the hand have no other fallback: a bow with no arrow drawn and no override fires
    // nothing.
    CombatProjectile* source = playerClass.overrideProjectile;
    if (!source && !ShootsFromHand(*weapon)) source = playerClass.weaponProjectile;
    if (!source) return nullptr;

    const WeaponSocket& muzzle = weapon->secondaryHandSocket;
    const GameObject* socket = playerClass.FindWeaponSocket(muzzle.name);
    // The offset is in the socket's own space, so it turns with the hand. If the model has no such
    // socket, the shot starts at the hero's position.
    const Vec3 origin = socket ? socket->TransformPoint(muzzle.positionOffset) : Owner().Position();
    return source->SpawnAndFire(&GetCharacter(), origin, {}, destination);
}

}

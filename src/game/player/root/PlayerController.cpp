/*
 * Sets up the hero when a scene starts, then passes on what happens to them: class changes,
 * animation events, companions, interaction and death. OnCreate makes the camera and gem shop,
 * finds the components beside it and starts OnInitializeAsync, which keeps back HUD, control, AI
 * visibility and gravity until the classes and the saved game are in. Later calls arrive largely
 * as messages named in Describe. Those about weapons work on m_currentClass, which
 * OnPlayerClassChanged takes from the class manager, so they need the first class switch to have
 * happened.
 */
#include "game/player/root/PlayerController.h"

#include "engine/ai/PerceptionEntity.h"
#include "engine/physics/CharacterMover.h"
#include "game/ai/frame/CharacterFormation.h"
#include "game/ai/humanoids/ICompanionNPC.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/combat/hits/ShieldStatus.h"
#include "game/combat/hits/SwordStatus.h"
#include "game/combat/hits/UnarmedAttackStatus.h"
#include "game/combat/skills/SkillManager.h"
#include "game/core/authoring/Markers.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/core/classes/PlayerEquipUtils.h"
#include "game/core/items/EquipableItem.h"
#include "game/core/items/IIntractableItem.h"
#include "game/core/items/Inventory.h"
#include "game/core/time/AsyncTask.h"
#include "game/core/trade/GemShop.h"
#include "game/player/camera/SimpleRpgCamera.h"
#include "game/player/feedback/PushCharacterController.h"
#include "game/player/motion/PlayerMotionController.h"
#include "game/ui/hud/UIInterface.h"
#include "game/world/quests/FetchQuestTrackingSystem.h"
#include "game/world/saving/PlayerDataCollector.h"
#include "game/world/saving/PlayerRecords.h"
#include "game/world/saving/SaveState.h"
#include "game/world/saving/SaveSystem.h"

#include <algorithm>

namespace Velmorian {

namespace {

Ref<PlayerController> g_instance;
bool g_allowFastTravel = true;

constexpr int DEFAULT_LAYER = 0;

// A missing model, or one without a Status component, is passed over. Callers can therefore name
// the kind of weapon they mean and leave models of another kind untouched.
template <class Status>
void SetArmed(const GameObject* model, bool armed) {
    Status* status = model ? model->GetComponent<Status>() : nullptr;
    if (status) armed ? status->OnEnableCollision() : status->OnDisableCollision();
}

// Null for an index outside the list, so a class with one weapon model or none needs no check by
// the caller. std::ssize is signed, which keeps the comparison with an int sound.
GameObject* WeaponModel(const PlayerClass& playerClass, int index) {
    return index >= 0 && index < std::ssize(playerClass.weaponModels) ? playerClass.weaponModels[index] : nullptr;
}

// Translates the sword code into model indices: 1 reaches model 0, 2 reaches model 1, and 3 passes
// both tests and reaches the two of them. Another value changes nothing.
template <class Status>
void SetSwordsArmed(const PlayerClass& playerClass, int sword, bool armed) {
    if (sword == SwordStatus::SWORD_RIGHT || sword == SwordStatus::SWORD_BOTH)
        SetArmed<Status>(WeaponModel(playerClass, 0), armed);
    if (sword == SwordStatus::SWORD_LEFT || sword == SwordStatus::SWORD_BOTH)
        SetArmed<Status>(WeaponModel(playerClass, 1), armed);
}

// Handles both models of a dual-wielded pair; index 1 asks for the second weapon's slot. Fists
// stay where they are, whatever the stance.
void PlaceWeapon(const PlayerClass& playerClass, bool inHand) {
    const EquipableItem* weapon = playerClass.weapon;
    if (!weapon || weapon->IsFists()) return;
    for (const int index : {0, 1}) {
        if (GameObject* model = WeaponModel(playerClass, index))
            PlayerEquipUtils::PlaceModel(playerClass, *model,
                                         PlayerEquipUtils::GetWeaponSlot(*weapon, index == 1, inHand));
    }
}

// The pointer to member lets one function serve hand and holster: the caller picks which socket of
// the shield item is read.
void PlaceShieldAt(const PlayerClass& playerClass, WeaponSocket EquipableItem::*socket) {
    if (playerClass.shield && playerClass.shieldModel)
        PlayerEquipUtils::PlaceModel(playerClass, *playerClass.shieldModel, playerClass.shield->*socket);
}

// Decides whether a shield can be held beside the weapon. A single one-handed melee weapon gives
// true; a pair, a two-hander or no weapon at all gives false.
bool LeavesHandFree(const EquipableItem* weapon) {
    return weapon && weapon->IsMeleeWeapon() && !weapon->dualWield && !weapon->twoHanded;
}

}

// Fields and messages are bound by their string names, so renaming a method here leaves the name
// that senders use unchanged. Pointers to virtual methods dispatch to the override, so a subclass
// need not register OnFireProjectile and its like again.
void PlayerController::Describe(Type<PlayerController>& type) {
    type.Field("mainCameraTemplate", &PlayerController::m_mainCameraTemplate);
    type.Field("uiTemplate", &PlayerController::m_uiTemplate);
    type.Field("gemShopTemplate", &PlayerController::m_gemShopTemplate);
    type.Field("targetLookAt", &PlayerController::m_targetLookAt);
    type.Field("hitbox", &PlayerController::m_hitbox);
    type.Field("startClass", &PlayerController::m_startClass);
    type.Field("sheatheWeaponDelay", &PlayerController::m_sheatheWeaponDelay);
    type.Field("maxCompanions", &PlayerController::m_maxCompanions);
    type.Field("partyFormation", &PlayerController::m_partyFormation);
    type.Field("aiEntity", &PlayerController::m_aiEntity);
    type.Message("OnEnableSwordCollision", &PlayerController::OnEnableSwordCollision);
    type.Message("OnDisableSwordCollision", &PlayerController::OnDisableSwordCollision);
    type.Message("OnEnableShieldCollision", &PlayerController::OnEnableShieldCollision);
    type.Message("OnDisableShieldCollision", &PlayerController::OnDisableShieldCollision);
    type.Message("OnPlayerMeleeAttackBegin", &PlayerController::OnPlayerMeleeAttackBegin);
    type.Message("OnPlayerMeleeAttackEnd", &PlayerController::OnPlayerMeleeAttackEnd);
    type.Message("OnTakeWeaponFromMountSlot", &PlayerController::OnTakeWeaponFromMountSlot);
    type.Message("OnPutWeaponInMountSlot", &PlayerController::OnPutWeaponInMountSlot);
    type.Message("OnInstantiateProjectile", &PlayerController::OnInstantiateProjectile);
    type.Message("OnFireProjectile", &PlayerController::OnFireProjectile);
    type.Message("OnCancelProjectile", &PlayerController::OnCancelProjectile);
    type.Message("OnDrawBowStringBegin", &PlayerController::OnDrawBowStringBegin);
    type.Message("OnDrawBowStringEnd", &PlayerController::OnDrawBowStringEnd);
    type.Message("OnAttackStart", &PlayerController::OnAttackStart);
    type.Message("OnSynchroniseWithOpponentAttack", &PlayerController::OnSynchroniseWithOpponentAttack);
    type.Message("OnPlayerExitCombat", &PlayerController::OnPlayerExitCombat);
    type.Message("OnPlayerClassWillChange", &PlayerController::OnPlayerClassWillChange);
    type.Message("OnPlayerClassChanged", &PlayerController::OnPlayerClassChanged);
    type.Message("OnClassWeaponChanged", &PlayerController::OnClassWeaponChanged);
    type.Message("OnPlayerDeath", &PlayerController::OnPlayerDeath);
}

PlayerController* PlayerController::GetInstance() {
    return g_instance;
}

PlayerController& PlayerController::Required() {
    return *g_instance;
}

GameObject* PlayerController::GetGameObject() {
    return g_instance ? &g_instance->Owner() : nullptr;
}

bool PlayerController::AllowFastTravel() {
    return g_allowFastTravel;
}

void PlayerController::SetAllowFastTravel(bool allow) {
    g_allowFastTravel = allow;
}

void PlayerController::OnCreate() {
    // A second instance is reported but still takes over as the one that GetInstance returns.
    if (g_instance) Log::Warning("You shouldn't have more than one player instance in a scene!");
    g_instance = this;

    m_cameraInstance = Instantiate(*m_mainCameraTemplate);
    m_followCamera = m_cameraInstance->GetComponent<SimpleRpgCamera>();
    m_followCamera->target = m_targetLookAt;
    FindComponents();
    if (m_gemShopTemplate) m_gemItemShop = Instantiate(*m_gemShopTemplate).GetComponent<GemShop>();
    // A session with stored player data overrides the start class set on the component. This has
    // to come before ChangeClass below, which uses the result.
    if (const SaveState* session = SaveSystem::Session(); session && session->playerStorage)
        m_startClass = session->playerStorage->startClass;

    StartRoutine(OnInitializeAsync());
    m_classManager->ChangeClass(m_startClass);
    m_character->HealthDepleted.Add(this, &PlayerController::OnHealthDepleted);
    // Both are turned on again at the end of OnInitializeAsync. That routine waits at least one
    // frame before it gets there, so these calls cannot undo its work.
    SetAIVisibility(false);
    SetControllable(false);
    if (auto* marker = GetComponent<CharacterMarker>()) marker->SetDrawGizmo(false);
}

// Must run before the class switch and the health subscription in OnCreate, which use what is
// found here. A perception entity assigned in the component's fields wins over one found among the
// children.
void PlayerController::FindComponents() {
    m_characterController = GetComponent<CharacterMover>();
    m_combatController = GetComponent<PlayerCombatController>();
    m_inventory = GetComponent<Inventory>();
    m_character = GetComponent<PlayerCharacter>();
    m_classManager = GetComponent<PlayerClassManager>();
    m_skillManager = GetComponent<SkillManager>();
    m_fetchQuestTrackingSystem = GetComponent<FetchQuestTrackingSystem>();
    if (!m_aiEntity) m_aiEntity = GetComponentInChildren<PerceptionEntity>();
}

// Shows the HUD at once if the hero is already initialised; otherwise it stays hidden until
// OnInitializeAsync shows it. Without a template no HUD is made.
void PlayerController::OnStart() {
    if (!m_uiTemplate) return;
    m_uiInstance = Instantiate(*m_uiTemplate);
    SetHUDVisibility(m_isFullyInitialized);
}

// Brings the hero up in stages: classes first, then the saved data that is restored onto them, and
// last the things that let the player and the AI act.
Routine PlayerController::OnInitializeAsync() {
    const Ref<PlayerDataCollector> collector = GetComponent<PlayerDataCollector>();
    const std::shared_ptr<AsyncTask> classSetUp = m_classManager->InitializeClasses();
    // Keeps the hero from being pulled down during the waits below, while their restored position
    // may still be to come.
    SetGravityEnabled(false);
    co_await classSetUp;

    SaveSystem::RestoreData(*collector);
    // Without a save system nobody asks the collector to load.
    while (SaveSystem::Exists() && !collector->IsFullyLoaded()) co_await NextFrame();
    // Runs even when there is no save system, so at least one frame passes before the hero is
    // shown and controllable.
    co_await NextFrame();

    // Only now has the spawner or the saved game turned the hero the way that they will face.
    m_followCamera->LookFromBehind();
    SetHUDVisibility(true);
    SetAIVisibility(true);
    SetControllable(true);
    SetGravityEnabled(true);
    // Set before the event is raised, so that listeners already read IsFullyInitialized() as true.
    m_isFullyInitialized = true;
    FullyInitialized();
}

PlayerCharacter& PlayerController::GetCharacter() const {
    return *m_character;
}

PlayerClassManager& PlayerController::ClassManager() const {
    return *m_classManager;
}

Inventory& PlayerController::GetInventory() const {
    return *m_inventory;
}

SkillManager& PlayerController::GetSkillManager() const {
    return *m_skillManager;
}

PlayerCombatController& PlayerController::GetCombatController() const {
    return *m_combatController;
}

CharacterMover& PlayerController::GetCharacterController() const {
    return *m_characterController;
}

GameObject& PlayerController::GetCamera() const {
    return *m_cameraInstance;
}

SimpleRpgCamera& PlayerController::FollowCamera() const {
    return *m_followCamera;
}

GameObject* PlayerController::UI() const {
    return m_uiInstance;
}

GameObject* PlayerController::TargetLookAt() const {
    return m_targetLookAt;
}

// Prefers the collider assigned in the component's fields. Otherwise it searches the children on
// each call and may find none, so callers must expect null.
Collider* PlayerController::Hitbox() const {
    if (m_hitbox) return m_hitbox;
    const auto* hitbox = GetComponentInChildren<CharacterHitbox>();
    return hitbox ? hitbox->GetComponent<Collider>() : nullptr;
}

GemShop* PlayerController::GemItemShop() const {
    return m_gemItemShop;
}

FetchQuestTrackingSystem* PlayerController::GetFetchQuestTrackingSystem() const {
    return m_fetchQuestTrackingSystem;
}

// Null before the first class switch, and also when the current class has no controller.
PlayerMotionController* PlayerController::MotionController() const {
    return m_currentClass ? m_currentClass->controller : nullptr;
}

// A hero in mid-air is refused, since a fall is neither grounded, riding nor swimming. Riding and
// swimming are asked separately because the mover need not be grounded then.
bool PlayerController::CanGameBeSaved() const {
    if (IsInCombat() || m_isDead || !m_isFullyInitialized) return false;
    return m_characterController->IsGrounded() || IsRiding() || IsSwimming();
}

void PlayerController::SetHUDVisibility(bool visible) {
    if (UIInterface* hud = UIInterface::Instance()) hud->SetVisibleSelf(visible);
}

void PlayerController::SetAIVisibility(bool visible) {
    if (m_aiEntity) m_aiEntity->SetEnabled(visible);
}

void PlayerController::SetColliderEnabled(bool enabled) {
    m_characterController->SetEnabled(enabled);
}

// The flag is up just for the length of TakeDamage, where OnHealthDepleted reads it. If the hero
// survives the damage, it drops again without effect.
void PlayerController::TakeLethalDamage(int damage) {
    m_isTakingLethalDamage = true;
    m_character->TakeDamage(nullptr, damage);
    m_isTakingLethalDamage = false;
}

void PlayerController::OnHealthDepleted() {
    if (m_isDead) return;
    // The order of the two tests matters: after lethal damage the switch is not even tried.
    // Otherwise a successful switch to a living class ends the matter here, and the hero does not
    // die.
    if (!m_isTakingLethalDamage && m_classManager->ChangeToNextLivingClass()) return;
    // Raised before OnPlayerDeath sets m_isDead, so listeners to this event still read IsDead() as
    // false.
    Dead();
    Owner().SetLayer(DEFAULT_LAYER);
    SetControllable(false);
    SendMessage("OnPlayerDeath");
}

void PlayerController::OnPlayerDeath() {
    SetAIVisibility(false);
    SetColliderEnabled(false);
    // Set before the enemies let go below, so that if leaving combat follows from it,
    // OnPlayerExitCombat finds the hero dead and revives nobody.
    m_isDead = true;
    // A copy, as enemies that forget the hero take themselves off the list.
    const std::vector<Ref<Character>> enemies = m_combatController->Enemies();
    // Has each enemy that fights through a CombatController drop the hero from its own side.
    // Entries that are empty or lack that component are skipped.
    for (const Character* enemy : enemies) {
        if (auto* combat = enemy ? enemy->GetComponent<CombatController>() : nullptr)
            combat->OnUnregisterEnemy(m_character.Get());
    }
}

// The end of a fight brings back fallen classes and companions, but not a hero who is dead.
void PlayerController::OnPlayerExitCombat() {
    if (m_isDead) return;
    m_classManager->ReviveDeadClasses();
    // The loop runs over a copy, so a companion that registers or leaves while it is being revived
    // cannot disturb the iteration.
    const std::vector<Ref<ICompanionNPC>> companions = m_companions;
    for (ICompanionNPC* companion : companions)
        if (companion && companion->IsDead()) companion->Resurect();
}

// The message reaches components on the hero, the event reaches listeners elsewhere. The way out
// of the water below works alike.
void PlayerController::OnUnderwaterEnter() {
    SendMessage("OnPlayerUnderwaterEnter");
    UnderwaterSwimStarted();
}

void PlayerController::OnUnderwaterExit() {
    SendMessage("OnPlayerUnderwaterExit");
    UnderwaterSwimEnded();
}

// Touching a character from the side is ignored. The hero's height decides, through IsStoodOnFrom,
// whether the contact counts as standing on them.
void PlayerController::OnMoverHit(const MoverHit& hit) {
    auto* other = hit.collider.GetComponent<PushCharacterController>();
    if (other && other->IsStoodOnFrom(Owner().Position().y)) other->OnWasJumpedOn(*m_characterController);
}

IIntractableItem* PlayerController::InteractionTarget() const {
    return m_interactionTarget;
}

// First come, first served: while one target is held, a second is refused, and so is the same one
// if it registers again.
bool PlayerController::RegisterInteractionTarget(IIntractableItem& target) {
    if (m_interactionTarget) return false;
    m_interactionTarget = target;
    return true;
}

// Comparing addresses keeps a refused target from clearing another's place. If A holds the slot
// and B was turned away, B's call returns false and A stays.
bool PlayerController::UnregisterInteractionTarget(IIntractableItem& target) {
    if (m_interactionTarget != &target) return false;
    m_interactionTarget = nullptr;
    return true;
}

bool PlayerController::RegisterCompanion(ICompanionNPC& companion) {
    // Empty references go first, so that companions who no longer exist do not count towards the
    // limit.
    std::erase(m_companions, nullptr);
    const bool isListed = std::find(m_companions.begin(), m_companions.end(), &companion) != m_companions.end();
    // With the default limit of 2, a third companion is refused, while one who is already listed
    // is refused at any party size.
    if (isListed || std::ssize(m_companions) >= m_maxCompanions) return false;
    m_companions.emplace_back(companion);
    AssignFormationPlaces();
    return true;
}

bool PlayerController::UnregisterCompanion(ICompanionNPC& companion) {
    std::erase(m_companions, nullptr);
    // std::erase returns how many entries it removed, which tells a listed companion from a
    // stranger.
    const bool wasListed = std::erase(m_companions, &companion) > 0;
    AssignFormationPlaces();
    return wasListed;
}

// A companion's place is its index in the list. When the one at place 0 leaves, the one at place 1
// moves to 0 and gets that offset. Without a formation the offset is zero for all.
void PlayerController::AssignFormationPlaces() {
    for (int place = 0; place < std::ssize(m_companions); ++place)
        m_companions[place]->SetFollowOffset(m_partyFormation ? m_partyFormation->GetPosition(place) : Vec3(0.0f));
}

// m_currentClass is still the outgoing class here, so its controller gets the notice. On the first
// switch there is none, and nothing is told.
void PlayerController::OnPlayerClassWillChange() {
    if (PlayerMotionController* motion = MotionController()) motion->OnPlayerClassWillChange();
}

void PlayerController::OnPlayerClassChanged() {
    // Must be refreshed before anything else, because the handlers below and in the subclass read
    // the class through this pointer.
    m_currentClass = m_classManager->CurrentClass();
    // The new class's models take the stance that the hero is already in, so switching with a
    // drawn weapon leaves the new one drawn too.
    PlaceWeapon(*m_currentClass, IsInCombatStance());
    PlaceShield(*m_currentClass);
    // A projectile still in the hand belongs to the class that has just been left.
    OnCancelProjectile();
}

// One weapon in either slot is enough, so a weapon can be swapped against an empty slot.
bool PlayerController::CanSwapWeapons() const {
    const auto isWeapon = [](const EquipableItem* item) { return item && item->IsWeapon(); };
    return m_currentClass && (isWeapon(m_currentClass->weapon) || isWeapon(m_currentClass->quickSwapWeapon));
}

void PlayerController::QuickSwapWeapons() {
    if (CanSwapWeapons()) PlayerEquipUtils::QuickSwapWeapons(*m_currentClass);
}

void PlayerController::MoveWeaponModelInHandSlot(PlayerClass& playerClass) {
    PlaceWeapon(playerClass, true);
}

void PlayerController::MoveWeaponModelInMountSlot(PlayerClass& playerClass) {
    PlaceWeapon(playerClass, false);
}

void PlayerController::MoveShieldModelInHandSlot(PlayerClass& playerClass) {
    PlaceShieldAt(playerClass, &EquipableItem::primaryHandSocket);
}

void PlayerController::MoveShieldModelInMountSlot(PlayerClass& playerClass) {
    PlaceShieldAt(playerClass, &EquipableItem::primaryHolsterSocket);
}

// A sword with the weapon drawn puts the shield in the hand. Drawing a two-hander, or being out of
// stance, puts it on its mount.
void PlayerController::PlaceShield(PlayerClass& playerClass) const {
    if (IsInCombatStance() && LeavesHandFree(playerClass.weapon))
        MoveShieldModelInHandSlot(playerClass);
    else
        MoveShieldModelInMountSlot(playerClass);
}

// Meant for the moment in the clip when the hand reaches the weapon. The shield follows only if
// the weapon leaves a hand for it; otherwise it stays where it is.
void PlayerController::OnTakeWeaponFromMountSlot() {
    MoveWeaponModelInHandSlot(*m_currentClass);
    if (LeavesHandFree(m_currentClass->weapon)) MoveShieldModelInHandSlot(*m_currentClass);
}

void PlayerController::OnPutWeaponInMountSlot() {
    MoveWeaponModelInMountSlot(*m_currentClass);
    MoveShieldModelInMountSlot(*m_currentClass);
}

// Arms only models with a SwordStatus. Fists are armed through OnPlayerMeleeAttackBegin instead.
void PlayerController::OnEnableSwordCollision(int sword) {
    SetSwordsArmed<SwordStatus>(*m_currentClass, sword, true);
}

void PlayerController::OnDisableSwordCollision(int sword) {
    // Fists too: this is also how a state that is cut short disarms whatever it armed.
    SetSwordsArmed<MeleeStatus>(*m_currentClass, sword, false);
}

void PlayerController::OnEnableShieldCollision() {
    SetArmed<ShieldStatus>(m_currentClass->shieldModel, true);
}

void PlayerController::OnDisableShieldCollision() {
    SetArmed<ShieldStatus>(m_currentClass->shieldModel, false);
}

// Here the number is a plain model index, unlike the sword code above: hand 1 means the second
// model, whereas sword 1 means the first.
void PlayerController::OnPlayerMeleeAttackBegin(int hand) {
    SetArmed<UnarmedAttackStatus>(WeaponModel(*m_currentClass, hand), true);
}

void PlayerController::OnPlayerMeleeAttackEnd(int hand) {
    SetArmed<UnarmedAttackStatus>(WeaponModel(*m_currentClass, hand), false);
}

}

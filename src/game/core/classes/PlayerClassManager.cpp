/*
 * Sets up the player's three classes and switches between them, with m_currentClass as the shared
 * record of which one is active. InitializeClasses prepares data and avatars at once, then leaves
 * a routine to wait for the avatars and show the right model. Both ways of switching ask
 * CanChangeTo first and then hand over to MakeCurrent, which does no checking of its own.
 * Levelling up and reviving reach all classes, while the per-frame buff update reaches only the
 * current one.
 */
#include "game/core/classes/PlayerClassManager.h"

#include "engine/audio/Audio.h"
#include "engine/avatar/Avatar.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterMover.h"
#include "game/combat/skills/RemoveListenersProjectiles.h"
#include "game/core/avatars/PlayerAvatarUtils.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/time/AsyncTask.h"
#include "game/core/utility/Arithmetic.h"
#include "game/player/feedback/PlayerIKController.h"
#include "game/player/motion/PlayerMotionController.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {
namespace {

// A class whose model has not been set is skipped.
void ShowModel(const PlayerClass& playerClass, bool shown) {
    if (playerClass.model) playerClass.model->SetActive(shown);
}

}

void PlayerClassManager::Describe(Type<PlayerClassManager>& type) {
    type.CreationOrder(-1);  // the player root sets the classes up while it is created
    type.Field("warrior", &PlayerClassManager::m_warrior);
    type.Field("ranger", &PlayerClassManager::m_ranger);
    type.Field("mage", &PlayerClassManager::m_mage);
    type.Field("changeClassSoundGroup", &PlayerClassManager::m_changeClassSoundGroup);
    type.Field("changeClassEffect", &PlayerClassManager::m_changeClassEffect);
}

void PlayerClassManager::OnCreate() {
    m_playerController = GetComponent<PlayerController>();
    m_playerCharacter = GetComponent<PlayerCharacter>();
    m_playerCharacter->LeveledUp.Add(this, &PlayerClassManager::HandleLeveledUp);
}

void PlayerClassManager::OnUpdate() {
    if (m_currentClass && m_playerController->IsFullyInitialized()) m_currentClass->UpdateBuffs();
}

// Classes that are dead or not current gain the points too. The stats are recomputed because the
// level feeds into them, but current health and energy stay as they were.
void PlayerClassManager::HandleLeveledUp() {
    ForEachClass([this](PlayerClass& playerClass) {
        playerClass.SetAttributePoints(
            SaturatingAdd(playerClass.AttributePoints(), m_playerCharacter->AttributePointsPerLevel()));
        playerClass.CalculateStats(*m_playerCharacter);
    });
}

PlayerClass& PlayerClassManager::GetPlayerClass(PlayerClassType type) const {
    return type == PlayerClassType::Warrior ? m_warrior : type == PlayerClassType::Ranger ? m_ranger : m_mage;
}

// Each pass finishes for all classes before the next begins; the last one needs the
// avatarComponent of a generated avatar. The caller gets the task back and must wait for it to
// finish before relying on the models' visibility.
std::shared_ptr<AsyncTask> PlayerClassManager::InitializeClasses() {
    ForEachClass([this](PlayerClass& playerClass) { playerClass.Initialize(*m_playerCharacter); });
    ForEachClass(PlayerAvatarUtils::GenerateAvatar);
    ForEachClass([this](PlayerClass& playerClass) {
        playerClass.avatarComponent->Owner().SetParent(&Owner(), Keep::LocalPose);
    });
    auto task = std::make_shared<AsyncTask>();
    StartRoutine(InitializeClassesAsync(task));
    return task;
}

// The task is taken by value so that the routine keeps it alive across frames.
Routine PlayerClassManager::InitializeClassesAsync(std::shared_ptr<AsyncTask> task) {
    while (IsAnyAvatarDirty()) co_await NextFrame();
    // The current class is compared after the wait, so a switch made meanwhile is respected. With
    // no current class, all models are hidden.
    ForEachClass([this](PlayerClass& playerClass) { ShowModel(playerClass, &playerClass == m_currentClass); });
    task->Finish();
}

// Discards whatever the slots held. A count of 4 gives four empty slots, and a negative count
// gives none.
void PlayerClassManager::InitializeSkills(int slotCount) {
    ForEachClass([=](PlayerClass& playerClass) { playerClass.skills.assign(std::max(slotCount, 0), nullptr); });
}

// A class without an avatar does not hold up the wait.
bool PlayerClassManager::IsAnyAvatarDirty() const {
    return std::ranges::any_of(PLAYER_CLASS_TYPES, [this](PlayerClassType type) {
        const Avatar* avatar = GetPlayerClass(type).avatarComponent;
        return avatar && avatar->IsDirty();
    });
}

void PlayerClassManager::ReviveDeadClasses() {
    ForEachClass(std::mem_fn(&PlayerClass::Revive));
}

bool PlayerClassManager::ChangeClassInternal(PlayerClass& target, bool requireIdleState, bool playEffectAndSound) {
    if (!CanChangeTo(target, requireIdleState)) return false;
    MakeCurrent(target, playEffectAndSound);
    return true;
}

// The switch is checked before the listeners are removed, so a refused one leaves the current
// class untouched. m_currentClass is set by then, since without it there is no next class.
bool PlayerClassManager::ChangeToNext(bool requireIdleState) {
    PlayerClass* next = FindNextLivingClass();
    if (!next || !CanChangeTo(*next, requireIdleState)) return false;
    // A class that dies in the middle of a cast never reaches the end of its animation.
    RemoveListenersProjectiles::RemoveListeners(*m_currentClass);
    MakeCurrent(*next, true);
    return true;
}

PlayerClass* PlayerClassManager::FindNextLivingClass() const {
    if (!m_currentClass) return nullptr;
    constexpr size_t COUNT = PLAYER_CLASS_TYPES.size();
    for (size_t step = 1; step < COUNT; ++step) {
        // Steps onward from the current class and wraps around, which relies on PLAYER_CLASS_TYPES
        // being in enum order. From Mage, index 2, step 1 gives (2 + 1) % 3 = 0, Warrior, and step
        // 2 gives 1, Ranger.
        PlayerClass& candidate = GetPlayerClass(PLAYER_CLASS_TYPES[(size_t(m_currentClass->Type()) + step) % COUNT]);
        if (!candidate.IsDead()) return &candidate;
    }
    return nullptr;
}

bool PlayerClassManager::CanChangeTo(const PlayerClass& target, bool requireIdleState) const {
    // The first switch has no current class to be casting, to be the same, or to stand still.
    if (const PlayerClass* current = m_currentClass) {
        // A dead class does not count as casting, so dying in mid-cast cannot block the switch to
        // another class.
        const bool isCasting = !current->IsDead() && current->controller && current->controller->IsCasting();
        if (isCasting || target.Type() == current->Type() || (requireIdleState && !IsIdle())) return false;
    }
    // From here on the rules hold for the first switch as well.
    if (target.IsDead()) return false;
    return !m_playerController->IsRiding() && !m_playerController->IsSwimming();
}

bool PlayerClassManager::IsIdle() const {
    return GetComponent<CharacterMover>()->IsGrounded() && Approximately(Input::Axis("Horizontal"), 0.0f) &&
           Approximately(Input::Axis("Vertical"), 0.0f);
}

void PlayerClassManager::MakeCurrent(PlayerClass& target, bool playEffectAndSound) {
    // Sent while m_currentClass is still the old class; OnPlayerClassChanged and ClassChanged
    // follow once the model, the current class and the character have all moved to the new one.
    SendMessage("OnPlayerClassWillChange");
    const PlayerClass* previous = m_currentClass;
    if (previous) ShowModel(*previous, false);
    m_currentClass = &target;
    ShowModel(target, true);
    m_playerCharacter->SetPlayerClass(target);

    // The first switch has no previous class and so stays silent, even when effects are asked for.
    if (previous && playEffectAndSound) {
        if (m_changeClassEffect) m_changeClassEffect->Play();
        Audio::Play(m_changeClassSoundGroup);
    }
    SendMessage("OnPlayerClassChanged");
    ClassChanged(target);

    PlayerIKController* ik = GetComponent<PlayerIKController>();
    if (ik && ik->EnableFootIK()) ik->ConfigureFootIK(target);
}

}

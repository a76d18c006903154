/*
 * Drives hand-run sandbox scenes: simulated touch input, click-to-move, a one-time pickup, a save
 * screen, and components that apply, record or switch off an animator's motion. The components
 * hold no references to each other; each works from its own wired ones and skips what is unset.
 * The save screen keeps no list of its own: a dropdown's position is used as an index into
 * SaveGameManager, so its methods rebuild the lists after changing profiles or saves. Recorder
 * switches between recording and playback, and one flag decides which controls it draws.
 */
#include "game/devtools/sandbox/SandboxRigs.h"

#include "engine/ai/AIRig.h"
#include "engine/animation/AimIK.h"
#include "engine/animation/IKSolver.h"
#include "engine/dialogue/Dialogue.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/core/characters/Character.h"
#include "game/player/root/PlayerController.h"
#include "game/player/touch/MobileInputAdapter.h"
#include "game/ui/hud/UIInterface.h"
#include "game/ui/menus/UISaveGameEntry.h"
#include "game/world/saving/CharacterProfile.h"
#include "game/world/saving/SaveGame.h"
#include "game/world/saving/SaveGameManager.h"
#include "game/world/saving/SaveSystem.h"

#include <cmath>

namespace Velmorian {

namespace {

const Name RIGHT_HAND_IK_WEIGHT = "RightHandIKWeight";
/// Where the click-to-move tree walks to.
const MemoryKey DESTINATION{Name("destination")};

/// Takes a one-shot flag.
bool Take(bool& flag) {
    // std::exchange gives back the old value and leaves false behind, so a flag set once acts in
    // one update and not in those that follow.
    return std::exchange(flag, false);
}

}

void SimulateInput::Describe(Type<SimulateInput>& type) {
    type.Field("MoveInput", &SimulateInput::MoveInput);
    type.Field("SkillID", &SimulateInput::SkillID);
    type.Field("Jump", &SimulateInput::Jump);
    type.Field("Dismount", &SimulateInput::Dismount);
    type.Field("Interact", &SimulateInput::Interact);
    type.Field("Dodge", &SimulateInput::Dodge);
    type.Field("ToggleWeapon", &SimulateInput::ToggleWeapon);
    type.Field("UseSkill", &SimulateInput::UseSkill);
    type.Field("UnsheatheWeapon", &SimulateInput::UnsheatheWeapon);
}

// Turns an analogue value into a full step: 0.3 gives 1, -0.05 gives -1, and anything closer to
// zero than 0.000001 gives 0, so rounding noise does not count as a push.
float SimulateInput::Raw(float value) {
    if (std::abs(value) < 1e-6f) return 0.0f;
    return value > 0.0f ? 1.0f : -1.0f;
}

// The stick is written every frame, zeros included, so setting MoveInput back to zero lets go of
// it. Each axis goes in twice, as it is and through Raw: 0.4 is sent as 0.4 and 1.
void SimulateInput::OnUpdate() {
    MobileInputAdapter::SetHorizontal(MoveInput.x, Raw(MoveInput.x));
    MobileInputAdapter::SetVertical(MoveInput.y, Raw(MoveInput.y));
    if (Take(Jump)) MobileInputAdapter::Jump();
    if (Take(Dismount)) MobileInputAdapter::DismountHorse();
    if (Take(Interact)) MobileInputAdapter::Interact();
    if (Take(Dodge)) MobileInputAdapter::Dodge();
    if (Take(ToggleWeapon)) MobileInputAdapter::SheatheWeapon();
    if (Take(UseSkill)) MobileInputAdapter::UseSkill(SkillID);
}

void AIMoveToClick::Describe(Type<AIMoveToClick>& type) {
    type.Field("mainCamera", &AIMoveToClick::m_mainCamera);
    type.Field("aiRig", &AIMoveToClick::m_aiRig);
    type.Field("clickMarker", &AIMoveToClick::m_clickMarker);
    type.Field("groundMask", &AIMoveToClick::m_groundMask);
}

void AIMoveToClick::OnStart() {
    if (m_clickMarker) m_clickMarker->SetActive(false);
}

void AIMoveToClick::OnUpdate() {
    // Tests for a held button, so dragging the pointer moves the destination frame by frame.
    if (!Input::KeyHeld("Mouse Left") || !m_mainCamera) return;
    const auto hit =
        Physics::Raycast(m_mainCamera->ScreenPointToRay(Input::MousePosition()), Engine::INFINITE, m_groundMask);
    // A ray that misses hides the marker but leaves the last destination in the agent's memory, so
    // pointing at the sky does not clear it.
    if (m_clickMarker) m_clickMarker->SetActive(hit.has_value());
    if (!hit) return;
    if (m_clickMarker) m_clickMarker->SetPosition(hit->point);
    if (m_aiRig) m_aiRig->Memory().Set(DESTINATION, hit->point);
}

void GameObjectPickup::Describe(Type<GameObjectPickup>& type) {
    type.Field("onHarvest", &GameObjectPickup::m_onHarvest);
    type.Field("condition", &GameObjectPickup::m_condition);
}

bool GameObjectPickup::IsUsable() const {
    return !m_taken && Dialogue::IsTrue(m_condition);
}

// Gives null when there is no player, no UI object or no UIInterface in it; the base class then
// skips the prompt.
UIInterface* GameObjectPickup::Hud() const {
    PlayerController* player = PlayerController::GetInstance();
    GameObject* root = player ? player->UI() : nullptr;
    return root ? root->GetComponentInChildren<UIInterface>() : nullptr;
}

void GameObjectPickup::Interact() {
    // Only m_taken is looked at here; the condition is asked when the player enters the trigger.
    if (m_taken) return;
    m_onHarvest();
    m_taken = true;
    if (Collider* collider = GetComponent<Collider>()) collider->SetEnabled(false);
    Release();
}

void UISaveGameTest::Describe(Type<UISaveGameTest>& type) {
    type.Field("saveDropdown", &UISaveGameTest::m_saveDropdown);
    type.Field("saveGameName", &UISaveGameTest::m_saveGameName);
    type.Field("profileDropdown", &UISaveGameTest::m_profileDropdown);
    type.Field("profileName", &UISaveGameTest::m_profileName);
    type.Field("onCreateNewGame", &UISaveGameTest::m_onCreateNewGame);
    type.Message("CreateNewCharacterProfile", &UISaveGameTest::CreateNewCharacterProfile);
    type.Message("LoadCharacterProfile", &UISaveGameTest::LoadCharacterProfile);
    type.Message("DeleteCharacterProfile", &UISaveGameTest::DeleteCharacterProfile);
    type.Message("SaveNewGame", &UISaveGameTest::SaveNewGame);
    type.Message("SaveExistingGame", &UISaveGameTest::SaveExistingGame);
    type.Message("QuickSave", &UISaveGameTest::QuickSave);
    type.Message("AutoSave", &UISaveGameTest::AutoSave);
    type.Message("LoadSaveGame", &UISaveGameTest::LoadSaveGame);
    type.Message("DeleteSaveGame", &UISaveGameTest::DeleteSaveGame);
    type.Message("CreateNewGame", &UISaveGameTest::CreateNewGame);
}

void UISaveGameTest::OnStart() {
    // Profile 0 is made current before the lists are filled, to agree with the 0 that
    // RefreshProfiles puts in its dropdown.
    if (SaveGameManager* manager = SaveSystem::GetSaveGameManager()) manager->ChangeCharacterProfile(0);
    RefreshProfiles();
    RefreshSaves();
    m_onCreateNewGame();
}

// Lists titles in the manager's index order, because loading and deleting hand the dropdown's
// position straight back as the profile index. The selection falls back to 0 each time, so a
// caller that wants another entry must set it afterwards.
void UISaveGameTest::RefreshProfiles() {
    SaveGameManager* manager = SaveSystem::GetSaveGameManager();
    if (!manager || !m_profileDropdown) return;
    std::vector<std::string> titles;
    titles.reserve(manager->CharacterProfileCount());
    for (int i = 0; i < manager->CharacterProfileCount(); ++i)
        titles.push_back(manager->GetCharacterProfile(i)->Title());
    m_profileDropdown->SetOptions(std::move(titles));
    m_profileDropdown->SetValue(0);
}

void UISaveGameTest::RefreshSaves() {
    SaveGameManager* manager = SaveSystem::GetSaveGameManager();
    if (!manager || !m_saveDropdown) return;
    // Sorting comes before listing, so that row i shows the manager's save i. Loading, overwriting
    // and deleting use the chosen row as that index, and could hit a different save if the manager
    // were sorted again without a refresh.
    manager->SortSaveGamesByDate();
    std::vector<std::string> entries;
    for (int i = 0; i < manager->SaveGameCount(); ++i) {
        const SaveGameManager::Header save = manager->GetSaveGame(i);
        entries.push_back(
            fmt::format("{0} - {1}", save->Title(), save->Timestamp().Format(UISaveGameEntry::DATE_TIME_FORMAT)));
    }
    m_saveDropdown->SetOptions(std::move(entries));
    m_saveDropdown->SetValue(0);
}

void UISaveGameTest::CreateNewCharacterProfile() {
    SaveGameManager* manager = SaveSystem::GetSaveGameManager();
    if (!manager || !m_profileName || m_profileName->GetText().empty()) return;
    manager->CreateNewCharacterProfile(m_profileName->GetText());
    // The new profile is taken to be the last in the manager's list: with two profiles before, the
    // count becomes 3 and index 2 is made current.
    manager->ChangeCharacterProfile(manager->CharacterProfileCount() - 1);
    RefreshProfiles();
    RefreshSaves();
    // Has to follow RefreshProfiles, which sets the dropdown to 0.
    if (m_profileDropdown) m_profileDropdown->SetValue(manager->CharacterProfileCount() - 1);
    m_profileName->SetText("");
}

void UISaveGameTest::LoadCharacterProfile() {
    SaveGameManager* manager = SaveSystem::GetSaveGameManager();
    if (!manager || !m_profileDropdown) return;
    manager->ChangeCharacterProfile(m_profileDropdown->GetValue());
    RefreshSaves();
}

void UISaveGameTest::DeleteCharacterProfile() {
    SaveGameManager* manager = SaveSystem::GetSaveGameManager();
    if (!manager || !m_profileDropdown) return;
    const int index = m_profileDropdown->GetValue();
    const SaveGameManager::Profile profile = manager->GetCharacterProfile(index);
    if (profile) {
        // Asked before deleting, while the manager can still name this profile as its current one.
        // Profile 0 takes over only when the deletion succeeds and the deleted profile was
        // current.
        const bool current = profile == manager->CurrentProfile();
        if (manager->DeleteCharacterProfile(index) && current) manager->ChangeCharacterProfile(0);
    }
    RefreshProfiles();
    RefreshSaves();
}

void UISaveGameTest::SaveNewGame() {
    if (!m_saveGameName || m_saveGameName->GetText().empty()) return;
    SaveSystem::SaveGame(m_saveGameName->GetText());
    m_saveGameName->SetText("");
    RefreshSaves();
}

void UISaveGameTest::SaveExistingGame() {
    SaveGameManager* manager = SaveSystem::GetSaveGameManager();
    // With no saves, the dropdown's position stands for no entry and must not be used as an index.
    if (!manager || !m_saveDropdown || manager->SaveGameCount() == 0) return;
    if (const SaveGameManager::Header save = manager->GetSaveGame(m_saveDropdown->GetValue())) {
        SaveSystem::SaveGame(save, save->Title());
        RefreshSaves();
    }
}

void UISaveGameTest::QuickSave() {
    SaveSystem::QuickSave();
    RefreshSaves();
}

void UISaveGameTest::AutoSave() {
    SaveSystem::AutoSave();
    RefreshSaves();
}

void UISaveGameTest::LoadSaveGame() {
    SaveGameManager* manager = SaveSystem::GetSaveGameManager();
    if (!manager || !m_saveDropdown || manager->SaveGameCount() == 0) return;
    if (const SaveGameManager::Header save = manager->GetSaveGame(m_saveDropdown->GetValue()))
        SaveSystem::LoadGame(save);
}

void UISaveGameTest::DeleteSaveGame() {
    SaveGameManager* manager = SaveSystem::GetSaveGameManager();
    if (!manager || !m_saveDropdown || manager->SaveGameCount() == 0) return;
    manager->DeleteSaveGame(m_saveDropdown->GetValue());
    RefreshSaves();
}

void SavableComponentTest::Describe(Type<SavableComponentTest>& type) {
    type.Field("playerName", &SavableComponentTest::m_playerName);
    type.Field("playerCredits", &SavableComponentTest::m_playerCredits);
    type.Field("testToggle", &SavableComponentTest::m_testToggle);
    type.Field("sfxVolume", &SavableComponentTest::m_sfxVolume);
    type.Field("musicVolume", &SavableComponentTest::m_musicVolume);
    type.Message("ResetValues", &SavableComponentTest::ResetValues);
}

// Runs at creation and again on the message of the same name. Credits go back to the text "0", not
// to an empty field.
void SavableComponentTest::ResetValues() {
    if (m_playerName) m_playerName->SetText("");
    if (m_playerCredits) m_playerCredits->SetText("0");
    if (m_sfxVolume) m_sfxVolume->SetValue(0.0f);
    if (m_musicVolume) m_musicVolume->SetValue(0.0f);
    if (m_testToggle) m_testToggle->SetOn(false);
}

void HumanoidRootMotionTest::Describe(Type<HumanoidRootMotionTest>& type) {
    type.Field("animator", &HumanoidRootMotionTest::m_animator);
    type.Field("rightHandTarget", &HumanoidRootMotionTest::m_rightHandTarget);
    type.Field("aimIK", &HumanoidRootMotionTest::m_aimIK);
    type.Field("useIK", &HumanoidRootMotionTest::m_useIK);
}

void HumanoidRootMotionTest::OnUpdate() {
    // Follows the animator's value every frame and does not depend on m_useIK, which governs only
    // the hand goal in OnAnimatorIK.
    if (m_aimIK && m_animator) m_aimIK->SetWeight(m_animator->GetFloat(RIGHT_HAND_IK_WEIGHT));
}

void HumanoidRootMotionTest::OnAnimatorMove() {
    if (!m_animator) return;
    Owner().SetPosition(Owner().Position() + m_animator->DeltaPosition());
    // The frame's turn is the right-hand factor, so it applies relative to the way the owner
    // already faces; rotations do not commute, and swapping the factors would change the path.
    Owner().SetRotation(Owner().Rotation() * m_animator->DeltaRotation());
}

// The goal takes the same value for both of its weights, so the hand's place and its turn blend in
// together. The layer is ignored.
void HumanoidRootMotionTest::OnAnimatorIK(int) {
    if (!m_animator || !m_rightHandTarget || !m_useIK) return;
    const float weight = m_animator->GetFloat(RIGHT_HAND_IK_WEIGHT);
    m_animator->SetIKGoal(IKGoal::RightHand,
                          {m_rightHandTarget->Position(), m_rightHandTarget->Rotation(), weight, weight});
}

void Recorder::Describe(Type<Recorder>& type) {
    type.Field("animator", &Recorder::m_animator);
    type.Field("buttonBorderWidth", &Recorder::m_buttonBorderWidth);
}

void Recorder::OnStart() {
    if (!m_animator) m_animator = GetComponentInChildren<Animator>();
    StartRecording();
}

void Recorder::StartRecording() {
    if (!m_animator) return;
    // The names are emptied with each new recording, so that they belong to the frames now being
    // recorded. Playback is stopped before recording begins, and StartPlayback does the reverse.
    m_states.clear();
    m_animator->StopPlayback();
    m_animator->StartRecording(m_frameCount);
    m_isRecording = true;
}

void Recorder::StartPlayback() {
    if (!m_animator) return;
    m_isRecording = false;
    m_animator->StopRecording();
    m_animator->StartPlayback();
}

void Recorder::OnUpdate() {
    if (!m_isRecording || !m_animator) return;
    // Makes room before adding, so the list never grows past m_frameCount - 1 names: with 500
    // frames, 499 names drop to 498 and return to 499, the newest last.
    if (std::ssize(m_states) >= m_frameCount - 1) m_states.erase(m_states.begin());
    m_states.push_back(m_animator->CurrentState(0).fullPath);
}

void Recorder::OnGui(Gui& gui) {
    if (!m_animator) return;
    const float width = gui.ScreenSize().x;
    const float border = m_buttonBorderWidth;
    if (m_isRecording) {
        if (gui.Button({{border, border}, {border + 150.0f, border + 40.0f}}, "Pause")) StartPlayback();
        return;
    }
    // Three equal buttons share the width that four borders leave: on a screen 640 wide with
    // borders of 10, each is 200 wide, and they start at 10, 220 and 430.
    const float third = (width - 4.0f * border) / 3.0f;
    const auto box = [&](int column) {
        const float left = border + static_cast<float>(column) * (third + border);
        return Rect{{left, border}, {left + third, border + 40.0f}};
    };
    if (gui.Button(box(0), "Prev")) m_animator->SetPlaybackTime(m_animator->PlaybackTime() - STEP_SECONDS);
    // Returns at once, because the slider below could otherwise set a playback time on an animator
    // that has just gone back to recording.
    if (gui.Button(box(1), "Play")) return StartRecording();
    if (gui.Button(box(2), "Next")) m_animator->SetPlaybackTime(m_animator->PlaybackTime() + STEP_SECONDS);
    m_timeLinePixelSize = width - 10.0f;
    const Rect timeline{{5.0f, border + 50.0f}, {5.0f + m_timeLinePixelSize, border + 80.0f}};
    const float chosen = gui.HorizontalSlider(timeline, m_animator->PlaybackTime(), m_animator->RecorderStartTime(),
                                              m_animator->RecorderStopTime());
    // Compared with the time as Prev or Next left it, so a step made in this same call is not
    // undone.
    if (chosen != m_animator->PlaybackTime()) m_animator->SetPlaybackTime(chosen);
}

void WaterPlatformClimbTest::Describe(Type<WaterPlatformClimbTest>& type) {
    type.Field("animator", &WaterPlatformClimbTest::m_animator);
}

void WaterPlatformClimbTest::OnAnimatorMove() {
    if (!m_animator) return;
    // Kept for LastStep as well as applied; it is the movement of one callback, not a running
    // total.
    m_deltaPosition = m_animator->DeltaPosition();
    Owner().SetPosition(Owner().Position() + m_deltaPosition);
    Owner().SetRotation(Owner().Rotation() * m_animator->DeltaRotation());
}

void DisableRootMotionTest::Describe(Type<DisableRootMotionTest>& type) {
    type.Field("animator", &DisableRootMotionTest::m_animator);
}

void DisableRootMotionTest::OnUpdate() {
    // Searches again each frame until an animator turns up, so one that is added later is still
    // found.
    if (!m_animator) m_animator = Owner().GetComponentInChildren<Animator>();
    // Repeated every frame, so root motion switched on elsewhere does not stay on.
    if (m_animator) m_animator->SetApplyRootMotion(false);
}

void RangerForeArmIK::Describe(Type<RangerForeArmIK>& type) {
    type.Field("cCDIK", &RangerForeArmIK::m_solver);
}

}

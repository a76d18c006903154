/*
 * Registers the buttons' operations by name, so that scene objects can call them, and decides when
 * each situational button is visible. The visibility code follows one pattern: OnStart subscribes
 * to the player's events, takes the present state once, and Refresh turns the result into the
 * owner's active flag. Reading the state at the start matters because the events report only
 * changes, and a scene may begin with the hero already riding or swimming.
 */
#include "game/player/touch/ActionButtons.h"

#include "game/player/horse/HorseController.h"
#include "game/player/horse/HorseManager.h"
#include "game/player/root/PlayerHumanoidController.h"

namespace Velmorian {

void AttackButton::Describe(Type<AttackButton>& type) {
    type.Message("Attack", &AttackButton::Attack);
    type.Message("StartAttack", &AttackButton::StartAttack);
    type.Message("EndAttack", &AttackButton::EndAttack);
}

void DodgeButton::Describe(Type<DodgeButton>& type) {
    type.Message("Dodge", &DodgeButton::Dodge);
}

void OnFootButton::OnStart() {
    PlayerController& player = PlayerController::Required();
    // The flag is a reference to a member of this button, so the stored handler may go on using it
    // after OnStart returns. The value is copied, which lets one helper serve both the beginning
    // and the end of a state.
    const auto follow = [this](Event<>& event, bool& flag, bool value) {
        event.Add(this, [this, &flag, value] {
            flag = value;
            Refresh();
        });
    };
    follow(player.HorseMounted, m_isRiding, true);
    follow(player.HorseDismounted, m_isRiding, false);
    follow(player.SwimStarted, m_isSwimming, true);
    follow(player.SwimEnded, m_isSwimming, false);
    m_isRiding = player.IsRiding();
    m_isSwimming = player.IsSwimming();
    Refresh();
}

void OnFootButton::Refresh() {
    // Two flags are kept because either state alone must hide the button: ending a swim does not
    // show it if the hero is in the saddle by then.
    Owner().SetActive(!m_isRiding && !m_isSwimming);
}

void DrawWeaponButton::Describe(Type<DrawWeaponButton>& type) {
    type.Message("SheatheWeapon", &DrawWeaponButton::SheatheWeapon);
}

void JumpButton::Describe(Type<JumpButton>& type) {
    type.Message("Jump", &JumpButton::Jump);
}

void JumpButton::OnStart() {
    // Decided once, as no event is followed. The cast also gives null when there is no player,
    // which hides the button too.
    Owner().SetActive(dynamic_cast<PlayerHumanoidController*>(PlayerController::GetInstance()) != nullptr);
}

void SwimButton::OnStart() {
    PlayerController& player = PlayerController::Required();
    player.SwimStarted.Add(this, [this] { Owner().SetActive(true); });
    player.SwimEnded.Add(this, [this] { Owner().SetActive(false); });
    Owner().SetActive(player.IsSwimming());
}

void SwimUpButton::Describe(Type<SwimUpButton>& type) {
    type.Message("StartSwimUp", &SwimUpButton::StartSwimUp);
    type.Message("StopSwimUp", &SwimUpButton::StopSwimUp);
}

void SwimDownButton::Describe(Type<SwimDownButton>& type) {
    type.Message("StartSwimDown", &SwimDownButton::StartSwimDown);
    type.Message("StopSwimDown", &SwimDownButton::StopSwimDown);
}

void CallHorseButton::OnStart() {
    PlayerController& player = *PlayerController::GetInstance();
    player.HorseMounted.Add(this, [this] {
        m_isRiding = true;
        Refresh();
    });
    player.HorseDismounted.Add(this, [this] {
        m_isRiding = false;
        Refresh();
    });
    // Permission to summon can change while the hero stands still, so it needs its own
    // subscription beside the mounting events.
    HorseManager::SummoningAllowedChanged().Add(this, &CallHorseButton::Refresh);
    m_isRiding = player.IsRiding();
    Refresh();
}

void CallHorseButton::Refresh() {
    Owner().SetActive(!m_isRiding && HorseManager::AllowHorseSummoning());
}

void RidingButton::OnStart() {
    PlayerController& player = PlayerController::Required();
    player.HorseMounted.Add(this, [this] { Follow(HorseManager::LoadedHorse()); });
    player.HorseDismounted.Add(this, [this] { Follow(nullptr); });
    // LoadedHorse is consulted only while riding, since a horse may be loaded without the hero
    // being on it.
    Follow(player.IsRiding() ? HorseManager::LoadedHorse() : nullptr);
}

void RidingButton::Follow(HorseController* horse) {
    // The old horse is let go before m_horse is overwritten, as afterwards nothing here could
    // reach it to unsubscribe. Following the same horse twice is harmless for the same reason: its
    // handlers are removed and added once.
    if (m_horse) {
        m_horse->SwimStarted.RemoveAll(this);
        m_horse->SwimEnded.RemoveAll(this);
    }
    m_horse = horse;
    if (m_horse) {
        m_horse->SwimStarted.Add(this, &RidingButton::Refresh);
        m_horse->SwimEnded.Add(this, &RidingButton::Refresh);
    }
    Refresh();
}

void RidingButton::Refresh() {
    // No horse means on foot, so the null test alone hides the button then.
    Owner().SetActive(m_horse && !m_horse->IsSwimming());
}

void DismountButton::Describe(Type<DismountButton>& type) {
    type.Message("Dismount", &DismountButton::Dismount);
}

void GallopingButton::Describe(Type<GallopingButton>& type) {
    type.Message("ToggleGalloping", &GallopingButton::ToggleGalloping);
}

}

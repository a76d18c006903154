/*
 * Turns game values into shares from 0 to 1 and shows them as image fills. The derived bars
 * subscribe to events of the player, a class or a target, and pass the new share to SetTarget for
 * a change or to JumpTo for a fresh start. AnimatedBar then closes any gap between fill and target
 * in its update. Bars that change their subject must drop the old handlers before they store the
 * new one.
 */
#include "game/ui/hud/Bars.h"

#include "engine/dialogue/ActorName.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/core/time/TimeManager.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {
namespace {

float HealthShare(const Character& character) {
    return BarShare(character.Health(), character.Stats().MaxHealth());
}

}

void AnimatedBar::Describe(Type<AnimatedBar>& type) {
    type.Field("animate", &AnimatedBar::m_animate);
    type.Field("animationSpeed", &AnimatedBar::m_animationSpeed);
}

void AnimatedBar::OnCreate() {
    if (!m_image) m_image = GetComponent<Image>();
}

void AnimatedBar::SetTarget(float share) {
    m_fillTarget = share;
    if (!m_animate) m_image->SetFillAmount(share);
}

// The target has to move along with the fill, or the next update would ease the bar back towards
// the old target.
void AnimatedBar::JumpTo(float share) {
    m_fillTarget = share;
    m_image->SetFillAmount(share);
}

void AnimatedBar::OnUpdate() {
    // Covers a part of the remaining gap, so the bar slows as it arrives: at speed 1 and a frame
    // of 0.02 seconds, a gap of 0.5 shrinks by 0.01.
    if (const float fill = m_image->FillAmount(); !Approximately(fill, m_fillTarget))
        m_image->SetFillAmount(Lerp(fill, m_fillTarget, m_animationSpeed * TimeManager::DeltaTime()));
}

void PlayerClassBar::OnStart() {
    PlayerClassManager& classes = PlayerController::Required().ClassManager();
    classes.ClassChanged.Add(this, &PlayerClassBar::Follow);
    // ClassChanged tells of later switches, so a class that is already current is taken up here.
    if (classes.CurrentClass()) Follow(*classes.CurrentClass());
}

void PlayerClassBar::Follow(PlayerClass& playerClass) {
    // Without this, changes to the class left behind would still move the bar, and returning to a
    // class would add its handler twice.
    if (m_lastPlayerClass) Changed(*m_lastPlayerClass).RemoveAll(this);
    m_lastPlayerClass = playerClass;
    Changed(playerClass).Add(this, &PlayerClassBar::HandleChanged);
    JumpTo(Share(playerClass));
}

Event<PlayerClass&>& HealthBar::Changed(PlayerClass& playerClass) const {
    return playerClass.HealthChanged;
}

float HealthBar::Share(const PlayerClass& playerClass) const {
    return BarShare(playerClass.Health(), playerClass.Stats().MaxHealth());
}

Event<PlayerClass&>& EnergyBar::Changed(PlayerClass& playerClass) const {
    return playerClass.EnergyChanged;
}

float EnergyBar::Share(const PlayerClass& playerClass) const {
    return BarShare(playerClass.Energy(), playerClass.Stats().MaxEnergy());
}

// Experience is a running total, so the level's start is taken off both sides: with a level from
// 100 to 300, a total of 150 gives 50 / 200 = 0.25.
float XPBar::Share(const ILevelingCharacter& character) {
    const int start = character.PreviousLevelExperience();
    return BarShare(character.Experience() - start, character.NextLevelExperience() - start);
}

void XPBar::OnStart() {
    PlayerCharacter& character = PlayerController::Required().GetCharacter();
    character.XPChanged.Add(this, &XPBar::HandleXPChanged);
    JumpTo(Share(character));
}

void XPBar::HandleXPChanged(ILevelingCharacter& character) {
    // A share below the visible fill is taken as a new level: from 0.9 to 0.1 the bar drops to 0
    // and then rises to 0.1, instead of running backwards.
    if (Share(character) < m_image->FillAmount()) JumpTo(0.0f);
    SetTarget(Share(character));
}

void EnemyHealthBar::Describe(Type<EnemyHealthBar>& type) {
    type.Base<AnimatedBar>();
    type.Field("healthBar", &EnemyHealthBar::m_image);
    type.Field("enemyName", &EnemyHealthBar::m_enemyName);
}

// Does not call AnimatedBar's OnCreate, so the image must come from the healthBar field. The
// closing call sets the first state, which may switch the object off; from then on the combat
// events bring it back.
void EnemyHealthBar::OnCreate() {
    PlayerCombatController& combat = PlayerController::Required().GetCombatController();
    combat.TargetChanged.Add(this, &EnemyHealthBar::HandlePlayerTargetChanged);
    combat.CombatEnded.Add(this, &EnemyHealthBar::Hide);
    HandlePlayerTargetChanged();
}

void EnemyHealthBar::HandlePlayerTargetChanged() {
    // Must come before m_target changes, because Hide removes the handlers from the target stored
    // there. It also prevents double handlers if the same target is announced again.
    Hide();
    m_target = PlayerController::Required().GetCombatController().CurrentTarget();
    if (!m_target) return;

    m_target->HealthChanged.Add(this, &EnemyHealthBar::HandleTargetHealthChanged);
    // The death may already have moved the player on to the next target.
    m_target->HealthDepleted.Add(this, [this](Character& dead) {
        if (&dead == m_target) Hide();
    });
    JumpTo(HealthShare(*m_target));
    m_enemyName->SetText(ActorName::Of(m_target->Owner()));
    Owner().SetActive(true);
}

void EnemyHealthBar::HandleTargetHealthChanged(Character& target) {
    if (&target == m_target) SetTarget(HealthShare(target));
}

void EnemyHealthBar::Hide() {
    if (m_target) {
        m_target->HealthChanged.RemoveAll(this);
        m_target->HealthDepleted.RemoveAll(this);
    }
    Owner().SetActive(false);
}

}

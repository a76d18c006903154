/*
 * Counts a breath down in seconds during a dive and, once it is used up, deals damage at a fixed
 * interval until the dive ends. Two events of the player controller start and end the dive, and in
 * between the update runs either Breathe or Drown. The meter is optional: without an interface the
 * counting goes on unseen.
 */
#include "game/player/feedback/PlayerBreathController.h"

#include "game/core/characters/PlayerCharacter.h"
#include "game/core/time/TimeManager.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/hud/UIBreathMeter.h"
#include "game/ui/hud/UIInterface.h"

#include <algorithm>

namespace Velmorian {

namespace {

bool g_infiniteAir = false;

constexpr float DROWNING_INTERVAL = 1.0f;

UIBreathMeter* BreathMeter() {
    return UIInterface::Exists() ? UIInterface::Instance()->BreathMeter() : nullptr;
}

}

void PlayerBreathController::Describe(Type<PlayerBreathController>& type) {
    type.Field("breathDuration", &PlayerBreathController::m_breathDuration);
    type.Field("drowningDamage", &PlayerBreathController::m_drowningDamage);
}

bool PlayerBreathController::InfiniteAir() {
    return g_infiniteAir;
}

void PlayerBreathController::SetInfiniteAir(bool infinite) {
    g_infiniteAir = infinite;
}

void PlayerBreathController::OnCreate() {
    m_remainingBreath = m_breathDuration;
    m_playerController = GetComponent<PlayerController>();
    m_playerController->UnderwaterSwimStarted.Add(this, &PlayerBreathController::OnUnderwaterSwimStarted);
    m_playerController->UnderwaterSwimEnded.Add(this, &PlayerBreathController::OnUnderwaterSwimEnded);
}

void PlayerBreathController::RestoreAir(int percentage) {
    // With a duration of 30, 50 percent adds 15 seconds; if 20 were left, the sum of 35 is cut to
    // 30.
    const float air = m_breathDuration * static_cast<float>(Clamp(percentage, 0, 100)) / 100.0f;
    m_remainingBreath = std::min(m_remainingBreath + air, m_breathDuration);
}

float PlayerBreathController::GetAirSupply() const {
    return InverseLerp(0.0f, m_breathDuration, m_remainingBreath);
}

void PlayerBreathController::SetAirSupply(float airSupply) {
    m_remainingBreath = Clamp01(airSupply) * m_breathDuration;
    // Kept apart from m_remainingBreath, which the start of a dive overwrites.
    m_savedAirSupply = m_remainingBreath;
}

void PlayerBreathController::OnUnderwaterSwimStarted() {
    // The exchange empties the saved supply as it reads it, so it serves a single dive; without
    // one the breath starts full.
    m_remainingBreath = std::exchange(m_savedAirSupply, std::nullopt).value_or(m_breathDuration);
    m_isUnderWater = true;
    m_isOutOfBreath = false;
    if (UIBreathMeter* meter = BreathMeter()) {
        meter->Show();
        meter->SetFillAmount(GetAirSupply());
    }
}

void PlayerBreathController::OnUnderwaterSwimEnded() {
    m_savedAirSupply.reset();
    m_isUnderWater = false;
    m_isOutOfBreath = false;
    if (UIBreathMeter* meter = BreathMeter()) meter->Hide();
}

void PlayerBreathController::OnUpdate() {
    if (m_isUnderWater) m_isOutOfBreath ? Drown() : Breathe();
}

void PlayerBreathController::Breathe() {
    if (!InfiniteAir()) m_remainingBreath = std::max(m_remainingBreath - TimeManager::DeltaTime(), 0.0f);
    if (UIBreathMeter* meter = BreathMeter()) meter->SetFillAmount(GetAirSupply());
    m_isOutOfBreath = m_remainingBreath <= 0.0f;
    // Held at zero while there is air, so the first damage comes a full interval after the breath
    // runs out.
    m_damageElapsedTime = 0.0f;
}

void PlayerBreathController::Drown() {
    m_damageElapsedTime += TimeManager::DeltaTime();
    if (m_damageElapsedTime < DROWNING_INTERVAL) return;
    // Time beyond the interval is dropped, so even a long frame deals damage once.
    m_damageElapsedTime = 0.0f;
    const auto maxHealth = static_cast<float>(m_playerController->GetCharacter().Stats().MaxHealth());
    // A damage of 10 with a maximum health of 250 takes 25. The division is done in float, as
    // whole numbers would turn 10 / 100 into 0.
    m_playerController->TakeLethalDamage(ToInt(static_cast<float>(m_drowningDamage) / 100.0f * maxHealth));
}

}

/*
 * Drives the engine's time scale from a small state machine. Pause requests only mark the state;
 * OnUpdate carries them out, then writes the current scale to the engine and adds up the time
 * played. While the game is paused the current scale is 0 and the saved scale holds the speed to
 * resume at. A scene loaded in Single mode ends a pause at once, without waiting for an update.
 */
#include "game/core/time/TimeManager.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"

namespace Velmorian {

using enum TimeManager::TimeManagerState;

void TimeManager::Describe(Type<TimeManager>& type) {
    type.Field("timeSmoothing", &TimeManager::m_timeSmoothing);
    type.Field("sfxBusName", &TimeManager::m_sfxBusName);
    type.Field("dontDestroyOnLoad", &TimeManager::m_dontDestroyOnLoad);
    type.Message("ToggleHardPause", &TimeManager::ToggleHardPause);
    type.CreationOrder(-1000);
    type.UpdateOrder(-1000);
}

void TimeManager::Pause() {
    if (IsIn(Idle)) Instance()->m_state = Pausing;
}

void TimeManager::UnPause() {
    if (IsIn(Paused)) Instance()->m_state = UnPausing;
}

void TimeManager::ToggleHardPause() {
    if (m_state == Paused && m_isHardPauseOn) {
        m_state = UnPausing;
        m_isHardPauseOn = false;
    } else if (m_state == Idle) {
        m_state = Pausing;
        m_isHardPauseOn = true;
    }
}

float TimeManager::TimeScale() {
    if (!Exists()) return Engine::Time::Scale();
    return IsIn(Idle) ? Instance()->m_currentTimeScale : Instance()->m_savedTimeScale;
}

void TimeManager::SetTimeScale(float timeScale) {
    if (Exists()) Instance()->m_targetTimeScale = timeScale;
}

void TimeManager::SetTimeScaleNow(float timeScale) {
    TimeManager* clock = Instance();
    if (!clock) return;
    clock->m_targetTimeScale = clock->m_savedTimeScale = timeScale;
    // While paused, only the target and saved scales change, so the game stays frozen and later
    // resumes at the new speed.
    if (clock->m_state == Idle) clock->m_currentTimeScale = timeScale;
}

void TimeManager::ResetTimePlayed(float timePlayed) {
    if (Exists()) Instance()->m_unscaledTimePlayed = timePlayed;
}

void TimeManager::OnCreate() {
    if (!ClaimInstance()) return;
    m_savedTimeScale = m_currentTimeScale = m_targetTimeScale = Engine::Time::Scale();
    Scenes::Loaded().Add(this, &TimeManager::HandleSceneLoaded);
    if (m_dontDestroyOnLoad) Owner().KeepAcrossScenes();
}

void TimeManager::OnUpdate() {
    if (Input::Pressed("Pause")) ToggleHardPause();

    // The Idle step uses real time, since scaled time would stand still at scale 0. With a
    // smoothing of 2, a frame of 0.02 seconds moves the scale by at most 0.04.
    if (m_state == Pausing)
        ApplyPause();
    else if (m_state == UnPausing)
        ApplyResume();
    else if (m_state == Idle)
        m_currentTimeScale = MoveTowards(m_currentTimeScale, m_targetTimeScale, m_timeSmoothing * UnscaledDeltaTime());
    Engine::Time::SetScale(m_currentTimeScale);

    m_unscaledTimePlayed += UnscaledDeltaTime();
    // The state has been updated by now, so the frame that applies a pause is not counted and the
    // frame that resumes is.
    if (m_state != Paused) m_timePlayed += UnscaledDeltaTime();
}

void TimeManager::HandleSceneLoaded(const std::string&, LoadMode mode) {
    if (mode != LoadMode::Single || m_state == Idle) return;
    // The current scale stays at 0, so the new scene eases into motion.
    Engine::Time::SetScale(m_savedTimeScale);
    m_state = Idle;
    Audio::ResumeBus(m_sfxBusName);
}

void TimeManager::ApplyPause() {
    m_state = Paused;
    // The engine still has the running scale here, because OnUpdate writes the 0 after this
    // returns.
    m_savedTimeScale = Engine::Time::Scale();
    m_currentTimeScale = 0.0f;
    Audio::PauseBus(m_sfxBusName);
}

void TimeManager::ApplyResume() {
    m_state = Idle;
    m_currentTimeScale = m_savedTimeScale;
    Audio::ResumeBus(m_sfxBusName);
}

}

#pragma once

#include "engine/object/Scenes.h"
#include "game/Common.h"

namespace Velmorian {

/// The game clock. It owns the engine's time scale, pauses the sound effects with the game and counts the time played.
///
/// Pausing and resuming are requests that its next update applies. They are not counted, and one made while another is
/// pending is lost. Without a clock the game reads as running and requests do nothing.
class TimeManager final : public Component, public Singleton<TimeManager> {
public:
    enum class TimeManagerState { Pausing, UnPausing, Idle, Paused };

    static void Describe(Type<TimeManager>& type);

    static bool IsPaused() { return IsIn(TimeManagerState::Paused); }
    static void Pause();
    static void UnPause();
    /// Requests a pause, or the end of one that was made this way or by the "Pause" input.
    void ToggleHardPause();

    /// During a pause, the scale at which the game will resume.
    static float TimeScale();
    /// The clock eases toward it.
    static void SetTimeScale(float timeScale);
    static void SetTimeScaleNow(float timeScale);

    /// Real seconds of this playthrough, pauses included.
    static float UnscaledTimePlayed() { return Exists() ? Instance()->m_unscaledTimePlayed : 0.0f; }
    /// Real seconds outside pauses since the clock was created.
    static float TimePlayed() { return Exists() ? Instance()->m_timePlayed : 0.0f; }
    /// Sets UnscaledTimePlayed only.
    static void ResetTimePlayed(float timePlayed);

    static float Time() { return Engine::Time::Now(); }
    static float DeltaTime() { return Engine::Time::Delta(); }
    static float UnscaledDeltaTime() { return Engine::Time::UnscaledDelta(); }

private:
    static bool IsIn(TimeManagerState state) { return Exists() && Instance()->m_state == state; }

    void OnCreate() override;
    void OnUpdate() override;
    void HandleSceneLoaded(const std::string& scene, LoadMode mode);
    void ApplyPause();
    void ApplyResume();

    float m_timeSmoothing = 2.0f;  ///< The most that the scale changes in a real second.
    Name m_sfxBusName;
    bool m_dontDestroyOnLoad = false;

    TimeManagerState m_state = TimeManagerState::Idle;
    float m_targetTimeScale = 1.0f;
    float m_currentTimeScale = 1.0f;
    float m_savedTimeScale = 1.0f;
    float m_unscaledTimePlayed = 0.0f;
    float m_timePlayed = 0.0f;
    bool m_isHardPauseOn = false;
};

}

#include "game/world/scenes/StreamingLoadingScreen.h"

namespace Velmorian {

void StreamingLoadingScreen::Describe(Type<StreamingLoadingScreen>& type) {
    type.Field("loadingBarImage", &StreamingLoadingScreen::m_loadingBarImage);
    type.Field("turnOffDelay", &StreamingLoadingScreen::m_turnOffDelay);
    type.Field("streamers", &StreamingLoadingScreen::m_streamers);
    type.Field("onDone", &StreamingLoadingScreen::Done);
}

void StreamingLoadingScreen::OnCreate() {
    for (const Ref<Streamer>& streamer : m_streamers) {
        if (!streamer) continue;
        streamer->SetLoadingStreamer(this);
        streamer->SetShowLoadingScreen(true);
    }
    if (m_loadingBarImage) m_loadingBarImage->SetFillAmount(0.0f);
    m_isTurningOff = false;
}

void StreamingLoadingScreen::Show() {
    if (m_loadingBarImage) m_loadingBarImage->SetFillAmount(0.0f);
    Owner().SetActive(true);
}

void StreamingLoadingScreen::OnUpdate() {
    if (m_streamers.empty()) {
        Log::Error(this, "No streamer Attached");
        return;
    }
    float progress = 0.0f;
    for (const Ref<Streamer>& streamer : m_streamers) progress += streamer ? streamer->LoadingProgress() : 1.0f;
    progress /= float(m_streamers.size());
    if (m_loadingBarImage) m_loadingBarImage->SetFillAmount(progress);
    if (progress >= 1.0f && !m_isTurningOff) StartRoutine(TurnOffAsync());
}

Routine StreamingLoadingScreen::TurnOffAsync() {
    m_isTurningOff = true;
    co_await Seconds(m_turnOffDelay);
    // The hero gets his controls back in the frame the screen goes, not before: a map or menu opened while the screen
    // is still up would lie under it, out of reach.
    m_isTurningOff = false;
    Done();
    Owner().SetActive(false);
}

}

#pragma once

#include "engine/ui/Image.h"
#include "game/world/scenes/Streamer.h"

namespace Velmorian {

/// Covers the first load of a streamed world: its bar shows how much of the streamers' batches has loaded, and when all
/// have, it goes a moment later and raises Done as it goes. Authored active, so that it attaches itself before the
/// spawner asks.
class StreamingLoadingScreen final : public Component, public IUILoadingStreamer {
public:
    static void Describe(Type<StreamingLoadingScreen>& type);

    WiredEvent<> Done;

    void Show() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    Routine TurnOffAsync();

    Ref<Image> m_loadingBarImage;
    float m_turnOffDelay = 2.0f;
    std::vector<Ref<Streamer>> m_streamers;
    bool m_isTurningOff = false;
};

}

#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

class AudioClip;

/// The speakers, through OpenAL. It only does as told: the Mixer decides what plays and for how long.
class SoundDevice {
public:
    /// 0 is none.
    using Channel = unsigned;
    struct ChannelState {
        float gain = 1.0f;
        float pitch = 1.0f;
        Vec3 position;
        float range = 0.0f;  ///< 0 for a sound without a place.
        bool paused = false;
    };

    /// None when there is no device.
    static std::unique_ptr<SoundDevice> OpenSpeakers();
    /// A device that plays only into Render.
    static std::unique_ptr<SoundDevice> OpenLoopback();
    ~SoundDevice();

    /// None when all channels are taken.
    Channel Start(const AudioClip& clip, bool loop, const ChannelState& state);
    void Update(Channel channel, const ChannelState& state);
    void Stop(Channel channel);
    void SetListener(const Pose& pose);

    /// The loopback device's next frames, as left and right.
    std::vector<Vec2> Render(float seconds);

private:
    struct Connection;

    explicit SoundDevice(std::unique_ptr<Connection> connection);
    static std::unique_ptr<SoundDevice> Open(std::unique_ptr<Connection> connection, std::vector<int> attributes);
    unsigned BufferOf(const AudioClip& clip);

    std::unique_ptr<Connection> m_connection;
    std::map<int, unsigned> m_buffers;  ///< By the clip's instance id.
};

}

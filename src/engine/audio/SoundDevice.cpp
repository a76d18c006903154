/*
 * Plays clips through OpenAL, with an OpenAL source for each channel. Both openers go through
 * Open, which yields a device only if a context could be made. Start creates a source, gives it
 * the clip's buffer and lets Update set its state and begin playback; later Updates change it
 * until Stop deletes it. Channels of one clip share one buffer, which is kept until the device
 * goes.
 */
#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <al.h>
#include <alc.h>
#include <alext.h>

#include "engine/audio/AudioClip.h"

namespace Engine {

namespace {

constexpr int LOOPBACK_RATE = 44100;
constexpr float FULL_VOLUME_SHARE_OF_RANGE = 0.15f;

/// OpenAL is right-handed.
Vec3 Mirrored(Vec3 v) {
    // Sources and listener both pass through here, so they keep their relation to each other: (1,
    // 2, 3) becomes (1, 2, -3).
    return {v.x, v.y, -v.z};
}

}

struct SoundDevice::Connection {
    explicit Connection(ALCdevice* opened) : device(opened) {}
    ~Connection() {
        // A context must not be current when it is destroyed, and it must be gone before its
        // device is closed.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context = nullptr;
};

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
    return Open(std::make_unique<Connection>(alcOpenDevice(nullptr)), {});
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    return Open(std::make_unique<Connection>(alcLoopbackOpenDeviceSOFT(nullptr)),
                {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY,
                 LOOPBACK_RATE});
}

std::unique_ptr<SoundDevice> SoundDevice::Open(std::unique_ptr<Connection> connection, std::vector<int> attributes) {
    // The 0 ends the attribute list, so this has to come after the caller's pairs.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    if (connection->device) connection->context = alcCreateContext(connection->device, attributes.data());
    return std::unique_ptr<SoundDevice>(connection->context ? new SoundDevice(std::move(connection)) : nullptr);
}

SoundDevice::SoundDevice(std::unique_ptr<Connection> connection) : m_connection(std::move(connection)) {
    // AL calls act on the current context, so this comes before the distance model is set.
    alcMakeContextCurrent(m_connection->context);
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
}

SoundDevice::~SoundDevice() {
    // The context still exists here, because m_connection is destroyed only after this body.
    for (const auto& [clip, buffer] : m_buffers) alDeleteBuffers(1, &buffer);
}

unsigned SoundDevice::BufferOf(const AudioClip& clip) {
    // A clip that is new to the map gets 0, which stands for "not made yet"; alGenBuffers then
    // writes the name straight into the map.
    unsigned& buffer = m_buffers[clip.InstanceId()];
    if (buffer) return buffer;
    const std::vector<float> samples = clip.Synthesize();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)),
                 AudioClip::SAMPLE_RATE);
    return buffer;
}

SoundDevice::Channel SoundDevice::Start(const AudioClip& clip, bool loop, const ChannelState& state) {
    Channel channel = 0;
    alGenSources(1, &channel);
    // The channel is still 0 if OpenAL had no source to give.
    if (!channel) return 0;
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcei(channel, AL_LOOPING, loop);
    Update(channel, state);
    return channel;
}

void SoundDevice::Update(Channel channel, const ChannelState& state) {
    const bool hasPlace = state.range > 0.0f;
    // A sound without a place sits on the listener, with a relative position of zero and no
    // rolloff, so distance never weakens it.
    const Vec3 position = hasPlace ? Mirrored(state.position) : Vec3();
    alSourcef(channel, AL_GAIN, state.gain);
    alSourcef(channel, AL_PITCH, state.pitch);
    alSourcei(channel, AL_SOURCE_RELATIVE, !hasPlace);
    alSource3f(channel, AL_POSITION, position.x, position.y, position.z);
    alSourcef(channel, AL_ROLLOFF_FACTOR, hasPlace ? 1.0f : 0.0f);
    if (hasPlace) {
        // With a range of 30 the sound is at full gain up to 4.5, at half gain at 17.25 and silent
        // from 30 on.
        alSourcef(channel, AL_REFERENCE_DISTANCE, state.range * FULL_VOLUME_SHARE_OF_RANGE);
        alSourcef(channel, AL_MAX_DISTANCE, state.range);
    }

    ALint playback = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &playback);
    if (state.paused && playback == AL_PLAYING) alSourcePause(channel);
    // A source that has played to its end is AL_STOPPED and is left alone, so an Update does not
    // start a finished sound again. A new one is AL_INITIAL and starts with its first Update that
    // is not paused.
    if (!state.paused && (playback == AL_PAUSED || playback == AL_INITIAL)) alSourcePlay(channel);
}

void SoundDevice::Stop(Channel channel) {
    alDeleteSources(1, &channel);
}

void SoundDevice::SetListener(const Pose& pose) {
    const Vec3 position = Mirrored(pose.position);
    const Vec3 forward = Mirrored(pose.rotation * FORWARD);
    const Vec3 up = Mirrored(pose.rotation * UP);
    // OpenAL expects six floats in a row, forward first and then up.
    const float orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, position.x, position.y, position.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

std::vector<Vec2> SoundDevice::Render(float seconds) {
    // A Vec2 holds one stereo float frame, as OpenLoopback asks for; 0.5 seconds give 22050
    // frames, and a fraction of a frame is dropped.
    std::vector<Vec2> frames(static_cast<std::size_t>(seconds * LOOPBACK_RATE));
    alcRenderSamplesSOFT(m_connection->device, frames.data(), static_cast<ALCsizei>(frames.size()));
    return frames;
}

}

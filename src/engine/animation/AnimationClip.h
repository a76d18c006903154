#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/KeyTrack.h"
#include "engine/animation/SkeletonMotion.h"
#include "engine/content/Assets.h"

namespace Engine {

/// One thing that clips animate.
struct Channel {
    enum class Kind : std::uint8_t { Rotation, Position, Scale, Property, Curve };

    Kind kind = Kind::Rotation;
    std::string path;  ///< Of the object, below the animator's.
    Name name;         ///< "ClassName.property", or the float that a curve writes.

    bool operator==(const Channel&) const = default;
};

/// A movement of the root, relative to where it stood and faced before.
struct RootStep {
    Vec3 position;
    float yaw = 0.0f;

    RootStep Then(const RootStep& next) const;
};

/// A piece of motion with its events, curves and root motion. Whatever it was written as, it is baked on loading into
/// evenly spaced frames. Its times are normalised: 1 is one pass.
class AnimationClip final : public Asset {
public:
    static void Describe(Type<AnimationClip>& type);

    struct Event {
        static Event FromContent(const Reader& reader);

        float time = 0.0f;  ///< In seconds.
        Name name;
        Value argument;
    };

    /// The two frames around a moment, each with a value for every channel. A rotation is x, y, z, w.
    struct Frames {
        const Vec4* before = nullptr;
        const Vec4* after = nullptr;
        float fraction = 0.0f;
    };

    float Length() const { return m_length; }
    bool Loops() const { return m_loop; }
    /// In order of time.
    std::span<const Event> Events() const { return m_events; }
    /// Rotations come first.
    std::span<const Channel> Channels() const { return m_channels; }
    int RotationCount() const { return m_rotationCount; }

    Frames FramesAt(float time) const;
    bool HasRootMotion() const { return !m_root.empty(); }
    RootStep RootMotion(float from, float to) const;

private:
    struct Track {
        static void Describe(Type<Track>& type);

        std::string path;
        Name property;
        KeyTrack keys;
        bool linear = false;
    };
    struct NamedCurve {
        static void Describe(Type<NamedCurve>& type);

        Name name;
        KeyTrack keys;
    };
    struct Column {
        Channel channel;
        std::vector<Vec4> values;
    };

    void OnLoaded() override;
    float TimeOfFrame(int frame) const;
    Column BakeKeys(Channel channel, const KeyTrack& keys, bool linear) const;
    void BakeMotion(std::vector<Column>& columns);
    void Store(std::vector<Column> columns);
    RootStep RootMotionInPass(float from, float to) const;

    float m_length = 1.0f;
    bool m_loop = false;
    std::vector<Event> m_events;
    // What was written; dropped once baked.
    std::vector<Track> m_tracks;
    std::vector<NamedCurve> m_curves;
    std::optional<SkeletonMotion> m_motion;

    int m_frameCount = 0;
    int m_rotationCount = 0;
    std::vector<Channel> m_channels;
    std::vector<Vec4> m_frames;
    /// x, y, z and yaw for each frame.
    std::vector<Vec4> m_root;
};

}

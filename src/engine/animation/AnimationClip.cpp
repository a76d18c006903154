#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/PackedRotation.h"
#include "engine/animation/SkeletonPoser.h"

namespace Engine {

namespace {

constexpr float FRAMES_PER_SECOND = 40.0f;

Channel ChannelOf(std::string path, Name property) {
    if (property == "rotation") return {Channel::Kind::Rotation, std::move(path), {}};
    if (property == "position") return {Channel::Kind::Position, std::move(path), {}};
    if (property == "scale") return {Channel::Kind::Scale, std::move(path), {}};
    if (property.Text().find('.') == std::string_view::npos)
        throw std::runtime_error('"' + property.String() + "\" is not rotation, position, scale or ClassName.property");
    return {Channel::Kind::Property, std::move(path), property};
}

struct FramePair {
    int first = 0;
    float fraction = 0.0f;
};

FramePair PairAt(float time, int frameCount) {
    const float frame = Clamp01(time) * static_cast<float>(frameCount - 1);
    const int first = std::min(static_cast<int>(frame), frameCount - 2);
    return {first, frame - static_cast<float>(first)};
}

Vec3 Yawed(Vec3 vector, float yaw) {
    return yaw == 0.0f ? vector : AngleAxis(yaw, UP) * vector;
}

}

RootStep RootStep::Then(const RootStep& next) const {
    return {position + Yawed(next.position, yaw), yaw + next.yaw};
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("length", &AnimationClip::m_length);
    type.Field("loop", &AnimationClip::m_loop);
    type.Field("events", &AnimationClip::m_events);
    type.Field("tracks", &AnimationClip::m_tracks);
    type.Field("curves", &AnimationClip::m_curves);
    type.Field("motion", &AnimationClip::m_motion);
}

void AnimationClip::Track::Describe(Type<Track>& type) {
    type.Field("path", &Track::path);
    type.Field("property", &Track::property);
    type.Field("keys", &Track::keys);
    type.Field("linear", &Track::linear);
}

void AnimationClip::NamedCurve::Describe(Type<NamedCurve>& type) {
    type.Field("name", &NamedCurve::name);
    type.Field("keys", &NamedCurve::keys);
}

AnimationClip::Event AnimationClip::Event::FromContent(const Reader& reader) {
    reader.Expect(reader.Size() == 2 || reader.Size() == 3, "a time, a name and at most one argument");
    Event event{reader[0].As<float>(), reader[1].As<Name>(), {}};
    if (reader.Size() == 3)
        event.argument = reader[2].Raw().IsText() ? Value(reader[2].As<std::string>()) : Value(reader[2].As<int>());
    return event;
}

AnimationClip::Frames AnimationClip::FramesAt(float time) const {
    const FramePair pair = PairAt(m_loop ? time - std::floor(time) : time, m_frameCount);
    const Vec4* before = m_frames.data() + pair.first * m_channels.size();
    return {before, before + m_channels.size(), pair.fraction};
}

RootStep AnimationClip::RootMotion(float from, float to) const {
    if (!m_loop) return RootMotionInPass(from, to);
    RootStep step;
    for (float pass = std::floor(from); pass < to; ++pass) step = step.Then(RootMotionInPass(from - pass, to - pass));
    return step;
}

RootStep AnimationClip::RootMotionInPass(float from, float to) const {
    const auto rootAt = [this](float time) {
        const FramePair pair = PairAt(time, m_frameCount);
        return Lerp(m_root[pair.first], m_root[pair.first + 1], pair.fraction);
    };
    const Vec4 start = rootAt(from);
    const Vec4 change = rootAt(to) - start;
    return {Yawed(change, -start.w), change.w};
}

void AnimationClip::OnLoaded() {
    if (!(m_length > 0.0f)) throw std::runtime_error("a clip's length must be above 0");
    std::ranges::stable_sort(m_events, {}, &Event::time);
    for (const Event& event : m_events)
        if (event.time < 0.0f || event.time > m_length)
            throw std::runtime_error("the event " + event.name.String() + " lies outside its clip");

    m_frameCount = 1 + static_cast<int>(std::ceil(m_length * FRAMES_PER_SECOND));
    std::vector<Column> columns;
    if (m_motion) BakeMotion(columns);
    for (const Track& track : m_tracks)
        columns.push_back(BakeKeys(ChannelOf(track.path, track.property), track.keys, track.linear));
    for (const NamedCurve& curve : m_curves)
        columns.push_back(BakeKeys({Channel::Kind::Curve, {}, curve.name}, curve.keys, false));
    Store(std::move(columns));

    m_motion.reset();
    m_tracks.clear();
    m_curves.clear();
}

float AnimationClip::TimeOfFrame(int frame) const {
    return m_length * static_cast<float>(frame) / static_cast<float>(m_frameCount - 1);
}

AnimationClip::Column AnimationClip::BakeKeys(Channel channel, const KeyTrack& keys, bool linear) const {
    using Join = KeyTrack::Join;
    const Join join = linear ? Join::Straight : m_loop ? Join::SmoothLoop : Join::Smooth;
    Column column{std::move(channel), {}};
    for (int frame = 0; frame < m_frameCount; ++frame) {
        const Vec4 value = keys.Evaluate(TimeOfFrame(frame), join);
        column.values.push_back(column.channel.kind == Channel::Kind::Rotation ? Pack(Euler(value)) : value);
    }
    return column;
}

void AnimationClip::BakeMotion(std::vector<Column>& columns) {
    if (!m_motion->skeleton) throw std::runtime_error("a motion needs a skeleton");
    const Skeleton& skeleton = *m_motion->skeleton;

    // Every bone gets a rotation, so that no solver's work is left standing, but only some a position.
    std::vector<int> joints;
    const auto addColumn = [&](Channel::Kind kind, int joint) {
        joints.push_back(joint);
        columns.push_back({{kind, skeleton.Joints()[joint].path, {}}, std::vector<Vec4>(m_frameCount)});
    };
    for (int joint = 0; joint < std::ssize(skeleton.Joints()); ++joint)
        if (!skeleton.Joints()[joint].socket) addColumn(Channel::Kind::Rotation, joint);
    for (const auto& bone : m_motion->bones)
        if (!bone.offset.IsEmpty()) addColumn(Channel::Kind::Position, skeleton.IndexOf(bone.bone));

    SkeletonPoser poser(*m_motion, m_loop);
    for (int frame = 0; frame < m_frameCount; ++frame) {
        const std::vector<Pose>& pose = poser.PoseAt(TimeOfFrame(frame));
        for (std::size_t i = 0; i < joints.size(); ++i) {
            const Pose& local = pose[joints[i]];
            const bool isRotation = columns[i].channel.kind == Channel::Kind::Rotation;
            columns[i].values[frame] = isRotation ? Pack(local.rotation) : Vec4(local.position, 0.0f);
        }
        if (!m_motion->root.IsEmpty()) m_root.push_back(poser.RootAt(TimeOfFrame(frame)));
    }
}

void AnimationClip::Store(std::vector<Column> columns) {
    std::ranges::stable_sort(columns, {}, [](const Column& column) { return column.channel.kind; });
    for (Column& column : columns) {
        m_channels.push_back(column.channel);
        if (column.channel.kind != Channel::Kind::Rotation) continue;
        ++m_rotationCount;
        for (int frame = 1; frame < m_frameCount; ++frame)
            column.values[frame] = NearestTo(column.values[frame - 1], column.values[frame]);
    }
    m_frames.reserve(columns.size() * m_frameCount);
    for (int frame = 0; frame < m_frameCount; ++frame)
        for (const Column& column : columns) m_frames.push_back(column.values[frame]);
}

}

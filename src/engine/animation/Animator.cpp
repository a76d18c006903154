#include "engine/animation/Animator.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Bending.h"
#include "engine/animation/PoseBlender.h"
#include "engine/physics/CharacterMover.h"

namespace Engine {

/// All that belongs to one run of one controller.
struct Animator::Playback {
    Playback(Animator& animator, const AnimatorController& played)
        : controller(played), blender(played, animator.Owner()) {
        for (const AnimatorController::Layer& layer : controller.Layers())
            players.emplace_back(animator, animator.m_parameters, layer.graph, static_cast<int>(players.size()));
    }

    const AnimatorController& controller;
    std::vector<LayerPlayer> players;
    PoseBlender blender;
};

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::m_controller);
    type.Field("speed", &Animator::m_speed);
    type.Field("unscaledTime", &Animator::m_unscaledTime);
    type.Field("applyRootMotion", &Animator::m_applyRootMotion);
    type.Message("SetTrigger", &Animator::SetTrigger);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetController(AnimatorController* controller) {
    if (controller == m_controller.Get()) return;
    m_controller = controller;
    m_layerWeights.clear();
    // Not at once: this may be called from an event of the playback that is to go.
    m_mustRestart = true;
}

float Animator::GetFloat(Name name) const {
    if (m_mustRestart && m_controller && !m_parameters.Has(name)) return m_controller->DefaultOf(name);
    return m_parameters.Get(name);
}

void Animator::SetFloat(Name name, float value, float dampTime, float deltaTime) {
    SetFloat(name, Lerp(GetFloat(name), value, DampedShare(dampTime, deltaTime)));
}

float Animator::GetLayerWeight(int layer) const {
    if (!m_controller || layer < 0 || layer >= std::ssize(m_controller->Layers())) return 0.0f;
    const bool wasSet = layer < std::ssize(m_layerWeights) && m_layerWeights[layer] >= 0.0f;
    return wasSet ? m_layerWeights[layer] : m_controller->Layers()[layer].graph.weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0) return;
    if (layer >= std::ssize(m_layerWeights)) m_layerWeights.resize(layer + 1, -1.0f);
    m_layerWeights[layer] = Clamp01(weight);
}

const LayerPlayer* Animator::PlayerOf(int layer) const {
    if (!m_playback || m_mustRestart || layer < 0 || layer >= std::ssize(m_playback->players)) return nullptr;
    const LayerPlayer& player = m_playback->players[layer];
    return player.Visits().empty() ? nullptr : &player;
}

bool Animator::IsInTransition(int layer) const {
    const LayerPlayer* player = PlayerOf(layer);
    return player && player->Visits().size() > 1;
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    const LayerPlayer* player = PlayerOf(layer);
    if (!player) return {};
    return player->InfoOf(player->Visits().rbegin()[IsInTransition(layer) ? 1 : 0]);
}

AnimatorStateInfo Animator::NextState(int layer) const {
    if (!IsInTransition(layer)) return {};
    const LayerPlayer& player = *PlayerOf(layer);
    return player.InfoOf(player.Visits().back());
}

void Animator::Play(Name state, int layer, float normalizedTime) {
    m_playRequests.push_back({state, layer, normalizedTime});
}

GameObject* Animator::HeadBone() {
    if (!m_head) m_head = Owner().FindDescendant("Head");
    return m_head;
}

void Animator::SetLookAtWeight(float weight, float body, float head, float eyes, float clamp) {
    m_lookAt.body = Clamp01(weight * body);
    m_lookAt.head = Clamp01(weight * (head + eyes));
    m_lookAt.maxAngle = Lerp(180.0f, 0.0f, clamp);
}

bool Animator::HasFreshPose() const {
    return m_posedInFrame == Time::FrameCount();
}

void Animator::OnEnable() {
    if (std::exchange(m_wasDeactivated, false)) m_parameters.ForgetOld();
    AnimationSystem::Get().Add(*this);
}

void Animator::OnDisable() {
    AnimationSystem::Get().Remove(*this);
    m_hasAdvanced = false;
    if (IsEnabled()) m_wasDeactivated = m_mustRestart = true;
}

void Animator::Restart() {
    m_mustRestart = false;
    m_playback.reset();
    if (!m_controller) return;
    m_parameters.UseNames(m_controller->Parameters());
    for (const auto& [name, value] : m_controller->Defaults()) m_parameters.SetDefault(name, value);
    m_playback = std::make_unique<Playback>(*this, *m_controller);
    m_hasRootMotion = m_controller->HasRootMotion();
    m_rootMotionHandler = GetComponent<IRootMotionHandler>();
    m_mover = GetComponentInParent<CharacterMover>();
}

void Animator::PlayRequested() {
    if (m_playRequests.empty()) return;
    for (const PlayRequest& request : std::exchange(m_playRequests, {})) {
        const auto& layers = m_playback->controller.Layers();
        const bool hasLayer = request.layer >= 0 && request.layer < std::ssize(layers);
        const int node = hasLayer ? layers[request.layer].graph.Find(request.state) : -1;
        if (node >= 0)
            m_playback->players[request.layer].Play(node, request.normalizedTime);
        else
            Log::Error(this, "Layer {} has no state \"{}\" to play.", request.layer, request.state);
    }
}

float Animator::ClockDelta() const {
    return m_unscaledTime ? Time::UnscaledDelta() : Time::Delta();
}

void Animator::Advance() {
    if (m_mustRestart || !m_controller) Restart();
    m_hasAdvanced = false;
    if (!m_playback) return;
    if (m_recorder.mode == AnimatorRecorderMode::Playback) return ShowRecordedFrame();
    PlayRequested();

    const float deltaTime = ClockDelta() * m_speed;
    for (LayerPlayer& player : m_playback->players) player.Advance(deltaTime);
    m_rootStep = m_playback->players[0].RootMotion();
    m_parameters.ClearUsedTriggers();
    m_hasAdvanced = deltaTime > 0.0f;

    PoseBlender& blender = m_playback->blender;
    blender.Clear();
    for (int layer = 0; layer < std::ssize(m_playback->players); ++layer)
        blender.AddLayer(m_playback->controller.Layers()[layer], m_playback->players[layer], GetLayerWeight(layer));
    blender.WriteCurves(m_parameters);
    if (m_recorder.mode == AnimatorRecorderMode::Record) RecordFrame(deltaTime);
}

void Animator::StartRecording(int frameCount) {
    m_recorder.frames.clear();
    m_recorder.first = 0;
    m_recorder.capacity = static_cast<std::size_t>(std::max(frameCount, 1));
    m_recorder.clock = m_recorder.playbackTime = 0.0f;
    m_recorder.mode = AnimatorRecorderMode::Record;
}

void Animator::StopRecording() {
    if (m_recorder.mode == AnimatorRecorderMode::Record) m_recorder.mode = AnimatorRecorderMode::Offline;
}

void Animator::StartPlayback() {
    if (m_recorder.frames.empty()) return;
    m_recorder.mode = AnimatorRecorderMode::Playback;
    m_recorder.playbackTime = RecorderStartTime();
}

void Animator::StopPlayback() {
    if (m_recorder.mode == AnimatorRecorderMode::Playback) m_recorder.mode = AnimatorRecorderMode::Offline;
}

float Animator::RecorderStartTime() const {
    return m_recorder.frames.empty() ? 0.0f : m_recorder.At(0).time;
}

float Animator::RecorderStopTime() const {
    return m_recorder.frames.empty() ? 0.0f : m_recorder.At(m_recorder.frames.size() - 1).time;
}

void Animator::SetPlaybackTime(float time) {
    m_recorder.playbackTime = std::clamp(time, RecorderStartTime(), RecorderStopTime());
}

void Animator::RecordFrame(float deltaTime) {
    Recorder& recorder = m_recorder;
    recorder.clock += deltaTime;
    Recorder::Frame* frame = nullptr;
    if (recorder.frames.size() < recorder.capacity) {
        frame = &recorder.frames.emplace_back();
    } else {
        // Full: the oldest frame's memory takes the newest.
        frame = &recorder.frames[recorder.first];
        recorder.first = (recorder.first + 1) % recorder.frames.size();
    }
    frame->time = recorder.clock;
    m_playback->blender.Keep(frame->pose);
}

void Animator::ShowRecordedFrame() {
    m_hasAdvanced = false;
    m_rootStep = {};
    // The last frame at or before the playback time; the first where none is.
    const Recorder& recorder = m_recorder;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < recorder.frames.size(); ++i)
        if (recorder.At(i).time <= recorder.playbackTime) shown = i;
    m_playback->blender.Restore(recorder.At(shown).pose);
    m_playback->blender.WriteCurves(m_parameters);
}

void Animator::MoveBody() {
    m_deltaPosition = {};
    m_deltaRotation = {};
    if (!m_hasAdvanced || m_mustRestart) return;
    if (m_rootStep.position != Vec3())
        m_deltaPosition = Owner().Rotation() * (Owner().WorldScale() * m_rootStep.position);
    if (m_rootStep.yaw != 0.0f) m_deltaRotation = AngleAxis(m_rootStep.yaw, UP);

    if (m_rootMotionHandler) return m_rootMotionHandler->OnAnimatorMove();
    if (!m_applyRootMotion || !m_hasRootMotion) return;
    GameObject& body = m_mover ? m_mover->Owner() : Owner();
    if (m_mover)
        m_mover->MoveWithGravity(m_deltaPosition, ClockDelta());
    else
        body.SetPosition(body.Position() + m_deltaPosition);
    if (m_rootStep.yaw != 0.0f) body.SetLocalRotation(glm::normalize(body.LocalRotation() * m_deltaRotation));
}

void Animator::WritePose() {
    if (!m_playback || m_mustRestart) return;
    m_playback->blender.WritePose();
    m_posedInFrame = Time::FrameCount();
    for (int layer = 0; layer < std::ssize(m_playback->players); ++layer)
        if (m_playback->controller.Layers()[layer].graph.ikPass) RunIKPass(layer);
}

void Animator::PrefetchPose() const {
    if (m_playback && !m_mustRestart) m_playback->blender.PrefetchPose();
}

void Animator::RunIKPass(int layer) {
    auto* handler = GetComponentInParent<IAnimatorIKHandler>();
    if (!handler) return;
    m_goals = {};
    m_lookAt = {};
    handler->OnAnimatorIK(layer);

    if (GameObject* head = HeadBone())
        LookAt(*head, m_lookAt.position, m_lookAt.body, m_lookAt.head, m_lookAt.maxAngle);
    for (int limb = 0; limb < IK_GOAL_COUNT; ++limb) {
        const LimbGoal& goal = m_goals[limb];
        if (goal.positionWeight <= 0.0f && goal.rotationWeight <= 0.0f) continue;
        if (GameObject* tip = Owner().FindDescendant(BoneNameOf(static_cast<IKGoal>(limb)))) ReachFor(*tip, goal);
    }
}

}

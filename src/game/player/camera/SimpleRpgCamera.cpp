#include "game/player/camera/SimpleRpgCamera.h"

#include "engine/input/Input.h"
#include "engine/math/Trigonometry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "game/core/time/TimeManager.h"
#include "game/world/saving/PlayerRecords.h"
#include "game/world/saving/SaveKeys.h"
#include "game/world/saving/SaveSystem.h"

#include <algorithm>
#include <array>

namespace Velmorian {

namespace {

/// Kept between the lens and scenery on every side, so that the near plane never cuts into it.
constexpr float CLEARANCE = 0.2f;
/// How far ahead the aim target lies, in camera distances.
constexpr float AIM_TARGET_REACH = 4.0f;
constexpr float OPAQUE_ENOUGH = 0.995f;
/// How far the lens may rise over the hero, in degrees of pitch, where there is no room behind him.
constexpr std::array RISE_STEPS = {15.0f, 30.0f, 45.0f, 60.0f};
/// Metres a second below which the hero counts as standing still.
constexpr float STILL_SPEED = 0.3f;
/// How far it may swing round, in degrees of yaw to either side, where rising gives it no room.
constexpr std::array SWING_STEPS = {20.0f, 40.0f, 60.0f, 80.0f, 100.0f, 130.0f, 160.0f};
/// Nearer than this the hero's head and shoulders fill the picture.
constexpr float ROOM_BEHIND = 1.0f;

/// One step only, as a frame never turns further.
float WrapTowards(float angle, float reference) {
    if (angle - reference < -180.0f) return angle + 360.0f;
    if (angle - reference > 180.0f) return angle - 360.0f;
    return angle;
}

void SetAlpha(Material& material, float alpha) {
    material.SetColor(material.GetColor().WithAlpha(alpha));
}

bool SeenThrough(const Collider& collider) {
    const auto* renderer = collider.GetComponent<MeshRenderer>();
    return renderer && renderer->GetMesh() && renderer->GetMesh()->FadesNear();
}

bool StaysInSight(const Collider& collider) {
    return !SeenThrough(collider);
}

/// The nearest hit on scenery that stays in sight when the lens is near it or in it. Trees are seen through instead,
/// so that walking in a wood never makes the camera jump in.
std::optional<RaycastHit> FirstSolid(const Ray& ray, float reach, LayerMask layers) {
    return Physics::NearestHit(ray, 0.0f, reach, layers, &StaysInSight);
}

/// The same for a ball of the clearance's radius, which also meets what touches or holds the start.
std::optional<RaycastHit> FirstSolid(const Ray& ray, float radius, float reach, LayerMask layers) {
    return Physics::NearestHit(ray, radius, reach, layers, &StaysInSight);
}

/// How far along the ray the lens may go: the clearance short of the first solid hit within reach, or all of it.
float OpenReach(const Ray& ray, float reach, LayerMask layers) {
    const auto hit = FirstSolid(ray, reach + CLEARANCE, layers);
    return hit ? std::max(hit->distance - CLEARANCE, 0.0f) : reach;
}

bool InSolid(Vec3 point, float radius, LayerMask layers) {
    return std::ranges::any_of(Physics::OverlapSphere(point, radius, layers), [](const Collider* collider) {
        return !collider->IsTrigger() && !SeenThrough(*collider);
    });
}

/// The room the near plane needs around the lens: out to its corners.
float LensRadius(const Camera* camera) {
    if (!camera) return CLEARANCE;
    const IVec2 pixels = camera->PixelSize();
    const float aspect = pixels.y > 0 ? float(pixels.x) / float(pixels.y) : 16.0f / 9.0f;
    const float halfHeight = Tan(glm::radians(camera->FieldOfView()) / 2.0f);
    return camera->NearPlane() * Length(Vec3(halfHeight * aspect, halfHeight, 1.0f));
}

template <class T>
bool Contains(const std::vector<Ref<T>>& list, const T* item) {
    return std::ranges::any_of(list, [item](const Ref<T>& entry) { return entry == item; });
}

}

void SimpleRpgCamera::Preset::Describe(Type<Preset>& type) {
    type.Field("overShoulder", &Preset::overShoulder);
    type.Field("distance", &Preset::distance);
    type.Field("reticleOffset", &Preset::reticleOffset);
    type.Field("rayOffset", &Preset::rayOffset);
    type.Field("aimTargetOffset", &Preset::aimTargetOffset);
}

void SimpleRpgCamera::Describe(Type<SimpleRpgCamera>& type) {
    type.Field("target", &SimpleRpgCamera::target);
    type.Field("aimTarget", &SimpleRpgCamera::aimTarget);
    type.Field("collisionLayers", &SimpleRpgCamera::collisionLayers);
    type.Field("collisionStyle", &SimpleRpgCamera::collisionStyle);
    type.Field("collisionAlpha", &SimpleRpgCamera::collisionAlpha);
    type.Field("collisionFadeSpeed", &SimpleRpgCamera::collisionFadeSpeed);
    type.Field("allowRotation", &SimpleRpgCamera::allowRotation);
    type.Field("lockVerticalMovement", &SimpleRpgCamera::lockVerticalMovement);
    type.Field("overShoulder", &SimpleRpgCamera::overShoulder);
    type.Field("invertX", &SimpleRpgCamera::invertX);
    type.Field("invertY", &SimpleRpgCamera::invertY);
    type.Field("stayBehindTarget", &SimpleRpgCamera::stayBehindTarget);
    type.Field("targetOffset", &SimpleRpgCamera::targetOffset);
    type.Field("overShoulderOffset", &SimpleRpgCamera::overShoulderOffset);
    type.Field("rotateObjects", &SimpleRpgCamera::rotateObjects);
    type.Field("objectsToRotate", &SimpleRpgCamera::objectsToRotate);
    type.Field("fadeObjects", &SimpleRpgCamera::fadeObjects);
    type.Field("fadeDistance", &SimpleRpgCamera::fadeDistance);
    type.Field("fadeStyle", &SimpleRpgCamera::fadeStyle);
    type.Field("objectsToFade", &SimpleRpgCamera::objectsToFade);
    type.Field("originRotation", &SimpleRpgCamera::originRotation);
    type.Field("returnToOrigin", &SimpleRpgCamera::returnToOrigin);
    type.Field("returnSmoothing", &SimpleRpgCamera::returnSmoothing);
    type.Field("distance", &SimpleRpgCamera::distance);
    type.Field("overShoulderDistance", &SimpleRpgCamera::overShoulderDistance);
    type.Field("minDistance", &SimpleRpgCamera::minDistance);
    type.Field("maxDistance", &SimpleRpgCamera::maxDistance);
    type.Field("sensitivity", &SimpleRpgCamera::sensitivity);
    type.Field("zoomSpeed", &SimpleRpgCamera::zoomSpeed);
    type.Field("zoomSmoothing", &SimpleRpgCamera::zoomSmoothing);
    type.Field("zoomAltDelay", &SimpleRpgCamera::zoomAltDelay);
    type.Field("minAngle", &SimpleRpgCamera::minAngle);
    type.Field("maxAngle", &SimpleRpgCamera::maxAngle);
    type.Field("presets", &SimpleRpgCamera::presets);
    type.Message("SetOverShoulderMode", &SimpleRpgCamera::SetOverShoulderMode);
}

void SimpleRpgCamera::OnCreate() {
    invertY = SaveSystem::Setting(SaveKeys::INVERT_Y, invertY);
    sensitivity = SaveSystem::Setting(SaveKeys::LOOK_SENSITIVITY, sensitivity);
    m_wantedDistance = distance;
    m_targetOffset = WantedOffset();
    LookFromBehind();
    SetPreset(0);
}

void SimpleRpgCamera::LookFromBehind() {
    m_inputRotation = {target ? YawOf(target->Forward()) : 0.0f, originRotation.y};
}

void SimpleRpgCamera::SetStayBehindTarget(bool stayBehind) {
    stayBehindTarget = stayBehind;
    allowRotation = !stayBehind;
}

const SimpleRpgCamera::Preset& SimpleRpgCamera::ActivePreset() const {
    static constexpr Preset CENTRED;
    return m_currentPreset >= 0 && m_currentPreset < std::ssize(presets) ? presets[m_currentPreset] : CENTRED;
}

void SimpleRpgCamera::SetPreset(int index) {
    if (index < 0 || index >= std::ssize(presets) || index == m_currentPreset) return;
    const Preset& preset = presets[index];
    SetOverShoulderMode(preset.overShoulder);
    if (!preset.overShoulder) m_wantedDistance = preset.distance;
    m_currentPreset = index;
}

void SimpleRpgCamera::CyclePresets() {
    SetPreset(m_currentPreset + 1 < std::ssize(presets) ? m_currentPreset + 1 : 0);
}

void SimpleRpgCamera::SetOverShoulderMode(bool enabled) {
    overShoulder = enabled;
    m_targetOffset = WantedOffset();
}

void SimpleRpgCamera::AddObjectToFade(Renderer& renderer) {
    std::erase(objectsToFade, nullptr);
    if (!Contains(objectsToFade, &renderer)) objectsToFade.emplace_back(renderer);
}

void SimpleRpgCamera::RemoveObjectToFade(Renderer& renderer) {
    std::erase(objectsToFade, &renderer);
}

std::shared_ptr<SimpleRpgCameraSaveData> SimpleRpgCamera::Save(SavePass savePass) const {
    return std::make_shared<SimpleRpgCameraSaveData>(SimpleRpgCameraSaveData{
        .position = Owner().Position(),
        .rotation = Owner().Rotation(),
        .wantedDistance = m_wantedDistance,
        .currentPreset = m_currentPreset,
        .inputRotation = m_inputRotation,
        .targetOffset = targetOffset,
        .savePass = savePass,
    });
}

void SimpleRpgCamera::Load(const SimpleRpgCameraSaveData* /*record*/) {
    LookFromBehind();
}

void SimpleRpgCamera::OnUpdate() {
    if (Approximately(Time::Scale(), 0.0f)) return;
    if (target) {
        FadeNearObjects();
        if (m_controllable) {
            m_zoomInTimer = Input::Held("ZoomIn") ? m_zoomInTimer + TimeManager::DeltaTime() : 0.0f;
            m_zoomOutTimer = Input::Held("ZoomOut") ? m_zoomOutTimer + TimeManager::DeltaTime() : 0.0f;
        }
    }
    if (collisionStyle == CameraCollisionStyle::TopDown) RestoreFadedScenery();
}

void SimpleRpgCamera::FadeNearObjects() {
    for (Renderer* renderer : objectsToFade) {
        if (!renderer) continue;
        if (fadeStyle == CameraFadeStyle::Disable) {
            renderer->SetEnabled(distance > fadeDistance);
            continue;
        }
        for (Material* material : renderer->Materials())
            if (material) SetAlpha(*material, fadeObjects ? Clamp01(distance - fadeDistance) : 1.0f);
    }
}

void SimpleRpgCamera::RestoreFadedScenery() {
    for (Ref<Material>& material : m_fadedMaterials) {
        if (!material || Contains(m_blockingMaterials, material.Get())) continue;
        const float alpha = Lerp(material->GetColor().a, 1.0f, TimeManager::DeltaTime() * collisionFadeSpeed);
        const bool restored = alpha >= OPAQUE_ENOUGH;
        SetAlpha(*material, restored ? 1.0f : alpha);
        if (restored) material = nullptr;
    }
    std::erase(m_fadedMaterials, nullptr);
}

void SimpleRpgCamera::OnLateUpdate() {
    if (TimeManager::IsPaused() || !target) return;
    if (!overShoulder) Zoom();
    if (!allowRotation)
        ReturnToOrigin();
    else if (m_controllable)
        Orbit();

    const float wanted = overShoulder ? overShoulderDistance : m_wantedDistance;
    const float easing = TimeManager::DeltaTime() * zoomSmoothing;
    distance = Clamp(Lerp(distance, wanted, easing), minDistance, maxDistance);
    m_targetOffset = Lerp(m_targetOffset, WantedOffset(), easing);

    const Vec3 center = target->Position() + UP * m_targetOffset.y;
    Vec3 pivot = center + m_rotation * RIGHT * m_targetOffset.x;
    Quat placed = m_rotation;
    if (collisionStyle == CameraCollisionStyle::RPG)
        pivot = PullInBeforeScenery(center, pivot, wanted, placed);
    else
        FadeScenery();

    const Vec3 forward = placed * FORWARD;
    const Vec3 position = pivot - forward * distance;
    Owner().SetPositionAndRotation(position, placed);
    if (auto* camera = GetComponent<Camera>()) {
        camera->SetFocus(pivot);
        // The hero, with the weapons in hand and the horse under the saddle, stays whole near the lens.
        camera->SetSubject(&target->Root());
    }
    if (aimTarget)
        aimTarget->SetPosition(position + forward * (distance * AIM_TARGET_REACH) + ActivePreset().aimTargetOffset);
}

void SimpleRpgCamera::Zoom() {
    if (m_controllable) {
        const float wheel = Input::Axis("Mouse ScrollWheel");
        if (wheel < 0.0f || Input::Pressed("ZoomOut") || m_zoomOutTimer > zoomAltDelay)
            m_wantedDistance += zoomSpeed;
        else if (wheel > 0.0f || Input::Pressed("ZoomIn") || m_zoomInTimer > zoomAltDelay)
            m_wantedDistance -= zoomSpeed;
    }
    m_wantedDistance = Clamp(m_wantedDistance, minDistance, maxDistance);
}

void SimpleRpgCamera::Orbit() {
    m_inputRotation.x += Input::Axis("Mouse X") * (invertX ? -sensitivity : sensitivity);
    ClampRotation();
    m_inputRotation.y = PitchedByInput(m_inputRotation.y);
    m_rotation = Euler(m_inputRotation.y, m_inputRotation.x, 0.0f);
    if (rotateObjects) {
        for (GameObject* object : objectsToRotate)
            if (object) object->SetRotation(Euler(0.0f, m_inputRotation.x, 0.0f));
    }
    originRotation = m_inputRotation;
    ClampRotation();
}

void SimpleRpgCamera::ReturnToOrigin() {
    if (stayBehindTarget) {
        originRotation.x = YawOf(target->Forward());
        ClampRotation();
        originRotation.y = PitchedByInput(originRotation.y);
    }
    if (returnToOrigin)
        m_inputRotation = Lerp(m_inputRotation, originRotation, returnSmoothing * TimeManager::DeltaTime());
    m_rotation = Euler(m_inputRotation.y, m_inputRotation.x, 0.0f);
}

float SimpleRpgCamera::PitchedByInput(float pitch) const {
    if (lockVerticalMovement) return pitch;
    return Clamp(pitch + Input::Axis("Mouse Y") * (invertY ? sensitivity : -sensitivity), minAngle, maxAngle);
}

void SimpleRpgCamera::ClampRotation() {
    originRotation.x = WrapTowards(originRotation.x, 0.0f);
    m_inputRotation.x = WrapTowards(m_inputRotation.x, originRotation.x);
}

Vec3 SimpleRpgCamera::PullInBeforeScenery(Vec3 center, Vec3 pivot, float wanted, Quat& placed) {
    // The offsets alone can reach into scenery: the lift into a deck that a swimmer passes under, the sideways one into
    // a wall that the hero walks along. Each gives way before it, so that the pivot is always in the open, or the line
    // behind it would start inside the wall and pass out through its far side.
    const Vec3 head = target->Position();
    if (const float lift = Distance(head, center); lift > 0.0f) {
        const Ray upwards{head, Normalized(center - head)};
        if (const auto hit = FirstSolid(upwards, CLEARANCE, lift, collisionLayers)) {
            const Vec3 lowered = upwards.At(hit->distance);
            pivot += lowered - center;
            center = lowered;
        }
    }
    if (const float offset = Distance(center, pivot); offset > 0.0f) {
        const Ray sideways{center, Normalized(pivot - center)};
        if (const auto hit = FirstSolid(sideways, CLEARANCE, offset, collisionLayers))
            pivot = sideways.At(hit->distance);
    }

    // With a tent or a wall right behind the hero, the lens would end in his head. Then it rises over him, by as little
    // as gives it room, and comes down again once there is room at its own height. Where a low ceiling leaves no room
    // above him either, as in a corridor that he faces the wall of, it swings round by as little as shows him, along
    // the corridor; under a deck that covers every side it does neither.
    const auto placedAt = [&](float rise, float swing) {
        return Euler(std::min(m_inputRotation.y + rise, std::max(maxAngle, m_inputRotation.y)),
                     m_inputRotation.x + swing, 0.0f);
    };
    const float room = std::min(std::max(fadeDistance, ROOM_BEHIND), wanted);
    const bool isStill = Distance(head, m_lastHead) <= STILL_SPEED * TimeManager::DeltaTime();
    m_lastHead = head;
    struct Way {
        float open = 0.0f;
        float rise = 0.0f;
        float swing = 0.0f;
    };
    const auto findWay = [&](Vec3 from) {
        Way way{OpenDistance(from, m_rotation, wanted)};
        if (way.open >= room) return way;
        way.open = 0.0f;
        for (const float step : RISE_STEPS) {
            const float open = OpenDistance(from, placedAt(step, 0.0f), wanted);
            if (open > way.open + CLEARANCE) way = {open, step, 0.0f};
            if (open >= room) return way;
        }
        // The hero walks and swims the way the camera looks, so it swings only round one who stands still, or the two
        // would chase each other round. The side that it swung to last comes first, so that it does not flip between
        // two equal ways out.
        const float side = m_swing < 0.0f ? -1.0f : 1.0f;
        for (std::size_t i = 0; isStill && i < 2 * SWING_STEPS.size(); ++i) {
            const float step = SWING_STEPS[i / 2] * (i % 2 == 0 ? side : -side);
            const float open = OpenDistance(from, placedAt(0.0f, step), wanted);
            if (open >= room) return Way{open, 0.0f, step};
        }
        return way;
    };
    Way way = findWay(pivot);
    // Beside a doorway's jamb the sideways offset can leave no way out at all; above the hero's head there may be one.
    if (way.open < room && pivot != center) {
        if (const Way central = findWay(center); central.open > way.open + CLEARANCE) {
            way = central;
            pivot = center;
        }
    }
    const float rise = way.rise;
    const float swing = way.swing;
    const float easing = TimeManager::DeltaTime() * zoomSmoothing;
    m_rise = Lerp(m_rise, rise, easing);
    m_swing = Lerp(m_swing, swing, easing);
    placed = m_rise < 0.5f && std::abs(m_swing) < 0.5f ? m_rotation : placedAt(m_rise, m_swing);
    // It comes in at once and eases out, but where the hero is hidden from a stretch of the way out, as behind a jamb,
    // it passes that stretch at once rather than staying in front of it.
    const float open = OpenDistance(pivot, placed, wanted);
    const float eased = std::min(distance, open);
    const float free = OpenDistance(pivot, placed, eased);
    distance = free < eased - CLEARANCE ? open : free;
    return pivot;
}

float SimpleRpgCamera::OpenDistance(Vec3 pivot, const Quat& rotation, float reach) const {
    // A line from the pivot to a little past the wanted place: a wall on it puts the lens that little in front of it.
    const Vec3 head = target->Position();
    const Ray back{pivot, rotation * -FORWARD};
    float open = OpenReach(back, reach, collisionLayers);
    // Nothing may stand between the lens and the hero's head, such as a post just beside the line.
    for (int pass = 0; pass < 2; ++pass) {
        const Vec3 eye = back.At(open);
        const float sight = Distance(head, eye);
        if (sight <= CLEARANCE) break;
        const auto hit = FirstSolid({head, (eye - head) / sight}, sight, collisionLayers);
        if (!hit) break;
        open = std::max(open * hit->distance / sight - CLEARANCE, 0.0f);
    }
    // Along a wall, or past a corner, that little is measured along the line, and the near plane may still cut into
    // the wall beside it: then the lens comes in until it has room all round.
    const float lens = LensRadius(GetComponent<Camera>());
    if (InSolid(back.At(open), lens, collisionLayers)) {
        if (const auto hit = FirstSolid(back, lens, open, collisionLayers)) open = hit->distance;
    }
    return open;
}

void SimpleRpgCamera::FadeScenery() {
    m_blockingMaterials.clear();
    const Ray sight{target->Position(), Normalized(Owner().Position() - target->Position())};
    for (const RaycastHit& hit : Physics::RaycastAll(sight, maxDistance, collisionLayers)) {
        Renderer* renderer = hit.collider->GetComponent<Renderer>();
        if (!renderer) continue;
        for (Material* material : renderer->Materials()) {
            if (!material) continue;
            m_blockingMaterials.emplace_back(material);
            const float fading = TimeManager::DeltaTime() * collisionFadeSpeed;
            SetAlpha(*material, Lerp(material->GetColor().a, collisionAlpha, fading));
            if (!Contains(m_fadedMaterials, material)) m_fadedMaterials.emplace_back(material);
        }
    }
}

}

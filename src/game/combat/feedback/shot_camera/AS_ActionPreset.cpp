/*
 * Turns the moments of a shot's flight into framing, camera position and slow motion. Each public
 * entry point returns at once without a camera, and most of them consult the camera's shot state
 * to decide whether a virtual hook runs; the subclasses give the hooks their look.
 * ShotCameraDriver calls Shoot first, then reports sightings and the hit, and calls
 * OnBulletDestroy last. What is known about the current shot is kept in camera.shot and not in the
 * preset, so the hooks can be const.
 */
#include "game/combat/feedback/shot_camera/AS_ActionPreset.h"

#include "game/combat/feedback/shot_camera/AS_ActionCamera.h"
#include "game/combat/feedback/shot_camera/AS_BulletHiter.h"

namespace Velmorian {

namespace {

// In real seconds. The first only bounds a flight, which its own end cuts short.
constexpr float FLIGHT_TIME = 10.0f;
constexpr float HIT_TIME = 3.0f;

void Frame(AS_ActionCamera& camera, GameObject* lookedAt, GameObject* followed) {
    camera.shot.objectLookAt = lookedAt;
    camera.shot.objectFollowing = followed;
}

/// A place so far to the bullet's right of the point, and so far ahead of it.
Vec3 Beside(Vec3 point, const GameObject& bullet, float right, float ahead) {
    // The axes are the bullet's own, so a negative `ahead` lies behind it: right 1 and ahead -2
    // give a place one unit to its right and two units back along its path.
    return point + bullet.Right() * right + bullet.Forward() * ahead;
}

Vec3 Beside(const GameObject& bullet, float right, float ahead) {
    return Beside(bullet.Position(), bullet, right, ahead);
}

}

void AS_ActionPreset::Describe(Type<AS_ActionPreset>& type) {
    type.Field("followSlowMotion", &AS_ActionPreset::m_followSlowMotion);
    type.Field("detectedSlowMotion", &AS_ActionPreset::m_detectedSlowMotion);
    type.Field("hitSlowMotion", &AS_ActionPreset::m_hitSlowMotion);
}

void AS_ActionPreset::Initialize(AS_ActionCamera& camera) {
    m_actionCamera = camera;
}

void AS_ActionPreset::Shoot(GameObject& bullet) {
    if (!m_actionCamera) return;
    // Cleared before the hook, so that a leftover flag from an earlier shot does not keep
    // FirstDetected from reaching its hook.
    m_actionCamera->shot.inAction = false;
    OnShoot(*m_actionCamera, bullet);
}

void AS_ActionPreset::FirstDetected(const Sighting& sighting) {
    if (!m_actionCamera) return;
    if (!m_actionCamera->shot.inAction) OnFirstDetected(*m_actionCamera, sighting);
    // Noted even when the hook was skipped, so the shot's look-at root follows the latest target
    // reported.
    NoteDetection(sighting);
}

void AS_ActionPreset::TargetDetected(const Sighting& sighting) {
    if (!m_actionCamera) return;
    // Once a hit is recorded, later sightings no longer move the camera, though they are still
    // noted.
    if (!m_actionCamera->shot.hitTarget) OnTargetDetected(*m_actionCamera, sighting);
    // Comes after the hook, which therefore still sees shot.detected as it was before this
    // sighting.
    NoteDetection(sighting);
}

void AS_ActionPreset::TargetHit(const Sighting& sighting) {
    if (!m_actionCamera) return;
    AS_ActionCamera::Shot& shot = m_actionCamera->shot;
    // The flag is set after this test, so the first hit alone runs the hook. Further hits of the
    // same shot still replace the look-at root and the hit position below.
    if (!shot.hitTarget) OnTargetHit(*m_actionCamera, sighting);
    shot.hitTarget = true;
    shot.objectLookAtRoot = sighting.target.LookAtTarget();
    shot.positionHit = sighting.point;
}

void AS_ActionPreset::OnBulletDestroy() {
    // After a hit the action is left to run out its own time. Without one, the flight actions
    // could outlast the bullet by up to FLIGHT_TIME, so both are stopped here.
    if (!m_actionCamera || m_actionCamera->shot.hitTarget) return;
    m_actionCamera->StopCameraAction();
    m_actionCamera->StopSlowMotionAction();
}

void AS_ActionPreset::OnShoot(AS_ActionCamera& camera, GameObject&) const {
    camera.shot.follow = false;
}

void AS_ActionPreset::OnFirstDetected(AS_ActionCamera& camera, const Sighting& sighting) const {
    camera.shot.follow = true;
    camera.SetPosition(Beside(sighting.bullet, 1.0f, -2.0f));
    camera.StartSlowMotionAction(m_followSlowMotion, FLIGHT_TIME);
}

void AS_ActionPreset::OnTargetHit(AS_ActionCamera& camera, const Sighting&) const {
    camera.shot.follow = true;
    // Lets go of both objects, so the base version holds no reference to a bullet that may soon be
    // gone.
    Frame(camera, nullptr, nullptr);
    camera.StartCameraAction(HIT_TIME);
    camera.StartSlowMotionAction(m_hitSlowMotion, HIT_TIME);
}

// Uses the camera unchecked; both callers have tested it first.
void AS_ActionPreset::NoteDetection(const Sighting& sighting) {
    m_actionCamera->shot.detected = true;
    m_actionCamera->shot.objectLookAtRoot = sighting.target.LookAtTarget();
}

// Replaces the base version without calling it, so shot.follow is not touched here. The camera
// starts one unit straight behind the bullet.
void AP_BulletFollowPreset::OnShoot(AS_ActionCamera& camera, GameObject& bullet) const {
    Frame(camera, &bullet, &bullet);
    camera.SetPosition(Beside(bullet, 0.0f, -1.0f));
}

void AP_BulletFollowPreset::OnFirstDetected(AS_ActionCamera& camera, const Sighting& sighting) const {
    Frame(camera, &sighting.bullet, &sighting.bullet);
    // The base version switches following on, places the camera and slows time, but starts no
    // camera action; that is added below.
    AS_ActionPreset::OnFirstDetected(camera, sighting);
    camera.StartCameraAction(FLIGHT_TIME);
}

void AP_BulletFollowPreset::OnTargetDetected(AS_ActionCamera& camera, const Sighting& sighting) const {
    Frame(camera, &sighting.bullet, &sighting.bullet);
    camera.StartCameraAction(FLIGHT_TIME);
    camera.StartSlowMotionAction(m_detectedSlowMotion, FLIGHT_TIME);
    camera.shot.follow = true;
    // The offset is what brings the follow length to 1: a FollowLength() of 3 gives -2.
    camera.shot.lengthOffset = 1.0f - camera.FollowLength();
    camera.SetPosition(Beside(sighting.bullet, 1.0f, -1.0f), camera.shot.detected);
}

void AP_BulletFollowPreset::OnTargetHit(AS_ActionCamera& camera, const Sighting& sighting) const {
    camera.shot.follow = false;
    // The view passes from the bullet to the target, whose look-at and follow objects may be two
    // different ones.
    Frame(camera, &sighting.target.LookAtTarget(), &sighting.target.FollowTarget());
    camera.StartCameraAction(HIT_TIME);
    // Slow motion is asked for 3.2 seconds against the camera's 3, so that time is still slow when
    // the camera action runs out.
    camera.StartSlowMotionAction(m_hitSlowMotion, HIT_TIME + 0.2f);
    camera.SetPosition(Beside(sighting.point, sighting.bullet, 2.0f, 0.0f), camera.shot.detected);
}

// Looks at the fixed point of the sighting and starts no action of its own. The camera action
// begins in the base OnTargetHit, with this place already set.
void AP_FastHit::OnTargetDetected(AS_ActionCamera& camera, const Sighting& sighting) const {
    camera.shot.objectFollowing = nullptr;
    camera.SetLookAtPosition(sighting.point);
    camera.SetPosition(Beside(sighting.point, sighting.bullet, 1.0f, -2.0f));
}

void AP_HitSlowPreset::OnTargetDetected(AS_ActionCamera& camera, const Sighting& sighting) const {
    Frame(camera, &sighting.bullet, &sighting.bullet);
    // With the default scale of 0.08, three real seconds let 0.24 seconds of game time pass.
    camera.StartSlowMotionAction(m_detectedSlowMotion, HIT_TIME);
    camera.SetPosition(Beside(sighting.bullet, 1.0f, -2.0f));
    camera.StartCameraAction(FLIGHT_TIME);
}

void AP_SlowHitPreset::OnTargetDetected(AS_ActionCamera& camera, const Sighting& sighting) const {
    // Looks at the bullet but follows the target, and the place set below is two units beyond the
    // point, so the bullet comes towards the camera.
    Frame(camera, &sighting.bullet, &sighting.target.FollowTarget());
    camera.StartSlowMotionAction(m_detectedSlowMotion, HIT_TIME);
    camera.SetPosition(Beside(sighting.point, sighting.bullet, 2.0f, 2.0f));
    camera.StartCameraAction(FLIGHT_TIME);
}

}

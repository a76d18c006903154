#pragma once

#include "game/Common.h"

namespace Velmorian {

class AS_ActionCamera;
class AS_IBulletHiter;

/// One way of filming a shot: what the action camera does, and how slowly time runs, at each moment of the flight.
/// Nothing happens until a camera has initialised it.
class AS_ActionPreset : public Asset {
public:
    /// A target that the bullet has in its line, or has hit, at the point.
    struct Sighting {
        GameObject& bullet;
        const AS_IBulletHiter& target;
        Vec3 point;
    };

    static void Describe(Type<AS_ActionPreset>& type);

    void Initialize(AS_ActionCamera& camera);

    void Shoot(GameObject& bullet);
    /// In the moment of firing.
    void FirstDetected(const Sighting& sighting);
    /// Every frame while the target is close ahead.
    void TargetDetected(const Sighting& sighting);
    void TargetHit(const Sighting& sighting);
    /// Ends the action at once, unless the bullet has hit.
    void OnBulletDestroy();

protected:
    /// The three time scales.
    AS_ActionPreset(float follow, float detected, float hit)
        : m_followSlowMotion(follow), m_detectedSlowMotion(detected), m_hitSlowMotion(hit) {}

    virtual void OnShoot(AS_ActionCamera& camera, GameObject& bullet) const;
    virtual void OnFirstDetected(AS_ActionCamera& camera, const Sighting& sighting) const;
    virtual void OnTargetDetected(AS_ActionCamera& camera, const Sighting& sighting) const = 0;
    virtual void OnTargetHit(AS_ActionCamera& camera, const Sighting& sighting) const;

    float m_followSlowMotion;
    float m_detectedSlowMotion;
    float m_hitSlowMotion;

private:
    void NoteDetection(const Sighting& sighting);

    Ref<AS_ActionCamera> m_actionCamera;
};

/// Flies with the bullet all the way, then turns to the target.
class AP_BulletFollowPreset final : public AS_ActionPreset {
public:
    AP_BulletFollowPreset() : AS_ActionPreset(0.5f, 0.5f, 0.5f) {}

private:
    void OnShoot(AS_ActionCamera& camera, GameObject& bullet) const override;
    void OnFirstDetected(AS_ActionCamera& camera, const Sighting& sighting) const override;
    void OnTargetDetected(AS_ActionCamera& camera, const Sighting& sighting) const override;
    void OnTargetHit(AS_ActionCamera& camera, const Sighting& sighting) const override;
};

/// Shows only the hit.
class AP_FastHit final : public AS_ActionPreset {
public:
    AP_FastHit() : AS_ActionPreset(0.5f, 1.0f, 0.2f) {}

private:
    void OnTargetDetected(AS_ActionCamera& camera, const Sighting& sighting) const override;
};

/// Joins the bullet for its last metres.
class AP_HitSlowPreset final : public AS_ActionPreset {
public:
    AP_HitSlowPreset() : AS_ActionPreset(0.5f, 0.08f, 0.1f) {}

private:
    void OnTargetDetected(AS_ActionCamera& camera, const Sighting& sighting) const override;
};

/// Watches the bullet arrive from behind the target.
class AP_SlowHitPreset final : public AS_ActionPreset {
public:
    AP_SlowHitPreset() : AS_ActionPreset(0.1f, 0.08f, 0.1f) {}

private:
    void OnTargetDetected(AS_ActionCamera& camera, const Sighting& sighting) const override;
};

}

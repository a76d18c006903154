#pragma once

#include "engine/animation/Animator.h"
#include "game/Common.h"
#include "game/player/motion/IPlayerMotor.h"

#include <memory>
#include <vector>

namespace Engine {
class AIRig;
class BoxCollider;
class CharacterMover;
}

namespace Velmorian {

class DisolveBodyEffect;
class HorseLandMotor;
class HorseSwimmingMotor;
class HorseSwimmingStarter;
class PlayerController;
class WaterVolume;
struct HorseSwimmingSaveData;

/// Exploration is being ridden on land.
enum class HorseState { None, Idle, Exploration, FollowPlayer, Mounting, Dismounting, Swimming };

enum class HorseMountingDirection { Left, Right };

/// The horse: stands, comes to the hero, carries them at three gaits, swims, and leaves when left alone.
/// The HorseManager places it; the rider's PlayerMotionController changes its state around mounting.
class HorseController final : public Component, public IRootMotionHandler {
public:
    static void Describe(Type<HorseController>& type);

    enum class MovementState { Walking, Trotting, Galloping };

    Event<> SwimStarted;
    Event<> SwimEnded;
    Event<HorseController&> Despawned;
    Event<HorseController&> Destroyed;

    HorseState State() const { return m_state; }
    /// Refused while the horse is dissolving.
    void ChangeState(HorseState state);
    /// Whether it is in the world.
    bool IsActive() const;
    bool IsDespawning() const { return m_isDespawning; }
    bool IsSwimming() const { return m_state == HorseState::Swimming; }
    bool IsGalloping() const { return m_movementState == MovementState::Galloping; }
    bool IsCarryingPlayer() const;
    bool IsMovingForward() const;
    bool IsJumping() const;
    bool CanGallop() const { return m_canGallop; }
    void SetGallopEnabled(bool enabled) { m_canGallop = enabled; }
    float GetDistanceToPlayer() const;

    /// The object that is moved, saved, shown and hidden.
    GameObject& RootTransform() const;
    Animator& GetAnimator() const;
    AIRig& Rig() const;
    HorseSwimmingStarter& SwimmingStarter() const;
    BoxCollider& StaticCollider() const;
    LayerMask SpawnCollisionMask() const { return m_spawnCollisionMask; }
    int MaxSpawnTryCount() const { return m_maxSpawnTryCount; }

    GameObject& TargetLookAt() const;
    /// The saddle.
    GameObject& RiderLink() const;
    /// Where the rider stands to mount from the present side.
    GameObject& MountSpot() const;
    HorseMountingDirection MountingDirection() const { return m_mountingDirection; }
    void SetMountingDirection(HorseMountingDirection side) { m_mountingDirection = side; }
    void EnableMountTriggers();
    void DisableMountTriggers();

    /// Appears facing the hero, and walks over.
    void OnSpawn(const Vec3& position);
    void OnSpawn(const Vec3& position, const Quat& rotation, bool followPlayer);
    /// Walks over if it is standing beyond its follow distance.
    void OnFollowPlayer();
    void OnDespawn(bool dissolve);
    void OnDestroySelf();

    /// Metres of the hooves below the surface.
    float StartSwimDepth() const { return m_startSwimDepth; }
    float StopSwimDepth() const { return m_stopSwimDepth; }
    float StopGallopDepth() const { return m_stopGallopDepth; }
    void OnDeepWaterEnter(WaterVolume& volume);
    void OnDeepWaterExit();
    /// None unless swimming in a volume that has a persistent id.
    std::shared_ptr<HorseSwimmingSaveData> GetSwimmingSaveData() const;
    void OnRestoreSwimState(const HorseSwimmingSaveData& record);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnAnimatorMove() override;
    void OnDestroy() override;

    bool IsStanding() const;
    bool ShouldGoAway() const;
    /// Whether the camera orbits freely rather than staying behind the horse.
    bool ManualCameraControl() const;
    /// Whether the rider steers by looking rather than by the sideways axis.
    bool FollowsCamera() const;
    void UpdateStanding();
    void UpdateRiding();
    void UpdateSwimming();
    void UpdateFollowing();
    void Steer(float gaitFactor);
    void ChangeGait();
    void SteerCamera();
    void SetMotor(IHorseMotor* motor);
    void SetStateTrigger(Name trigger);
    void TellPlayerPosition();
    /// Picks the side of the hero that the horse is on, as the camera sees them, to come to.
    void ChooseMeetingSide();
    Routine DissolveAsync();
    void Hide();

    void OnReachedPlayerPosition();
    void OnStartSwimming();
    void OnStopSwimming();
    void OnJump();
    void OnHorseStopped() { m_movementState = MovementState::Walking; }

    Ref<CharacterMover> m_characterController;
    Ref<AIRig> m_aiRig;
    Ref<BoxCollider> m_staticCollider;
    Ref<GameObject> m_targetLookAt;
    Ref<DisolveBodyEffect> m_dissolveEffect;
    float m_startSwimDepth = 0.0f;
    float m_stopSwimDepth = 0.0f;
    float m_stopGallopDepth = 0.0f;
    float m_turnSpeed = 0.0f;
    float m_goAwayDelay = 0.0f;
    float m_goAwayDistance = 0.0f;
    float m_followDistance = 0.0f;
    float m_inputSmoothing = 3.0f;
    float m_rootMotionScaleFactor = 1.0f;
    float m_manualCameraControlTimeout = 0.25f;
    int m_maxSpawnTryCount = 30;
    LayerMask m_spawnCollisionMask;
    Ref<GameObject> m_raiderLink;
    std::vector<Ref<GameObject>> m_mountSpots;
    std::vector<Ref<GameObject>> m_mountTriggers;

    Ref<PlayerController> m_playerController;
    Ref<Animator> m_animator;
    Ref<HorseLandMotor> m_landMotor;
    Ref<HorseSwimmingMotor> m_swimMotor;
    IHorseMotor* m_activeMotor = nullptr;  // one of the two, which share this object
    Ref<HorseSwimmingStarter> m_swimmingStarter;
    Ref<WaterVolume> m_waterVolume;

    HorseState m_state = HorseState::Idle;
    MovementState m_movementState = MovementState::Walking;
    HorseMountingDirection m_mountingDirection = HorseMountingDirection::Left;
    float m_idleStartTime = 0.0f;
    float m_meetingSide = 1.0f;  ///< Right of the hero, as the camera sees them, or left (-1).
    float m_lastMouseX = 0.0f;
    float m_lastMouseMotionTime = 0.0f;
    bool m_canGallop = true;
    bool m_isDespawning = false;
};

}

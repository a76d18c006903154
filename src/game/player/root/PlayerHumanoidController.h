/*
 * Declares a concrete player root that other systems mostly reach through PlayerController, as the
 * touch buttons do when they ask IsRiding or IsSwimming. Control, combat and stance are plain
 * flags answered inline, and the remaining queries and notifications are defined out of line. The
 * types it works with are only forward declared and held through Ref, so code that uses them needs
 * their own headers.
 */
#pragma once

#include "game/player/root/PlayerController.h"

namespace Velmorian {

class BowIK;
class PlayerAimController;
class PlayerBreathController;
class PooledProjectile;
struct AttackHitInfo;

/// The hero's root: reads the keys that concern all classes, watches the water, holds and fires projectiles, and
/// hands the rest to the current class's PlayerMotionController.
class PlayerHumanoidController final : public PlayerController {
public:
    static void Describe(Type<PlayerHumanoidController>& type);

    WaterVolume* GetWaterVolume() const override;
    bool IsControllable() const override { return m_isControllable; }
    void SetControllable(bool controllable) override;
    bool IsInCombatStance() const override { return m_isInCombatStance; }
    // Stores the stance alone and leaves m_isInCombat as it was, so the two flags can differ.
    void SetInCombatStance(bool inStance) override { m_isInCombatStance = inStance; }
    bool IsInCombat() const override { return m_isInCombat; }
    bool IsAutoAiming() const override;
    bool IsRiding() const override;
    bool IsSwimming() const override;
    // Swimming is the one thing that refuses a mount here; combat, stance and already being in the
    // saddle are not considered.
    bool CanRideHorse() const override { return !IsSwimming(); }
    bool HasArrowInHand() const override;
    bool IsProjectileVisible() const override;
    bool CanGameBeSaved() const override;
    void SetGravityEnabled(bool enabled) override;

    void OnPlayerEnterCombat();
    void OnPlayerExitCombat() override;

    void OnWaterVolumeEnter(WaterVolume& volume) override;
    void OnWaterVolumeExit(WaterVolume& volume) override;
    void OnBeginTouchPlatformMountAnchor(PlatformMountAnchor& anchor) override;
    void OnEndTouchPlatformMountAnchor(PlatformMountAnchor& anchor) override;
    void OnAcknowledgeJumpDive() override;
    std::shared_ptr<PlayerSwimmingSaveData> GetSwimmingSaveData() const override;
    void OnRestoreSwimState(const PlayerSwimmingSaveData& record) override;

    void MountHorse(HorseController& horse) override;
    void OnForceMountHorse(HorseController& horse) override;

    void OnInstantiateProjectile() override;
    void OnFireProjectile() override;
    void OnCancelProjectile() override;
    void OnHideProjectile() override;
    void OnShowProjectile() override;
    void OnDrawBowStringBegin() override;
    void OnDrawBowStringEnd() override;
    void OnAttackStart(const std::string& clipID) override;
    void OnSynchroniseWithOpponentAttack(const std::string& clipID) override;

private:
    // Private here, yet still reached by virtual dispatch through the base type.
    void OnCreate() override;
    void OnUpdate() override;
    void OnPlayerDeath() override;
    void OnPlayerClassChanged() override;
    void OnClassWeaponChanged(PlayerClass& playerClass) override;
    void OnHitByAttack(const AttackHitInfo& hit);

    // Returns a reference, so callers have no null to test; a motion controller must exist
    // whenever this is called.
    PlayerMotionController& Motion() const;
    void ReadClassInput();
    void CheckWaterLevel();
    void SummonHorse();
    void QuickSave() const;
    void QuickLoad() const;
    void FindBowString();
    Routine OnFireProjectileInternal();
    PooledProjectile* Shoot(Vec3 destination);

    Ref<PlayerAimController> m_aimController;
    Ref<PlayerBreathController> m_breathController;
    Ref<PooledProjectile> m_projectileInstance;
    Ref<WaterVolume> m_waterVolume;
    Ref<BowIK> m_bowIK;
    bool m_isInCombat = false;
    bool m_isInDeepWater = false;
    bool m_isInCombatStance = false;
    // Starts false, so a newly built hero does not count as controllable until this is set.
    // Meanwhile PotionButton ignores its key, and OnScreenDPAD::ReleaseWithoutControl lets go of a
    // held pad.
    bool m_isControllable = false;
};

}

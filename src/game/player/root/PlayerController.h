#pragma once

#include "game/Common.h"
#include "game/core/classes/ClassTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CharacterMover;
class Collider;
class PerceptionEntity;
}

namespace Velmorian {

class CharacterFormation;
class FetchQuestTrackingSystem;
class GemShop;
class HorseController;
class ICompanionNPC;
class IIntractableItem;
class Inventory;
class PlatformMountAnchor;
class PlayerCharacter;
class PlayerClass;
class PlayerClassManager;
class PlayerCombatController;
class PlayerMotionController;
class SimpleRpgCamera;
class SkillManager;
class WaterVolume;
struct PlayerSwimmingSaveData;

/// The player root: what the rest of the game asks for the hero. One per game scene.
///
/// It makes the camera, the HUD and the gem shop, brings the three classes up, and gives control once the saved
/// game is restored. It must be created before the Inventory and the PlayerCombatController beside it.
class PlayerController : public Component {
public:
    static void Describe(Type<PlayerController>& type);

    /// The scene's root; none outside game scenes.
    static PlayerController* GetInstance();
    static bool Exists() { return GetInstance() != nullptr; }
    /// For code that runs only beside the hero: throws a std::logic_error when there is none.
    static PlayerController& Required();
    static GameObject* GetGameObject();

    /// A plain flag that outlives scenes; true at launch.
    static bool AllowFastTravel();
    static void SetAllowFastTravel(bool allow);

    /// A listener may answer with OnAcknowledgeJumpDive() to turn the jump into a dive.
    Event<> JumpWillBegin;
    /// Raised once, when no class is left to take over.
    Event<> Dead;
    /// Once, when the hero has been restored and first given control.
    Event<> FullyInitialized;
    Event<> HorseMounted;
    Event<> HorseDismounted;
    Event<> SwimStarted;
    Event<> SwimEnded;
    Event<> UnderwaterSwimStarted;
    Event<> UnderwaterSwimEnded;
    /// Carries the object of every arrow, bullet or spell that the hero fires.
    Event<GameObject&> ProjectileFired;

    // What the root owns. The references are valid from its creation on.
    PlayerCharacter& GetCharacter() const;
    PlayerClassManager& ClassManager() const;
    Inventory& GetInventory() const;
    SkillManager& GetSkillManager() const;
    PlayerCombatController& GetCombatController() const;
    CharacterMover& GetCharacterController() const;
    GameObject& GetCamera() const;
    SimpleRpgCamera& FollowCamera() const;
    GameObject* UI() const;
    GameObject* TargetLookAt() const;
    Collider* Hitbox() const;
    GemShop* GemItemShop() const;
    FetchQuestTrackingSystem* GetFetchQuestTrackingSystem() const;

    /// None until the first class switch, which is part of the root's creation.
    PlayerClass* CurrentClass() const { return m_currentClass; }
    /// The current class's.
    PlayerMotionController* MotionController() const;
    /// Seconds without an attack, out of combat, after which the weapon is put away.
    float SheatheWeaponDelay() const { return m_sheatheWeaponDelay; }

    bool IsDead() const { return m_isDead; }
    bool IsFullyInitialized() const { return m_isFullyInitialized; }
    /// Damage from falling or drowning: if it kills, no other class takes over.
    void TakeLethalDamage(int damage);

    virtual WaterVolume* GetWaterVolume() const = 0;
    virtual bool IsControllable() const = 0;
    virtual void SetControllable(bool controllable) = 0;
    /// Whether the weapon is drawn.
    virtual bool IsInCombatStance() const = 0;
    virtual void SetInCombatStance(bool inStance) = 0;
    /// Whether enemies are engaged.
    virtual bool IsInCombat() const = 0;
    virtual bool IsAutoAiming() const = 0;
    virtual bool IsRiding() const = 0;
    /// False during the flight of a jump dive.
    virtual bool IsSwimming() const = 0;
    virtual bool CanRideHorse() const = 0;
    virtual bool HasArrowInHand() const = 0;
    virtual bool IsProjectileVisible() const = 0;
    virtual bool CanGameBeSaved() const;
    virtual bool CanInteract() const { return !IsInCombat(); }

    void SetHUDVisibility(bool visible);
    void SetAIVisibility(bool visible);
    void SetColliderEnabled(bool enabled);
    virtual void SetGravityEnabled(bool enabled) = 0;

    /// The one thing that the interact button uses.
    IIntractableItem* InteractionTarget() const;
    /// Succeeds only while there is no target.
    bool RegisterInteractionTarget(IIntractableItem& target);
    /// Succeeds only for the present target.
    bool UnregisterInteractionTarget(IIntractableItem& target);

    /// Gives the companion its place in the formation. Fails when it has one or the party is full.
    bool RegisterCompanion(ICompanionNPC& companion);
    /// The others close ranks.
    bool UnregisterCompanion(ICompanionNPC& companion);

    bool CanSwapWeapons() const;
    void QuickSwapWeapons();
    static void MoveWeaponModelInHandSlot(PlayerClass& playerClass);
    static void MoveWeaponModelInMountSlot(PlayerClass& playerClass);
    static void MoveShieldModelInHandSlot(PlayerClass& playerClass);
    static void MoveShieldModelInMountSlot(PlayerClass& playerClass);

    void OnTakeWeaponFromMountSlot();
    void OnPutWeaponInMountSlot();
    /// `sword` is 1 for the first weapon model, 2 for the second and 3 for both.
    void OnEnableSwordCollision(int sword);
    void OnDisableSwordCollision(int sword);
    void OnEnableShieldCollision();
    void OnDisableShieldCollision();
    void OnUnderwaterEnter();
    void OnUnderwaterExit();
    virtual void OnPlayerExitCombat();

    virtual void OnWaterVolumeEnter(WaterVolume& volume) = 0;
    virtual void OnWaterVolumeExit(WaterVolume& volume) = 0;
    virtual void OnBeginTouchPlatformMountAnchor(PlatformMountAnchor& anchor) = 0;
    virtual void OnEndTouchPlatformMountAnchor(PlatformMountAnchor& anchor) = 0;
    virtual void OnAcknowledgeJumpDive() = 0;
    /// None unless swimming in a volume that has a persistent id.
    virtual std::shared_ptr<PlayerSwimmingSaveData> GetSwimmingSaveData() const = 0;
    virtual void OnRestoreSwimState(const PlayerSwimmingSaveData& record) = 0;

    virtual void MountHorse(HorseController& horse) = 0;
    /// Seats the hero at once, as when a game saved on horseback is loaded.
    virtual void OnForceMountHorse(HorseController& horse) = 0;

    virtual void OnInstantiateProjectile() = 0;
    /// The shot leaves at the end of the frame, when pose and aim are final.
    virtual void OnFireProjectile() = 0;
    virtual void OnCancelProjectile() = 0;
    virtual void OnHideProjectile() = 0;
    virtual void OnShowProjectile() = 0;
    virtual void OnDrawBowStringBegin() = 0;
    virtual void OnDrawBowStringEnd() = 0;
    virtual void OnAttackStart(const std::string& clipID) = 0;
    virtual void OnSynchroniseWithOpponentAttack(const std::string& clipID) = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnMoverHit(const MoverHit& hit) override;

    /// In the hand or on the back, as stance and weapon have it.
    void PlaceShield(PlayerClass& playerClass) const;
    virtual void OnPlayerDeath();
    virtual void OnPlayerClassChanged();
    virtual void OnClassWeaponChanged(PlayerClass& playerClass) = 0;

private:
    void FindComponents();
    Routine OnInitializeAsync();
    void OnHealthDepleted();
    void OnPlayerClassWillChange();
    void OnPlayerMeleeAttackBegin(int hand);
    void OnPlayerMeleeAttackEnd(int hand);
    void AssignFormationPlaces();

    Ref<GameObject> m_mainCameraTemplate;
    Ref<GameObject> m_uiTemplate;
    Ref<GameObject> m_gemShopTemplate;
    Ref<GameObject> m_targetLookAt;
    Ref<Collider> m_hitbox;
    PlayerClassType m_startClass = PlayerClassType::Warrior;
    float m_sheatheWeaponDelay = 10.0f;
    int m_maxCompanions = 2;
    Ref<CharacterFormation> m_partyFormation;
    Ref<PerceptionEntity> m_aiEntity;

    Ref<GameObject> m_uiInstance;
    Ref<GameObject> m_cameraInstance;
    Ref<SimpleRpgCamera> m_followCamera;
    Ref<PlayerClassManager> m_classManager;
    Ref<SkillManager> m_skillManager;
    Ref<Inventory> m_inventory;
    Ref<PlayerCharacter> m_character;
    Ref<CharacterMover> m_characterController;
    Ref<PlayerCombatController> m_combatController;
    Ref<GemShop> m_gemItemShop;
    Ref<FetchQuestTrackingSystem> m_fetchQuestTrackingSystem;
    PlayerClass* m_currentClass = nullptr;  // lives in the class manager, as long as this root
    Ref<IIntractableItem> m_interactionTarget;
    std::vector<Ref<ICompanionNPC>> m_companions;

    bool m_isDead = false;
    bool m_isFullyInitialized = false;
    bool m_isTakingLethalDamage = false;
};

}

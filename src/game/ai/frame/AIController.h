#pragma once

#include <string_view>
#include <vector>

#include "game/Common.h"
#include "game/combat/status/IStatusEffectHandler.h"

namespace Engine {
class AIRig;
class Animator;
class PerceptionEntity;
}

namespace Velmorian {

class AICombatModule;
class AnimationSyncLookup;
class Character;
struct AttackHitInfo;
struct EquipableItem;
struct WeaponSocket;

/// The root component of a humanoid non-player fighter. It takes the messages of the tree, of animation events and of
/// other characters, handles the equipment and the reactions of the body, and passes the rest to the agent's combat
/// module. Without such a module that part is skipped.
class AIController : public Component, public IStatusEffectHandler {
public:
    static void Describe(Type<AIController>& type);

    AIRig* AI() const { return m_aiRig; }
    /// None until an avatar that is built at run time exists.
    Animator* GetAnimator() const { return m_animator; }
    Character* GetCharacter() const { return m_character; }

    virtual const EquipableItem* Weapon() const = 0;
    // A projectile that is held in hand, for the kinds that have one.
    virtual bool IsProjectileVisible() const { return false; }
    virtual void OnCancelProjectile() {}
    virtual void OnHideProjectile() {}
    virtual void OnShowProjectile() {}

    void OnValidateOpponents();
    virtual void OnDead();
    void OnAssistanceRequested(GameObject* opponent);
    void OnTakeWeaponFromMountSlot() { ChangeStance(true); }
    void OnPutWeaponInMountSlot() { ChangeStance(false); }
    /// An opponent has begun the attack of that clip; prepares the reaction that fits it.
    virtual void OnSynchroniseWithOpponentAttack(std::string_view clipID);
    void OnHitByAttack(const AttackHitInfo& hit);

    bool OnStunBegin(Character* attacker) override;
    void OnStunEnd() override;
    bool OnSlowDownBegin(Character* attacker, int percentage) override;
    void OnSlowDownEnd() override;
    bool OnKnockDownBegin(Character* attacker, Vec3 awayFrom) override;
    void OnKnockDownEnd() override;

    // Both give a template, or log why there is none.
    GameObject* LoadItemModel(const EquipableItem& item) const;
    GameObject* LoadItemProjectilePrefab(const EquipableItem& item) const;
    GameObject* FindWeaponSocket(std::string_view name) const;

protected:
    void OnCreate() override;

    /// Once the animator and the sockets are known.
    virtual void OnLoadEquipment() = 0;
    /// Moves the models to the hands, or to their holsters.
    virtual void PlaceEquipment(bool inHand) = 0;

    AICombatModule* CombatModule() const;
    /// The model that the character came with, or else a new one of the item's; none when that fails to load.
    GameObject* ProvideModel(const EquipableItem& item, GameObject* cachedModel);
    /// Does nothing without the item, the model or the socket.
    void PlaceModel(const EquipableItem* item, GameObject* model, bool inHand) const;

private:
    void HandleCharacterCreated();
    void FindAnimator();
    void FinishAssembly();
    void ChangeStance(bool inHand);
    /// -1 for none.
    int ChooseHitReaction(const AttackHitInfo& hit) const;
    void SetAnimatorFlag(Name parameter, bool value) const;

    std::vector<Ref<GameObject>> m_weaponSockets;
    /// From the clip of an opponent's attack to this fighter's reaction when it lands.
    Ref<AnimationSyncLookup> m_attackToHitLookup;

    Ref<Character> m_character;
    Ref<AIRig> m_aiRig;
    Ref<PerceptionEntity> m_entity;
    Ref<Animator> m_animator;
    /// The reaction that the last announced attack calls for, or -1. The very first stagger is frontal.
    int m_syncedHitID = 0;
};

}

#pragma once

#include "game/core/classes/PlayerClass.h"

namespace Engine {
class ParticleSystem;
}

namespace Velmorian {

class AsyncTask;
class PlayerCharacter;
class PlayerController;

/// Owns the hero's three classes and decides which one is current.
///
/// A switch is refused, without a word, to the current class or a dead one, and while casting, riding or swimming.
/// Around one, the player object gets the messages "OnPlayerClassWillChange" and "OnPlayerClassChanged".
class PlayerClassManager final : public Component {
public:
    static void Describe(Type<PlayerClassManager>& type);

    /// Carries the new class.
    Event<PlayerClass&> ClassChanged;

    /// None until the first switch.
    PlayerClass* CurrentClass() const { return m_currentClass; }
    PlayerClass& Warrior() const { return m_warrior; }
    PlayerClass& Ranger() const { return m_ranger; }
    PlayerClass& Mage() const { return m_mage; }
    PlayerClass& GetPlayerClass(PlayerClassType type) const;

    template <class Action>
    void ForEachClass(Action action) const {
        for (const PlayerClassType type : PLAYER_CLASS_TYPES) action(GetPlayerClass(type));
    }

    /// The classes and their models exist on return; the task ends when the figures are built.
    std::shared_ptr<AsyncTask> InitializeClasses();
    /// Gives every class so many empty skill slots.
    void InitializeSkills(int slotCount);
    bool IsAnyAvatarDirty() const;

    /// With `requireIdleState`, the player must stand still on the ground.
    bool ChangeClassInternal(PlayerClass& target, bool requireIdleState, bool playEffectAndSound);
    bool ChangeClass(PlayerClass& target) { return ChangeClassInternal(target, true, true); }
    bool ChangeClass(PlayerClassType type) { return ChangeClass(GetPlayerClass(type)); }
    bool CycleClass() { return ChangeToNext(true); }
    /// For when the current class has died; the player need not be idle.
    bool ChangeToNextLivingClass() { return ChangeToNext(false); }
    void ReviveDeadClasses();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void HandleLeveledUp();
    Routine InitializeClassesAsync(std::shared_ptr<AsyncTask> task);

    bool CanChangeTo(const PlayerClass& target, bool requireIdleState) const;
    bool IsIdle() const;
    PlayerClass* FindNextLivingClass() const;
    bool ChangeToNext(bool requireIdleState);
    void MakeCurrent(PlayerClass& target, bool playEffectAndSound);

    // Like the targets of pointers, the classes are not part of the manager's own constness.
    mutable PlayerClass m_warrior;
    mutable PlayerClass m_ranger;
    mutable PlayerClass m_mage;
    Name m_changeClassSoundGroup;
    Ref<ParticleSystem> m_changeClassEffect;

    Ref<PlayerController> m_playerController;
    Ref<PlayerCharacter> m_playerCharacter;
    PlayerClass* m_currentClass = nullptr;
};

}

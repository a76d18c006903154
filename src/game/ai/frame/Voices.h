#pragma once

#include "game/Common.h"

namespace Velmorian {

class LipSyncBridge;

/// Plays a non-player character's sound groups when its animation events ask for them. An empty group is silent.
class CharacterVoice : public Component {
public:
    static void Describe(Type<CharacterVoice>& type);

protected:
    void Play(Name group) const;

private:
    void OnPlayHitSound() const { Play(m_hitGroup); }
    void OnPlayDieSound() const { Play(m_dieGroup); }

    Name m_hitGroup;
    Name m_dieGroup;
};

/// Of a humanoid fighter.
class AIAudioController final : public CharacterVoice {
public:
    static void Describe(Type<AIAudioController>& type);

private:
    void OnPutWeaponInMountSlot() const { Play(m_sheatheGroup); }
    void OnTakeWeaponFromMountSlot() const { Play(m_unsheatheGroup); }
    void OnTauntOpponent() const;

    /// Moves the jaw with the taunt; optional.
    Ref<LipSyncBridge> m_lipSyncBridge;
    Name m_sheatheGroup;
    Name m_unsheatheGroup;
    Name m_tauntGroup;
};

/// Left from the days when archers had a voice of their own; the AIAudioController serves them now.
class AIAudioControllerRanged final : public Component {
public:
    static void Describe(Type<AIAudioControllerRanged>& type);

private:
    void OnCreate() override;

    Ref<LipSyncBridge> m_lipSyncBridge;
    Name m_sheatheGroup;
    Name m_unsheatheGroup;
    Name m_tauntGroup;
};

/// Of a townsperson, who makes no sound but when it dies.
class AIAudioControllerPassive final : public Component {
public:
    static void Describe(Type<AIAudioControllerPassive>& type);

private:
    void OnPlayDieSound() const;

    Name m_dieGroup;
};

class CreatureAudioController final : public CharacterVoice {
public:
    static void Describe(Type<CreatureAudioController>& type);

private:
    void OnPlayAttackSound() const { Play(m_attackGroup); }

    Name m_attackGroup;
};

}

/*
 * Declares a component whose small handlers mostly answer one message each with a group held in a
 * field, so the choice of sounds is data. Gendered events share a template and a map, and three
 * flags carry the water and swim state from one call to the next.
 */
#pragma once

#include "game/Common.h"

#include <cstddef>
#include <map>

namespace Velmorian {

class PlayerController;

/// The hero's voice, gear, skills and swimming, played on the messages of the clips and the player root.
class PlayerAudioController final : public Component {
public:
    static void Describe(Type<PlayerAudioController>& type);

    struct GenderedGroup {
        static void Describe(Type<GenderedGroup>& type);

        Name male;
        Name female;
    };

    // Public, so other code can play the hit sound directly; it uses the same map entry as the
    // clip event.
    void OnPlayHitSound() { PlayGendered("OnPlayHitSound"); }

private:
    void OnUpdate() override;

    // Index is a position in GENDERED_SOUND_EVENTS.
    template <std::size_t Index>
    void OnGenderedSound();
    void PlayGendered(Name event) const;
    void Play(Name group) const;
    PlayerController& Player() const;

    void OnPlayLandingSound();
    void OnPutWeaponInMountSlot() { Play(m_sheatheGroup); }
    void OnTakeWeaponFromMountSlot() { Play(m_unsheatheGroup); }
    void OnPlayerClimbOutOfWater() { Play(m_waterExitGroup); }
    void OnPlayerUnderwaterEnter() { Play(m_underWaterEnterGroup); }
    void OnPlayerUnderwaterExit() { Play(m_underWaterExitGroup); }
    void OnHorseSummoned();
    void OnCharacterEnterWater() { m_isInWater = true; }
    void OnCharacterExitWater() { m_isInWater = false; }
    void OnPlayerSwimStart();
    void OnPlayerSwimEnd();
    void StopSwimLoops() const;

    std::map<Name, GenderedGroup> m_genderedGroups;  // by the event that plays them
    Name m_landingGroup;
    Name m_sheatheGroup;
    Name m_unsheatheGroup;
    Name m_waterExitGroup;
    Name m_underWaterEnterGroup;
    Name m_underWaterExitGroup;
    Name m_waterSwimGroup;
    Name m_underWaterSwimGroup;

    // Mutes the landing sound and nothing else; the swim loops go by the two flags below.
    bool m_isInWater = false;
    bool m_isSwimming = false;
    bool m_isUnderWater = false;
};

}

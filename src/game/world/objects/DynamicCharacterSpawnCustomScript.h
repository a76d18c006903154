#pragma once

#include "game/world/objects/DynamicCharacterSpawn.h"

namespace Engine {
class CreatureAI;
}

namespace Velmorian {

/// A spawner for beasts that run their own minds: each one it makes stands for two seconds with its agent off, to
/// settle where it was put, before its mind starts afresh there. Leaving the area calls off the starts still pending.
/// A beast comes back with the health of its kind, and one that had not come yet when the player left counts as dead
/// and comes back only as its respawn mode allows.
class DynamicCharacterSpawnCustomScript final : public DynamicCharacterSpawn {
public:
    static constexpr float AWAKENING_DELAY = 2.0f;

    static void Describe(Type<DynamicCharacterSpawnCustomScript>& type);

private:
    void OnCharacterSpawned(Character& character) override;
    bool KeepsWounds() const override { return false; }
    Routine EnableCreatureAI(Ref<CreatureAI> creature);
};

}

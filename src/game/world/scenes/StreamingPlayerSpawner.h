#pragma once

#include "game/Common.h"

namespace Velmorian {

/// What loaders and saves know of the spawner of a streamed world, which keeps the player waiting until the tiles
/// around have loaded. A scene is streamed exactly while one Exists().
class StreamingPlayerSpawner : public Component, public Singleton<StreamingPlayerSpawner> {
public:
    /// The tiles have loaded and the player has control.
    Event<> Spawned;

protected:
    void OnCreate() override { ClaimInstance(); }
};

}

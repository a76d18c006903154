#pragma once

#include "engine/Services.h"
#include "engine/object/Runtime.h"
#include "engine/platform/Folders.h"
#include "game/Game.h"

#include <cstddef>
#include <cstdint>

/// What a reader of the game's files needs of the engine: its registry of classes, with no window and no scene.
/// Made once, before the first input.
namespace Velmorian::Fuzz {

struct Host {
    Host() {
        Engine::InstallServices(runtime);
        RegisterGame();
    }

    Engine::TemporaryFolder dataFolder;
    Engine::Runtime runtime{{Engine::ProjectFolder() + "/content", dataFolder.Path()}};
};

inline void Start() {
    static Host host;
}

}

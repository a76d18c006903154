#pragma once

namespace Velmorian {

/// Why state is being collected.
enum class SavePass {
    Passive = 1,  ///< the player leaves a scene, which hands its state to the session
    Active = 2,   ///< a real save, which adds what only matters when the game resumes from a file
};

}

#pragma once

#include "game/core/persistence/SavePass.h"

namespace Velmorian {

class SaveState;

/// Writes its share of the game into a SaveState and takes it back. It registers with the SaveSystem when it is
/// created and must unregister when it is destroyed.
class ISaveDataCollector {
public:
    virtual ~ISaveDataCollector() = default;

    virtual void Collect(SaveState& saveState, SavePass savePass) = 0;
    virtual void Restore(SaveState& saveState) = 0;
};

}

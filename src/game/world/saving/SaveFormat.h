#pragma once

#include "engine/storage/Bytes.h"

namespace Velmorian {

class DataStorage;
class SaveState;

/// The bytes of save and settings files: one MS-NRBF graph each. Both directions throw Engine::NrbfError, and
/// reading is safe on any input.
class SaveFormat {
public:
    static Engine::Bytes Write(SaveState& saveState);
    static Engine::Bytes Write(DataStorage& settings);
    static SaveState ReadSaveState(Engine::ByteView bytes);
    static DataStorage ReadSettings(Engine::ByteView bytes);
};

}

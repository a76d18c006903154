// What the reader of save files takes from any bytes must be a session that can be written and read again.
#include "FuzzHost.h"

#include "engine/storage/Nrbf.h"
#include "game/world/saving/SaveFormat.h"
#include "game/world/saving/SaveState.h"

#include <cstdlib>

using namespace Velmorian;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SaveState state;
    try {
        state = SaveFormat::ReadSaveState({data, size});
    } catch (const Engine::NrbfError&) {
        return 0;
    }
    try {
        SaveFormat::ReadSaveState(SaveFormat::Write(state));
    } catch (const Engine::NrbfError&) {
        std::abort();  // the game would write a save that it cannot read back
    }
    return 0;
}

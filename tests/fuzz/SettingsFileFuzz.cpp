// What the reader of the settings file takes from any bytes must be settings that can be written and read again.
#include "FuzzHost.h"

#include "engine/storage/Nrbf.h"
#include "game/world/saving/DataStorage.h"
#include "game/world/saving/SaveFormat.h"

#include <cstdlib>

using namespace Velmorian;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DataStorage settings;
    try {
        settings = SaveFormat::ReadSettings({data, size});
    } catch (const Engine::NrbfError&) {
        return 0;
    }
    try {
        SaveFormat::ReadSettings(SaveFormat::Write(settings));
    } catch (const Engine::NrbfError&) {
        std::abort();
    }
    return 0;
}

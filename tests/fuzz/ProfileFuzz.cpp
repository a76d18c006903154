// A profile description read from any text keeps its title and id when it is written and read again.
#include "FuzzHost.h"

#include "engine/storage/DataFolders.h"
#include "engine/storage/Files.h"
#include "game/world/saving/CharacterProfile.h"
#include "game/world/saving/DataSerializer.h"

#include <cstdlib>
#include <string_view>

using namespace Velmorian;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto profile = DataSerializer::ReadCharacterProfile(text, "Saves/profile");
    // Text that is refused is a valid outcome; only a profile that was accepted has to survive the
    // round trip.
    if (!profile) return 0;
    const std::string folder = Engine::PersistentDataFolder() + "/Saves/fuzzed";
    // The copy is saved under a folder of its own, not the one passed to the first read. Its
    // timestamp is carried along but not compared afterwards.
    const CharacterProfile copy(profile->Title(), profile->UniqueID(), folder, profile->Timestamp());
    if (!DataSerializer::Save(copy)) std::abort();
    const auto again = DataSerializer::ReadCharacterProfile(
        Engine::AsText(Engine::ReadFile(folder + "/CharacterProfile.xml")), folder);
    // An abort is how the fuzzer learns of a failure, so a lost title or id must end here, not in
    // a return value.
    if (!again || again->Title() != profile->Title() || again->UniqueID() != profile->UniqueID()) std::abort();
    return 0;
}

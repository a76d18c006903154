/*
 * Derives each folder from the Runtime's options or from HOME and passes it through Normalized for
 * one absolute form.
 */
#include "engine/storage/DataFolders.h"

#include "engine/object/Runtime.h"

#include <cstdlib>
#include <filesystem>

namespace Engine {
namespace {

std::string Normalized(const std::filesystem::path& folder) {
    // The slash added first is what parent_path() removes; without it the last folder would go.
    return (std::filesystem::absolute(folder) / "").lexically_normal().parent_path().generic_string();
}

}

std::string PersistentDataFolder() {
    return Normalized(Runtime::Options().dataFolder);
}

std::string GameFolder() {
    return Normalized(Runtime::Options().contentFolder + "/..");
}

std::string DocumentsFolder() {
    const char* home = std::getenv("HOME");
    return home ? Normalized(std::string(home) + "/Documents") : PersistentDataFolder();
}

}

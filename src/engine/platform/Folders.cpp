/*
 * Locates the content and save folders, reads whole files and manages temporary folders. Paths
 * from SDL pass through TakePath, which frees SDL's copy.
 */
#include "engine/platform/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL.h>

namespace Engine {

namespace fs = std::filesystem;

namespace {

std::string TakePath(char* path) {
    if (!path) throw std::runtime_error(SDL_GetError());
    // SDL ends these paths with a separator, and parent_path strips just that: "/opt/game/"
    // becomes "/opt/game".
    std::string result = fs::path(path).parent_path();
    SDL_free(path);
    return result;
}

}

std::string ProjectFolder() {
    const std::string start = TakePath(SDL_GetBasePath());
    // The root has no relative path, so the climb ends there without testing the root itself.
    for (fs::path folder = start; folder.has_relative_path(); folder = folder.parent_path())
        if (fs::is_directory(folder / "content")) return folder;
    throw std::runtime_error("There is no content folder at or above " + start);
}

std::string ReadProjectFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::string UserFolder(const char* gameName) {
    return TakePath(SDL_GetPrefPath(nullptr, gameName));
}

TemporaryFolder::TemporaryFolder() : m_path(fs::temp_directory_path() / "game-XXXXXX") {
    // mkdtemp overwrites the X's in place, so m_path then holds the real name.
    if (!mkdtemp(m_path.data())) throw std::runtime_error("Cannot create " + m_path);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failure without a filesystem exception, which must not
    // leave a destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

}

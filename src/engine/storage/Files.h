#pragma once

#include "engine/storage/Bytes.h"

#include <string>
#include <vector>

/// The player's files. Paths are separated by "/". Every failure throws std::system_error, which names the path.
namespace Engine {

/// Larger files are neither read nor written, so that a stray one in the data folder cannot exhaust memory: parsed, a
/// file may take some twenty times its size.
inline constexpr std::size_t MAX_FILE_BYTES = 8 << 20;

bool FileExists(const std::string& path);
Bytes ReadFile(const std::string& path);

/// All or nothing: the bytes go to a file beside `path`, are flushed to the disk, and only then take its
/// place. Whatever goes wrong, and whenever the process dies, an earlier file stays whole.
void WriteFile(const std::string& path, ByteView bytes);

/// Creates the folder with its parents, unless it exists.
void CreateFolder(const std::string& path);
/// Removing what does not exist succeeds.
void RemoveFile(const std::string& path);
/// Removes the folder with everything in it. Links are removed, not followed.
void RemoveFolder(const std::string& path);

/// The paths of the files directly in `folder` that end in `extension` (".sav"), sorted. Empty for a missing folder.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension);
/// The paths of the folders directly in `folder`, sorted. Empty for a missing folder.
std::vector<std::string> ListFolders(const std::string& folder);

/// `path` with its extension replaced by `extension` ("png").
std::string ChangeExtension(const std::string& path, std::string_view extension);

}

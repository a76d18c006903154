#pragma once

#include <string>

/// The places where a game may keep the player's files. None ends in "/", and none need exist yet.
namespace Engine {

/// The Runtime's data folder.
std::string PersistentDataFolder();
/// The folder that holds the game's content folder.
std::string GameFolder();
std::string DocumentsFolder();

}

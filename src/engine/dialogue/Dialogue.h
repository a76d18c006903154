#pragma once

#include "engine/object/Event.h"

#include <string>
#include <string_view>

/// What conversations know about the game being played. It outlives scenes and travels in saves.
namespace Engine::Dialogue {

/// False until it is set.
bool ActorField(std::string_view actor, std::string_view field);
void SetActorField(std::string_view actor, std::string_view field, bool value);

/// The whole state as one text.
std::string SaveData();
/// Replaces the whole state. A text that SaveData did not write resets it.
void ApplySaveData(std::string_view saveData);
void ResetToDefaults();

/// Raised by the game before it leaves a scene.
Event<>& LevelWillUnload();

}

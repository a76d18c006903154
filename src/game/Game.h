#pragma once

#include <string_view>

namespace Velmorian {

inline constexpr std::string_view FIRST_SCENE = "Intro";

// Each makes its subsystem's classes known to content, and resets what the subsystem keeps outside of objects.
void RegisterCore();
void RegisterPlayer();
void RegisterCombat();
void RegisterAI();
void RegisterWorld();
void RegisterUI();
void RegisterMenus();
void RegisterDevtools();

/// Registers the whole game and chooses the input configuration. The services come first; no scene is loaded.
void RegisterGame();

}

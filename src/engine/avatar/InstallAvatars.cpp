/*
 * Registers the avatar classes, installs the avatar system and lets it finish due builds in the
 * Routines phase.
 */
#include "engine/Services.h"
#include "engine/avatar/AvatarSystem.h"
#include "engine/render/Material.h"

namespace Engine {

void InstallAvatars(Runtime& runtime) {
    RegisterClasses<AvatarRace, SlotAsset, OverlayAsset, FigureGenerator, Avatar>();
    AvatarSystem& system = runtime.Install<AvatarSystem>();
    runtime.On(Phase::Routines, [&system] { system.FinishDueBuilds(); });
}

}

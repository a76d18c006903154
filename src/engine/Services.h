#pragma once

namespace Engine {

class Runtime;

// Each registers its service's classes, gives the runtime the service to own and hooks it into the frame.
void InstallStorage(Runtime& runtime);
void InstallDialogue(Runtime& runtime);
void InstallRender(Runtime& runtime);
void InstallPhysics(Runtime& runtime);
void InstallAnimation(Runtime& runtime);
void InstallAvatars(Runtime& runtime);
void InstallEffects(Runtime& runtime);
void InstallAudio(Runtime& runtime);
void InstallUI(Runtime& runtime);
void InstallAI(Runtime& runtime);
void InstallGamesService(Runtime& runtime);

/// All of the above.
void InstallServices(Runtime& runtime);

}

/*
 * Passes one runtime to the install functions one after the other, in the order of the list,
 * storage first.
 */
#include "engine/Services.h"

#include <initializer_list>

namespace Engine {

void InstallServices(Runtime& runtime) {
    for (const auto install :
         {InstallStorage, InstallRender, InstallPhysics, InstallAnimation, InstallAvatars, InstallEffects, InstallAudio,
          InstallUI, InstallAI, InstallDialogue, InstallGamesService})
        install(runtime);
}

}

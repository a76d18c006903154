/*
 * Runs the subsystem registrations in a fixed order, core first, then selects the input
 * configuration by the runtime's touch option.
 */
#include "game/Game.h"

#include "engine/input/Input.h"
#include "engine/object/Runtime.h"
#include "game/Common.h"

namespace Velmorian {

void RegisterGame() {
    RegisterCore();
    RegisterPlayer();
    RegisterCombat();
    RegisterAI();
    RegisterWorld();
    RegisterUI();
    RegisterMenus();
    RegisterDevtools();
    Input::SetConfiguration(Runtime::Options().touch ? Name("Mobile") : Name("KeyboardAndMouse"));
}

}

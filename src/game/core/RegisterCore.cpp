#include "game/Game.h"
#include "game/core/time/TaskManager.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

void RegisterCore() {
    RegisterClasses<TimeManager, TaskManager>();
}

}

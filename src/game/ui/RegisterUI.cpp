#include "game/Game.h"

namespace Velmorian {

void RegisterUI() {}

}

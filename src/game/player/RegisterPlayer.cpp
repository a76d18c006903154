#include "game/Game.h"

namespace Velmorian {

void RegisterPlayer() {}

}

#include "game/Game.h"

namespace Velmorian {

void RegisterWorld() {}

}

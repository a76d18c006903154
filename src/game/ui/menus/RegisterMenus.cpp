#include "game/Game.h"

namespace Velmorian {

void RegisterMenus() {}

}

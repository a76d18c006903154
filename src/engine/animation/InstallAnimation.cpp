#include "engine/Services.h"

namespace Engine {

void InstallAnimation(Runtime&) {}

}

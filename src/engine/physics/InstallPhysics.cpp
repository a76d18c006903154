#include "engine/Services.h"

namespace Engine {

void InstallPhysics(Runtime&) {}

}

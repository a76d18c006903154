#include "engine/Services.h"

namespace Engine {

void InstallRender(Runtime&) {}

}

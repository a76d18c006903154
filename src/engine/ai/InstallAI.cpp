#include "engine/Services.h"

namespace Engine {

void InstallAI(Runtime&) {}

}

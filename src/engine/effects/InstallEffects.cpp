#include "engine/Services.h"

namespace Engine {

void InstallEffects(Runtime&) {}

}

#include "engine/Services.h"

namespace Engine {

void InstallAudio(Runtime&) {}

}

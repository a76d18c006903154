#include "engine/Services.h"

namespace Engine {

void InstallAvatars(Runtime&) {}

}

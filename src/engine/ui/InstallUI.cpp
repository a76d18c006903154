#include "engine/Services.h"

namespace Engine {

void InstallUI(Runtime&) {}

}

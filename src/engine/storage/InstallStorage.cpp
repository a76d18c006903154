/*
 * Supplies an InstallStorage that does nothing with the Runtime it gets.
 */
#include "engine/Services.h"

namespace Engine {

void InstallStorage(Runtime&) {}

}

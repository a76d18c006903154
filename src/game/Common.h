#pragma once

#include "engine/Engine.h"

namespace Velmorian {

// The game speaks the engine's vocabulary on nearly every line. A game class of the same name hides the engine's.
using namespace Engine;

}

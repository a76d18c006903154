#pragma once

#include "game/Common.h"

namespace Velmorian {

/// The shake profiles that combat asks of the main camera.
enum class Shake { SwordShake, GroundShake, StormSkillShake };

/// Does nothing without a main camera, as while the shot camera has the view.
void ShakeCamera(Shake profile);

}

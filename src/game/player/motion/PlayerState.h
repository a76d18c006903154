#pragma once

namespace Velmorian {

/// What the hero's body is doing. None is the moment between dropping the stance in deep water and the first stroke;
/// Diving is the flight from a platform.
enum class PlayerState { None, Exploration, Combat, HorseRiding, Swimming, Diving };

}

#include "game/world/scenes/WorldOffset.h"

namespace Velmorian {

Vec3 CurrentWorldMove() {
    // The plain scenes of the valley and the barrow never shift; a streamed world reports its mover's offset here.
    return Vec3(0);
}

}

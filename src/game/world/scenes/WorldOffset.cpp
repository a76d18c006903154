/*
 * Keeps one global function pointer that answers for the world's offset, zero without one.
 */
#include "game/world/scenes/WorldOffset.h"

namespace Velmorian {
namespace {

Vec3 (*g_source)() = nullptr;

}

Vec3 CurrentWorldMove() {
    return g_source ? g_source() : Vec3(0);
}

void SetWorldMoveSource(Vec3 (*source)()) {
    g_source = source;
}

}

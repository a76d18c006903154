#pragma once

namespace Velmorian {

/// The dragon's components, modules and tree nodes, and its fire, which bosses throw too.
void RegisterDragon();

}

#pragma once

#include <cstddef>

namespace Velmorian {

/// How often this thread has called operator new.
std::size_t AllocationCount();

}

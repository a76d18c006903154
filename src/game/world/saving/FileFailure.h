#pragma once

#include "game/Common.h"

namespace Velmorian {

/// Runs the operation. When it throws, logs the exception and gives false.
template <class Operation>
bool TryFileOperation(Operation operation) {
    bool succeeded = false;
    Guarded(nullptr, [&] {
        operation();
        succeeded = true;
    });
    return succeeded;
}

/// The same, followed by an error that names the path.
template <class Operation>
bool TryFileOperation(std::string_view error, std::string_view path, Operation operation) {
    if (TryFileOperation(operation)) return true;
    Log::Error("{}{}", error, path);
    return false;
}

}

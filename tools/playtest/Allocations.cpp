/*
 * Replaces the global operator new and delete with ones on malloc and free that count the calls
 * for each thread separately.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t g_allocations = 0;

}

// Stays 0 where __SANITIZE_ADDRESS__ is defined, as nothing counts then.
std::size_t Velmorian::AllocationCount() {
    return g_allocations;
}

// AddressSanitizer keeps its own operators, which check more.
#ifndef __SANITIZE_ADDRESS__

void* operator new(std::size_t size) {
    ++g_allocations;
    // malloc may answer a size of 0 with null, which would look like a failure here.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif

/*
 * Replaces the global operator new and delete with malloc and free, and tallies calls to new per
 * thread, so that CountAllocations can take the difference across a piece of work.
 */
#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int allocations = 0;

}

// clang-format off
void* operator new(size_t size, const std::nothrow_t&) noexcept { return ++allocations, std::malloc(size ? size : 1); }
void operator delete(void* memory) noexcept                     { std::free(memory); }
void operator delete(void* memory, size_t) noexcept             { std::free(memory); }
// clang-format on

void* operator new(size_t size)
{
    // Goes through the nothrow form, which does the counting, so one call counts once.
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

int qel::CountAllocations(FunctionRef<void()> work)
{
    const int before = allocations;
    work();
    return allocations - before;
}

/*
 * Replaces the global operator new and delete with malloc and free, counting each call of new on
 * the thread that makes it.
 */
#include "tests/drive/run/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t count = 0;

void* Counted(void* memory) {
    ++count;
    if (!memory) throw std::bad_alloc();
    return memory;
}

}  // namespace

std::int64_t vantoro::AllocationCount() { return count; }

// malloc may answer a size of 0 with null, which Counted would take for failure.
void* operator new(std::size_t size) { return Counted(std::malloc(size ? size : 1)); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    const auto step = static_cast<std::size_t>(alignment);
    // Rounds up to a multiple of the alignment: 100 bytes at 64 become 128.
    return Counted(std::aligned_alloc(step, (size / step + 1) * step));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++count;
    return std::malloc(size ? size : 1);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

/*
 * Replaces the global operator new and delete so that any request larger than a process-wide limit
 * throws std::bad_alloc and is counted before it reaches malloc or aligned_alloc.
 * LargeAllocationsFail swaps its limit in when constructed and puts the previous one back when
 * destroyed, so nested scopes unwind in reverse order. The nothrow forms turn the throw into
 * nullptr, and every delete form hands the pointer to free.
 */
#include "tests/support/failingalloc.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

// The maximum value means nothing is refused; the limit is shared by all threads.
std::atomic<std::size_t> limit{std::numeric_limits<std::size_t>::max()};
std::atomic<std::size_t> refusedCount{0};

void *allocate(std::size_t size)
{
    // A refusal is counted whether or not malloc could have served the request.
    if (size > limit.load(std::memory_order_relaxed)) {
        refusedCount.fetch_add(1, std::memory_order_relaxed);
        throw std::bad_alloc();
    }
    // Asking for one byte when size is 0 keeps new from returning null for a zero-sized request.
    if (void *p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

}  // namespace

namespace TestSupport {

// exchange returns the old limit to restore, e.g. an inner LargeAllocationsFail(1000) within one
// of 4096 puts 4096 back when it ends.
LargeAllocationsFail::LargeAllocationsFail(std::size_t limitBytes) : previous_(limit.exchange(limitBytes)) {}

LargeAllocationsFail::~LargeAllocationsFail() { limit.store(previous_); }

// The count is never reset, so a test compares it before and after.
std::size_t LargeAllocationsFail::refused() { return refusedCount.load(); }

}  // namespace TestSupport

// Every form of new and delete is replaced, so that memory from one form is
// never returned through another (the sanitizers check the pairs).
void *operator new(std::size_t size) { return allocate(size); }
void *operator new[](std::size_t size) { return allocate(size); }
// Refusals here are counted too, then reported as nullptr.
void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    try {
        return allocate(size);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}
void *operator new[](std::size_t size, const std::nothrow_t &tag) noexcept { return operator new(size, tag); }
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { std::free(p); }

namespace {

void *allocateAligned(std::size_t size, std::align_val_t alignment)
{
    if (size > limit.load(std::memory_order_relaxed)) {
        refusedCount.fetch_add(1, std::memory_order_relaxed);
        throw std::bad_alloc();
    }
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc needs a size that is a multiple of the alignment: size 100 at 64 gives
    // (100+63)/64*64 = 128, and size 0 gives 64.
    const std::size_t rounded = (size == 0 ? align : (size + align - 1) / align * align);
    if (void *p = std::aligned_alloc(align, rounded))
        return p;
    throw std::bad_alloc();
}

}  // namespace

void *operator new(std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
void *operator new[](std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
void *operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept
{
    try {
        return allocateAligned(size, alignment);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}
void *operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t &tag) noexcept
{
    return operator new(size, alignment, tag);
}
// Memory from aligned_alloc is released with free as well.
void operator delete(void *p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void *p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void *p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void *p, std::align_val_t, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete[](void *p, std::align_val_t, const std::nothrow_t &) noexcept { std::free(p); }

#include "tests/support/failingalloc.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

std::atomic<std::size_t> limit{std::numeric_limits<std::size_t>::max()};
std::atomic<std::size_t> refusedCount{0};

void *allocate(std::size_t size)
{
    if (size > limit.load(std::memory_order_relaxed)) {
        refusedCount.fetch_add(1, std::memory_order_relaxed);
        throw std::bad_alloc();
    }
    if (void *p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

}  // namespace

namespace TestSupport {

LargeAllocationsFail::LargeAllocationsFail(std::size_t limitBytes) : previous_(limit.exchange(limitBytes)) {}

LargeAllocationsFail::~LargeAllocationsFail() { limit.store(previous_); }

std::size_t LargeAllocationsFail::refused() { return refusedCount.load(); }

}  // namespace TestSupport

void *operator new(std::size_t size) { return allocate(size); }
void *operator new[](std::size_t size) { return allocate(size); }
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }

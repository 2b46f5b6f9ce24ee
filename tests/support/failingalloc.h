// Out of memory on demand, for tests of what a program does when memory runs
// out. A test program that links failingalloc.cpp replaces the global
// operator new (on malloc); while a LargeAllocationsFail lives, every
// allocation larger than its limit throws std::bad_alloc, as a full machine
// or a memory limit would.
#pragma once

#include <cstddef>

namespace TestSupport {

class LargeAllocationsFail {
public:
    explicit LargeAllocationsFail(std::size_t limitBytes);
    ~LargeAllocationsFail();
    LargeAllocationsFail(const LargeAllocationsFail &) = delete;
    LargeAllocationsFail &operator=(const LargeAllocationsFail &) = delete;

    // How many allocations were refused so far.
    static std::size_t refused();

private:
    std::size_t previous_;
};

}  // namespace TestSupport

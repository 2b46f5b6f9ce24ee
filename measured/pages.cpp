#include "measured/pages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Measured::detail {

void prepareForWriting(void *data, std::size_t bytes)
{
#if defined(__linux__)
    // Below a few dozen pages the faults cost little and the calls would
    // cost more; huge pages need 2 MiB.
    constexpr std::size_t kMany = std::size_t{256} << 10;
    constexpr std::size_t kHuge = std::size_t{2} << 20;
    constexpr std::uintptr_t kPage = 4096;
    if (bytes < kMany)
        return;
    const auto address = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t begin = (address + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t end = (address + bytes) & ~(kPage - 1);
    if (end <= begin)
        return;
    void *const start = static_cast<char *>(data) + (begin - address);
    const std::size_t length = end - begin;
    // Each call is only advice: when the kernel declines (an older kernel, a
    // memory limit), the pages still come at their first writes.
    if (length >= kHuge)
        (void)madvise(start, length, MADV_HUGEPAGE);
#if defined(MADV_POPULATE_WRITE)
    (void)madvise(start, length, MADV_POPULATE_WRITE);
#endif
#else
    (void)data;
    (void)bytes;
#endif
}

}  // namespace Measured::detail

#pragma once

// Fresh memory for the large arrays of a read. Left alone, the kernel gives
// a fresh array one 4 KiB page at a time, each at the fault of its first
// write; in a virtual machine such a fault can cost far more than filling
// the page (32 MiB of points took 250 ms where writing them takes 10 ms).
// On Linux, arrays of 256 KiB and more are asked to be provided at once, and
// those of 2 MiB and more to be backed by huge pages; elsewhere, or when the
// kernel declines, nothing changes but the time.

#include <cstddef>

namespace Measured::detail {

// Prepares the array at data of size bytes, whose pages have not been written
// yet, for being written whole.
void prepareForWriting(void *data, std::size_t bytes);

}  // namespace Measured::detail

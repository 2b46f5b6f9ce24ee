// Peak memory of one exact solution of 12 separate nuclei (and of the other
// benchmark systems): the most heap in use at once, counted by replacing the
// global operator new and delete, and the peak resident set of the process.
// Usage: vesmarq_spin_memory [8|10|12|a3b2c2|heptane]

#include <sys/resource.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "bench/spinsystems.h"
#include "simulation/spinsolver.h"

namespace {

std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> peak{0};

void *allocate(std::size_t size)
{
    // The size goes in front of the block so that delete knows it.
    auto *block = static_cast<std::max_align_t *>(std::malloc(size + sizeof(std::max_align_t)));
    if (!block)
        throw std::bad_alloc();
    *reinterpret_cast<std::size_t *>(block) = size;
    const std::size_t now = inUse += size;
    for (std::size_t seen = peak; now > seen && !peak.compare_exchange_weak(seen, now);) {
    }
    return block + 1;
}

void release(void *p) noexcept
{
    if (!p)
        return;
    auto *block = static_cast<std::max_align_t *>(p) - 1;
    inUse -= *reinterpret_cast<std::size_t *>(block);
    std::free(block);
}

}  // namespace

void *operator new(std::size_t size) { return allocate(size); }
void *operator new[](std::size_t size) { return allocate(size); }
void operator delete(void *p) noexcept { release(p); }
void operator delete[](void *p) noexcept { release(p); }
void operator delete(void *p, std::size_t) noexcept { release(p); }
void operator delete[](void *p, std::size_t) noexcept { release(p); }

int main(int argc, char **argv)
{
    const std::string which = argc > 1 ? argv[1] : "12";
    const Module1::SpinModel model = which == "a3b2c2"    ? BenchSystems::a3b2c2()
                                     : which == "heptane" ? BenchSystems::heptane()
                                                          : BenchSystems::separate(std::stoi(which));
    const std::size_t before = peak;
    const Module1::SpinSpectrum s = Module1::solveSpins(model);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "%s: %zu levels, %zu lines, %zu transitions; peak heap %.1f MB (%.1f MB before), "
        "peak resident %.1f MB\n",
        which.c_str(), s.levels.size(), s.lines.size(), s.transitions.size(), static_cast<double>(peak) / 1e6,
        static_cast<double>(before) / 1e6, static_cast<double>(usage.ru_maxrss) / 1e3);
    return s.status == Module1::SpinSpectrum::Status::Solved ? 0 : 1;
}

// Reading measured spectra: the 1.3 MB 1-naphthoic acid file (Bruker NTUPLES,
// 131 072 points in DIF/DUP) and the 0.3 MB aspirin one, from bytes already
// in memory and from the file. Target: the naphthoic acid file read in under
// 30 ms.

#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "measured/spectrum.h"

namespace {

std::string pathOf(const char *name) { return std::string(VESMARQ_TEST_DATA_DIR) + "/jcamp/" + name; }

const char *const kFiles[] = {"naphtoicAcid-1h.dx", "aspirin-1h.dx"};

void BM_MeasuredReadBytes(benchmark::State &state)
{
    std::ifstream in(pathOf(kFiles[state.range(0)]), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    for (auto _ : state) {
        Measured::ReadResult result = Measured::readSpectrum(text);
        if (!result.spectrum)
            state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetLabel(kFiles[state.range(0)]);
}

void BM_MeasuredReadFile(benchmark::State &state)
{
    const std::string path = pathOf(kFiles[state.range(0)]);
    for (auto _ : state) {
        Measured::ReadResult result = Measured::readSpectrumFile(path);
        if (!result.spectrum)
            state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel(kFiles[state.range(0)]);
}

BENCHMARK(BM_MeasuredReadBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeasuredReadFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

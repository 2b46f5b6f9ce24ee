// Reading measured spectra: the 1.3 MB 1-naphthoic acid file (Bruker NTUPLES,
// 131 072 points in DIF/DUP) and the 0.3 MB aspirin one, from bytes already
// in memory and from the file. Target: the naphthoic acid file read in under
// 30 ms.
//
// BM_MeasuredReadOverRaw reads a generated 4 Mi-point DIFDUP file with
// readSpectrumFile and, alternating in the same run, reads the same file's
// bytes raw into a fresh buffer (what `cat` costs, and the least a reader
// needs); the counter ratio is the one over the other in wall time,
// cpu_ratio in this thread's CPU time. Target: at most 5.
//
// BM_ResultOverRaw is the floor under that ratio: alternating with the same
// raw read, it writes nothing but what any reader must return for that file,
// its 4 Mi shifts and 4 Mi intensities (two fresh arrays of doubles, as a
// Measured::Spectrum holds them), without reading a byte of the file.
//
// BM_MeasuredManySymbols reads an NTUPLES file whose ##SYMBOL lists n items
// (all empty but the last three) and that has n / 4 pages, each naming the
// last symbols: ns_per_item must stay flat as n grows (the reader is linear
// in the items and pages). Past 65 536 items the list is refused, which must
// cost no more per item.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "files/jcampdx.h"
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

// A generated file in the temporary folder, removed when the program ends.
class TemporaryFile {
public:
    TemporaryFile(const std::string &name, const std::string &text)
        : path_(std::filesystem::temp_directory_path() / name)
    {
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~TemporaryFile()
    {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// 4 Mi points of a measured-looking spectrum: a few lines over a noisy
// baseline, written as DIFDUP by the program's own writer. The noise is a
// few thousand Y units, so the differences have as many digits as in the
// Bruker files (about 5 bytes a point, 21 MB in all).
const TemporaryFile &difdupFile()
{
    static const TemporaryFile file = [] {
        constexpr std::size_t n = std::size_t{1} << 22;
        std::vector<double> y(n);
        std::uint64_t state = 12345;
        for (std::size_t i = 0; i < n; ++i) {
            state = state * 6364136223846793005u + 1442695040888963407u;
            const double noise = static_cast<double>(state >> 40) / static_cast<double>(1u << 24) - 0.5;
            double value = 4e-6 * noise;
            for (const double centre : {0.2, 0.35, 0.36, 0.7}) {
                const double d = (static_cast<double>(i) / n - centre) * 4000;
                value += 1 / (1 + d * d);
            }
            y[i] = value;
        }
        const Files::JcampText text =
            Files::jcampDx(Files::CurvePoints{y, 4000, -400}, 400, Files::JcampHeader{}, Files::JcampForm::Compressed);
        return TemporaryFile("vesmarq-bench-4m.dx", text.text);
    }();
    return file;
}

// The file's bytes into a fresh buffer, as `cat` reads them.
std::size_t readRaw(const std::string &path)
{
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return 0;
    const std::size_t size = std::filesystem::file_size(path);
    const std::unique_ptr<char[]> buffer(new char[size]);
    const std::size_t read = std::fread(buffer.get(), 1, size, file);
    std::fclose(file);
    benchmark::DoNotOptimize(buffer.get());
    return read;
}

// The CPU time of this thread, in seconds: on a machine shared with other
// work the wall time of the longer step grows more than that of the shorter.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_MeasuredReadOverRaw(benchmark::State &state)
{
    const std::string path = difdupFile().path();
    double raw = 0;
    double reading = 0;
    double rawCpu = 0;
    double readingCpu = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double startCpu = threadSeconds();
        benchmark::DoNotOptimize(readRaw(path));
        const auto middle = std::chrono::steady_clock::now();
        const double middleCpu = threadSeconds();
        {
            Measured::ReadResult result = Measured::readSpectrumFile(path);
            if (!result.spectrum || result.spectrum->ppm.size() != std::size_t{1} << 22)
                state.SkipWithError(result.error.c_str());
            benchmark::DoNotOptimize(result);
        }
        const auto end = std::chrono::steady_clock::now();
        const double endCpu = threadSeconds();
        raw += std::chrono::duration<double>(middle - start).count();
        reading += std::chrono::duration<double>(end - middle).count();
        rawCpu += middleCpu - startCpu;
        readingCpu += endCpu - middleCpu;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["raw_ms"] = raw * 1e3 / n;
    state.counters["read_ms"] = reading * 1e3 / n;
    state.counters["ratio"] = reading / raw;
    state.counters["cpu_ratio"] = readingCpu / rawCpu;
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}

BENCHMARK(BM_MeasuredReadOverRaw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ResultOverRaw(benchmark::State &state)
{
    const std::string path = difdupFile().path();
    constexpr std::size_t n = std::size_t{1} << 22;
    double raw = 0;
    double result = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(readRaw(path));
        const auto middle = std::chrono::steady_clock::now();
        {
            Measured::Spectrum spectrum;
            spectrum.ppm.reserve(n);
            spectrum.intensity.reserve(n);
            for (std::size_t i = 0; i < n; ++i) {
                spectrum.ppm.push_back(10.0 - static_cast<double>(i) * 1e-6);
                spectrum.intensity.push_back(static_cast<double>(i & 1023));
            }
            benchmark::DoNotOptimize(spectrum.ppm.data());
            benchmark::DoNotOptimize(spectrum.intensity.data());
        }
        const auto end = std::chrono::steady_clock::now();
        raw += std::chrono::duration<double>(middle - start).count();
        result += std::chrono::duration<double>(end - middle).count();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["raw_ms"] = raw * 1e3 / iterations;
    state.counters["result_ms"] = result * 1e3 / iterations;
    state.counters["ratio"] = result / raw;
}

BENCHMARK(BM_ResultOverRaw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// An NTUPLES file with n symbols and n / 4 pages (see the top).
std::string manySymbols(std::size_t n)
{
    std::string text =
        "##TITLE= many\n##DATA TYPE= NMR SPECTRUM\n##.OBSERVE FREQUENCY= 400\n"
        "##NTUPLES= NMR SPECTRUM\n##VAR_NAME=";
    text.append(n - 3, ',');
    text += " FREQUENCY, SPECTRUM/IMAG, SPECTRUM/REAL\n##SYMBOL=";
    text.append(n - 3, ',');
    text += " X, I, R\n##UNITS=";
    text.append(n - 3, ',');
    text += " PPM, A, A\n##FIRST=";
    text.append(n - 3, ',');
    text += " 4, 0, 0\n##LAST=";
    text.append(n - 3, ',');
    text += " 1, 0, 3\n##VAR_DIM=";
    text.append(n - 3, ',');
    text += " 4, 4, 4\n";
    for (std::size_t page = 0; page < n / 4; ++page)
        text += "##PAGE= N=1\n##DATA TABLE= (X++(I..I)), XYDATA\n4@\n";
    text += "##PAGE= N=2\n##DATA TABLE= (X++(R..R)), XYDATA\n4@JJJ\n1C\n##END NTUPLES= NMR SPECTRUM\n##END=\n";
    return text;
}

void BM_MeasuredManySymbols(benchmark::State &state)
{
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::string text = manySymbols(n);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Measured::ReadResult result = Measured::readSpectrum(text);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!result.spectrum && n <= 65536)
            state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(result);
    }
    const std::size_t pages = n / 4;
    const double items = static_cast<double>(n + pages);
    state.counters["ns_per_item"] = seconds * 1e9 / (items * static_cast<double>(state.iterations()));
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}

BENCHMARK(BM_MeasuredManySymbols)->RangeMultiplier(4)->Range(1024, 65536)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

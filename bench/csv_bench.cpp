// The line list with a measured spectrum as CSV, as the command line writes
// it (`--output m.csv --spectrum naphtoicAcid-1h.dx`: 131 072 rows), against
// a lean writer with the same reader: std::to_chars into a 64 kB buffer,
// fwrite, fsync. Both run in each iteration, one after the other, so the
// ratio comes from one run on the same machine load. The earlier writer
// (a temporary string per field, a copy of the whole text) is kept here
// for comparison.
//
// The extra memory of each way (its peak resident set over the resident set
// before it) is read once in a forked child, so one way's freed memory does
// not hide the other's.

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <type_traits>

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "files/atomicfile.h"
#include "files/linelist.h"
#include "files/numbertext.h"
#include "measured/spectrum.h"
#include "simulation/parameters.h"
#include "simulation/systems.h"

namespace {

const std::string kSpectrum = VESMARQ_TEST_DATA_DIR "/jcamp/naphtoicAcid-1h.dx";

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The rows written by hand: what any writer of this table must at least do.
void leanCsv(const std::string &path, const Module1::LineList &lines, std::int64_t mhz)
{
    const Measured::Spectrum spectrum = *Measured::readSpectrumFile(kSpectrum).spectrum;
    std::FILE *file = std::fopen(path.c_str(), "wb");
    static char buffer[1 << 16];
    std::size_t used = 0;
    const auto number = [&](auto value) {
        if constexpr (std::is_floating_point_v<decltype(value)>) {
            if (std::isnan(value)) {
                std::memcpy(buffer + used, "nan", 3);
                used += 3;
                return;
            }
        }
        used = static_cast<std::size_t>(std::to_chars(buffer + used, buffer + sizeof buffer, value).ptr - buffer);
    };
    const auto row = [&](const char *model, std::size_t length, std::int64_t line, auto hz, auto ppm, auto y) {
        if (used + 160 > sizeof buffer) {
            std::fwrite(buffer, 1, used, file);
            used = 0;
        }
        std::memcpy(buffer + used, model, length);
        used += length;
        buffer[used++] = ',';
        number(line);
        for (const auto value : {hz, ppm, y}) {
            buffer[used++] = ',';
            number(value);
        }
        buffer[used++] = '\n';
    };
    std::memcpy(buffer, "model,line,hz,ppm,intensity\n", 28);
    used = 28;
    for (std::int64_t i = 1; i <= lines.N; ++i)
        row("closed", 6, i, lines.x[static_cast<std::size_t>(i)],
            Files::ppmOf(lines.x[static_cast<std::size_t>(i)], mhz), lines.y[static_cast<std::size_t>(i)]);
    for (std::size_t i = 0; i < spectrum.ppm.size(); ++i)
        row("measured", 8, static_cast<std::int64_t>(i) + 1, spectrum.ppm[i] * spectrum.observeMHz, spectrum.ppm[i],
            spectrum.intensity[i]);
    std::fwrite(buffer, 1, used, file);
    std::fflush(file);
    ::fsync(fileno(file));
    std::fclose(file);
}

// The program's way, as the command line runs it.
void programCsv(const std::string &path, const Module1::LineList &lines, std::int64_t mhz)
{
    const Measured::Spectrum spectrum = *Measured::readSpectrumFile(kSpectrum).spectrum;
    Files::saveAtomically(QString::fromStdString(path), [&](QIODevice &file) {
        return Files::writeLineListCsv(file, lines, mhz, nullptr, &spectrum);
    });
}

// The earlier way: a temporary string per field and a copy of the text.
void earlierCsv(const std::string &path, const Module1::LineList &lines, std::int64_t mhz)
{
    const Measured::Spectrum spectrum = *Measured::readSpectrumFile(kSpectrum).spectrum;
    std::string out = "model,line,hz,ppm,intensity\n";
    for (std::int64_t i = 1; i <= lines.N; ++i) {
        const float hz = lines.x[static_cast<std::size_t>(i)];
        out += std::string("closed") + ',' + Files::integerText(i) + ',' + Files::floatText(hz) + ',' +
               Files::floatText(Files::ppmOf(hz, mhz)) + ',' + Files::floatText(lines.y[static_cast<std::size_t>(i)]) +
               '\n';
    }
    for (std::size_t i = 0; i < spectrum.ppm.size(); ++i)
        out += std::string("measured") + ',' + Files::integerText(static_cast<std::int64_t>(i) + 1) + ',' +
               Files::doubleText(spectrum.ppm[i] * spectrum.observeMHz) + ',' + Files::doubleText(spectrum.ppm[i]) +
               ',' + Files::doubleText(spectrum.intensity[i]) + '\n';
    Files::writeFileAtomically(QString::fromStdString(path), QByteArray::fromStdString(out));
}

long statusKilobytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size()));
    return 0;
}

// The peak resident memory one call of `way` adds, in kB, from a child.
double extraPeakKilobytes(const std::function<void()> &way)
{
    malloc_trim(0);
    int pipes[2];
    if (::pipe(pipes) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        const long before = statusKilobytes("VmRSS:");
        way();
        const long extra = statusKilobytes("VmHWM:") - before;
        (void)!::write(pipes[1], &extra, sizeof extra);
        ::_exit(0);
    }
    long extra = -1;
    (void)!::read(pipes[0], &extra, sizeof extra);
    ::close(pipes[0]);
    ::close(pipes[1]);
    ::waitpid(child, nullptr, 0);
    return static_cast<double>(extra);
}

void BM_MeasuredCsvOverLean(benchmark::State &state)
{
    QTemporaryDir dir;
    const std::string lean = dir.filePath(QStringLiteral("lean.csv")).toStdString();
    const std::string program = dir.filePath(QStringLiteral("program.csv")).toStdString();
    const Module1::LineList lines = Module1::solve(Module1::SpinSystem::ABX, Module1::defaultParameters());
    constexpr std::int64_t kMhz = 60;
    const auto way = state.range(0) == 0 ? &programCsv : &earlierCsv;
    double leanCpu = 0;
    double wayCpu = 0;
    for (auto _ : state) {
        const double start = cpuSeconds();
        leanCsv(lean, lines, kMhz);
        const double middle = cpuSeconds();
        way(program, lines, kMhz);
        leanCpu += middle - start;
        wayCpu += cpuSeconds() - middle;
    }
    std::ifstream a(lean, std::ios::binary), b(program, std::ios::binary);
    const std::string leanText((std::istreambuf_iterator<char>(a)), {}),
        wayText((std::istreambuf_iterator<char>(b)), {});
    if (leanText != wayText)
        state.SkipWithError("the two ways wrote different files");
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["lean_cpu_ms"] = leanCpu / iterations * 1e3;
    state.counters["cpu_ms"] = wayCpu / iterations * 1e3;
    state.counters["cpu_ratio"] = wayCpu / leanCpu;
    const double leanKb = extraPeakKilobytes([&] { leanCsv(lean, lines, kMhz); });
    const double wayKb = extraPeakKilobytes([&] { way(program, lines, kMhz); });
    state.counters["lean_peak_kB"] = leanKb;
    state.counters["peak_kB"] = wayKb;
    state.counters["memory_ratio"] = wayKb / leanKb;
}

BENCHMARK(BM_MeasuredCsvOverLean)->ArgName("earlier")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

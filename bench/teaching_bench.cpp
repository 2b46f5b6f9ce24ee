// One step of the field sweep: the document at the next field solved (closed
// form, exact spectrum and their comparison) and the plot repainted at
// 1920 x 1080, for the para-disubstituted benzene (AA'XX') example: plain
// (0), with the sub-spectra coloured (1), and stacked over four kept
// spectra (2). Beside it, the solution of eight separate strongly coupled
// nuclei and the sub-spectrum of each of its lines, the part of a custom
// system's step the solver takes, and that system's whole step as a custom
// document.
// Target: the AA'XX' step under 2 ms; the eight nuclei under 16 ms.

#include <cmath>

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "bench/spinsystems.h"
#include "document/document.h"
#include "plot/scene.h"
#include "simulation/examples.h"
#include "simulation/linegroups.h"
#include "simulation/spinsolver.h"

namespace {

Doc::Document benzene()
{
    Doc::Document document;
    for (const Module1::Example &example : Module1::kExamples)
        if (example.system == Module1::SpinSystem::AAXX) {
            document.inputs.system = example.system;
            document.inputs.parameters = example.parameters;
            document.inputs.scanWidth = example.scanWidth;
            break;
        }
    return document;
}

// The fields of a sweep: 40 to 1200 MHz in 200 logarithmic steps.
std::int64_t fieldAt(std::size_t step)
{
    return std::llround(40.0 * std::pow(30.0, static_cast<double>(step % 200) / 199.0));
}

// One step of a played sweep, again and again: the document solved at the
// next field and its scene painted on a 1920 x 1080 image.
void sweep(benchmark::State &state, Doc::Document &document)
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    std::size_t step = 0;
    for (auto _ : state) {
        document.inputs.parameters.MHZ = fieldAt(step++);
        const auto solution = std::make_shared<const Doc::Solution>(Doc::solve(document));
        QPainter painter(&image);
        Plot::paintScene(painter, Plot::sceneOf(document, solution, Plot::Surface{1920, 1080, 1}));
    }
    benchmark::DoNotOptimize(image.constBits());
}

void BM_SweepStep(benchmark::State &state)
{
    Doc::Document document = benzene();
    document.overlays.colourGroups = state.range(0) == 1;
    if (state.range(0) == 2) {
        for (const std::int64_t mhz : {60, 100, 250, 400}) {
            document.inputs.parameters.MHZ = mhz;
            Doc::keep(document, Doc::solve(document));
        }
        document.overlays.stacked = true;
    }
    sweep(state, document);
}

void BM_SweepSolveEightNuclei(benchmark::State &state)
{
    Module1::SpinModel model = BenchSystems::separate(8);
    std::size_t step = 0;
    for (auto _ : state) {
        model.mhz = static_cast<double>(fieldAt(step++));
        const Module1::SpinSpectrum spectrum = Module1::solveSpins(model);
        benchmark::DoNotOptimize(Module1::groupsByFlip(model, spectrum.levels, spectrum.lines));
    }
}

// The whole step for a custom document of eight separate nuclei: solved at
// the next field and repainted, plain (0) and with its lines coloured by
// group (1).
void BM_SweepStepEightNuclei(benchmark::State &state)
{
    Doc::Document document;
    document.inputs.custom = BenchSystems::separate(8);
    document.overlays.colourGroups = state.range(0) == 1;
    sweep(state, document);
}

}  // namespace

BENCHMARK(BM_SweepStepEightNuclei)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SweepStep)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SweepSolveEightNuclei)->Unit(benchmark::kMillisecond);

// Prints what the renderer computes for a parameter set given on the command
// line as NAME=VALUE pairs (globals of Module1, plus SYSTEM=AB|ABB|ABX|AAXX):
// "warning 0|1", "baseline B", then "top K Y" for every column K whose stroke
// rises above the baseline. The end-to-end test compares a screenshot of the
// running program with it.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "plot/renderer.h"
#include "simulation/module1.h"
#include "tests/support/solvers.h"

int main(int argc, char **argv)
{
    Module1::setDefaults();
    Module1::JCOUPLEAX = 13;
    Module1::JCOUPLEBX = 12;
    Module1::canvaswidth = 800;
    Module1::canvasheight = 600;
    std::string system = "AB";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto eq = arg.find('=');
        if (eq == std::string::npos) {
            std::fprintf(stderr, "render_dump: expected NAME=VALUE, got %s\n", argv[i]);
            return 2;
        }
        const std::string name = arg.substr(0, eq);
        const char *value = argv[i] + eq + 1;
        const float f = std::strtof(value, nullptr);
        const auto n = static_cast<std::int64_t>(std::strtoll(value, nullptr, 10));
        if (name == "SYSTEM")
            system = value;
        else if (name == "CSA")
            Module1::CSA = f;
        else if (name == "CSB")
            Module1::CSB = f;
        else if (name == "CSX")
            Module1::CSX = f;
        else if (name == "JCOUPLE")
            Module1::JCOUPLE = f;
        else if (name == "JCOUPLEAX")
            Module1::JCOUPLEAX = f;
        else if (name == "JCOUPLEBX")
            Module1::JCOUPLEBX = f;
        else if (name == "JCOUPLEAAPRIME")
            Module1::JCOUPLEAAPRIME = f;
        else if (name == "JCOUPLEXXPRIME")
            Module1::JCOUPLEXXPRIME = f;
        else if (name == "JCOUPLEAXPRIME")
            Module1::JCOUPLEAXPRIME = f;
        else if (name == "MHZ")
            Module1::MHZ = n;
        else if (name == "SPECWIDTH")
            Module1::SPECWIDTH = f;
        else if (name == "s")
            Module1::s = f;
        else if (name == "canvaswidth")
            Module1::canvaswidth = n;
        else if (name == "canvasheight")
            Module1::canvasheight = n;
        else {
            std::fprintf(stderr, "render_dump: unknown name %s\n", name.c_str());
            return 2;
        }
    }
    if (!TestData::runSolver(system)) {
        std::fprintf(stderr, "render_dump: unknown system %s\n", system.c_str());
        return 2;
    }
    const Plot::Spectrum spectrum = Plot::computeSpectrum();
    std::printf("warning %d\nbaseline %.9g\n", spectrum.warning ? 1 : 0, static_cast<double>(spectrum.baseline));
    for (std::size_t k = 1; k < spectrum.top.size(); ++k)
        if (spectrum.top[k] < spectrum.baseline)
            std::printf("top %zu %.9g\n", k, spectrum.top[k]);
    return 0;
}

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
#include "simulation/parameters.h"
#include "simulation/systems.h"

int main(int argc, char **argv)
{
    Module1::Parameters parameters = Module1::defaultParameters();
    parameters.JCOUPLEAX = 13;
    parameters.JCOUPLEBX = 12;
    Plot::View view{Module1::kDefaultSpecWidth, 0, 1, 800, 600};
    Module1::SpinSystem system = Module1::SpinSystem::AB;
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
        if (name == "SYSTEM") {
            const auto named = Module1::systemNamed(value);
            if (!named) {
                std::fprintf(stderr, "render_dump: unknown system %s\n", value);
                return 2;
            }
            system = *named;
        } else if (const Module1::ParameterField *field = Module1::parameterNamed(name)) {
            if (field->single)
                parameters.*field->single = f;
            else
                parameters.*field->integer = n;
        } else if (name == "SPECWIDTH") {
            view.SPECWIDTH = f;
        } else if (name == "s") {
            view.s = f;
        } else if (name == "canvaswidth") {
            view.canvaswidth = n;
        } else if (name == "canvasheight") {
            view.canvasheight = n;
        } else {
            std::fprintf(stderr, "render_dump: unknown name %s\n", name.c_str());
            return 2;
        }
    }
    const Module1::LineList lines = Module1::solve(system, parameters);
    const Plot::Spectrum spectrum = Plot::computeSpectrum(lines, parameters.MHZ, view);
    std::printf("warning %d\nbaseline %.9g\n", spectrum.warning ? 1 : 0, static_cast<double>(spectrum.baseline));
    for (std::size_t k = 1; k < spectrum.top.size(); ++k)
        if (spectrum.top[k] < spectrum.baseline)
            std::printf("top %zu %.9g\n", k, spectrum.top[k]);
    return 0;
}

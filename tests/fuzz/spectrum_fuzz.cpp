// libFuzzer target: arbitrary bytes become every parameter of the four
// solvers and the renderer's geometry; the solver and the renderer's
// computation must neither crash, hang nor touch memory outside their buffers
// (built with AddressSanitizer and UndefinedBehaviorSanitizer).
//
// Input layout (short inputs are padded with zeros): system selector (1 byte),
// the ten float parameters CSA, CSB, CSX, JCOUPLE, JCOUPLEAX, JCOUPLEBX,
// JCOUPLEAAPRIME, JCOUPLEXXPRIME, JCOUPLEAXPRIME, SPECWIDTH, then s (4 bytes
// each, raw IEEE bits), MHZ (8 bytes), pf (1 byte), canvaswidth (2 bytes),
// canvasheight (4 bytes), all little-endian.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "plot/renderer.h"
#include "simulation/module1.h"
#include "tests/fuzz/bytereader.h"
#include "simulation/parameters.h"
#include "simulation/systems.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Fuzz::ByteReader in(data, size);
    const std::uint8_t system = in.take<std::uint8_t>();
    Module1::Parameters p;
    for (const Module1::ParameterField &field : Module1::kParameterFields)
        if (field.single)
            p.*field.single = in.take<float>();
    Plot::View view;
    view.SPECWIDTH = in.take<float>();
    view.s = in.take<float>();
    p.MHZ = in.take<std::int64_t>();
    // pf from -2 to 13: the program uses 1 to 5, the rest probes the edges.
    view.pf = static_cast<std::int64_t>(in.take<std::uint8_t>() % 16) - 2;
    // canvaswidth from 1 to 8000 pixels.
    view.canvaswidth = 1 + in.take<std::uint16_t>() % 8000;
    view.canvasheight = in.take<std::int32_t>();

    const Module1::SpinSystem spinSystem = Module1::kSystems[system % Module1::kSystems.size()].system;
    const Module1::LineList lines = Module1::solve(spinSystem, p);
    const Plot::Spectrum spectrum = Plot::computeSpectrum(lines, p.MHZ, view);
    // Touch what the drawing would read.
    volatile float sink = spectrum.tallest;
    for (const Plot::Label &label : spectrum.labels)
        sink = sink + static_cast<float>(label.text.size());
    (void)sink;
    return 0;
}

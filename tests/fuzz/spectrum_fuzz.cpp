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

namespace {

class Reader {
public:
    Reader(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    template <typename T>
    T take()
    {
        unsigned char bytes[sizeof(T)] = {};
        for (std::size_t i = 0; i < sizeof(T) && pos_ < size_; ++i)
            bytes[i] = data_[pos_++];
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Reader in(data, size);
    const std::uint8_t system = in.take<std::uint8_t>();
    Module1::CSA = in.take<float>();
    Module1::CSB = in.take<float>();
    Module1::CSX = in.take<float>();
    Module1::JCOUPLE = in.take<float>();
    Module1::JCOUPLEAX = in.take<float>();
    Module1::JCOUPLEBX = in.take<float>();
    Module1::JCOUPLEAAPRIME = in.take<float>();
    Module1::JCOUPLEXXPRIME = in.take<float>();
    Module1::JCOUPLEAXPRIME = in.take<float>();
    Module1::SPECWIDTH = in.take<float>();
    Module1::s = in.take<float>();
    Module1::MHZ = in.take<std::int64_t>();
    // pf from -2 to 13: the program uses 1 to 5, the rest probes the edges.
    Module1::pf = static_cast<std::int64_t>(in.take<std::uint8_t>() % 16) - 2;
    // canvaswidth from 1 to 8000 pixels.
    Module1::canvaswidth = 1 + in.take<std::uint16_t>() % 8000;
    Module1::canvasheight = in.take<std::int32_t>();

    switch (system % 4) {
        case 0:
            Module1::AB();
            break;
        case 1:
            Module1::ABB();
            break;
        case 2:
            Module1::ABX();
            break;
        default:
            Module1::AAXX();
            break;
    }
    const Plot::Spectrum spectrum = Plot::computeSpectrum();
    // Touch what the drawing would read.
    volatile float sink = spectrum.tallest;
    for (const Plot::Label &label : spectrum.labels)
        sink = sink + static_cast<float>(label.text.size());
    (void)sink;
    return 0;
}

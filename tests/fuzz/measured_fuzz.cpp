// libFuzzer target: arbitrary bytes as the contents of a spectrum file. The
// reader must neither crash, hang nor touch memory outside its buffers (built
// with AddressSanitizer and UndefinedBehaviorSanitizer), and what it returns
// must be whole: either a refusal with its reason, or at least two points,
// as many shifts as intensities, all finite.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "measured/spectrum.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Measured::ReadResult result =
        Measured::readSpectrum(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!result.spectrum) {
        if (result.error.empty())
            std::abort();
        return 0;
    }
    const Measured::Spectrum &s = *result.spectrum;
    if (!result.error.empty() || s.ppm.size() != s.intensity.size() || s.ppm.size() < 2 ||
        s.ppm.size() > Measured::kMaxPoints || !(s.observeMHz >= 0) || !std::isfinite(s.observeMHz))
        std::abort();
    for (std::size_t i = 0; i < s.ppm.size(); ++i) {
        if (!std::isfinite(s.ppm[i]) || !std::isfinite(s.intensity[i]))
            std::abort();
    }
    return 0;
}

// libFuzzer target: arbitrary bytes as a parameter file. Reading must never
// crash or hang; a set it accepts must be writable and read back to the
// same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "files/parameterfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Files::ParameterRead read =
        Files::readParameterSet(QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    if (!read.set) {
        if (read.error.isEmpty())
            std::abort();
        return 0;
    }
    if (!Files::checkParameterSet(*read.set).isEmpty())
        std::abort();
    const QByteArray text = Files::parameterSetText(*read.set);
    const Files::ParameterRead again = Files::readParameterSet(text);
    if (!again.set || Files::parameterSetText(*again.set) != text)
        std::abort();
    return 0;
}

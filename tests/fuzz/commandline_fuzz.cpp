// libFuzzer target: arbitrary bytes as a command line (arguments separated by
// NUL bytes, after the program's name). Reading it must never crash or hang;
// it gives a request or a one-line reason, and a custom system only of
// valid spins.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <QStringList>

#include "cli/arguments.h"
#include "files/customsystem.h"
#include "files/jcampdx.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QStringList arguments = {QStringLiteral("vesmarq")};
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const QByteArray &argument : bytes.split('\0'))
        arguments << QString::fromUtf8(argument);
    const Cli::Parsed parsed = Cli::parseArguments(arguments);
    if (!parsed.request && (parsed.error.isEmpty() || parsed.error.contains(u'\n')))
        std::abort();
    if (parsed.request) {
        const Files::ParameterSet set = Doc::applied(parsed.request->changes, {});
        if (set.lineWidth < 0 || set.lineWidth > 100 || !Doc::widthHzValid(set.widthHz) ||
            !Doc::voigtMixValid(set.voigtMix))
            std::abort();
        // The spins of --spin are each a valid group, and every --coupling
        // names two of them.
        if (!parsed.request->changes.spins.empty() &&
            (!set.custom || Doc::unknownCoupling(parsed.request->changes, {}) != nullptr))
            std::abort();
        for (const Module1::SpinGroup &group : set.custom ? set.custom->groups : std::vector<Module1::SpinGroup>{})
            if (!Files::spinNameValid(group.name) || group.count < 1 || group.count > Module1::kMaxGroupCount ||
                !std::isfinite(group.ppm))
                std::abort();
        const Cli::Request &request = *parsed.request;
        if (request.range && !(request.range->high > request.range->low))
            std::abort();
        if (request.points < 2 || request.points > Files::kMaxJcampPoints)
            std::abort();
        if (request.fit && (request.kind != Cli::OutputKind::Parameters || request.spectrum.isEmpty()))
            std::abort();
        if (!request.fit && (!request.fitRanges.empty() || !request.freeNames.isEmpty()))
            std::abort();
        for (const Doc::PpmRange &range : request.fitRanges)
            if (!(range.high > range.low))
                std::abort();
        for (const QString &name : request.freeNames)
            if (name.isEmpty() || request.freeNames.count(name) != 1)
                std::abort();
    }
    return 0;
}

/*
 * Runs the command line's --fit. It reads the set and the measured spectrum through readRequest,
 * checks the output, then poses and runs the fit. It writes the fitted set, and only then prints
 * fitTable's table. Every refusal goes out as one "vesmarq: " line on standard error, and its exit
 * status keeps three cases apart: bad input (2), an unconverged or unholdable fit (3), and a write
 * or memory failure (1).
 */
#include "cli/fitoutput.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "cli/run.h"
#include "files/atomicfile.h"
#include "files/parameterfile.h"
#include "files/spectrumcurve.h"
#include "fit/documentfit.h"

namespace Cli {
namespace {

QString fromStd(const std::string &text) { return QString::fromStdString(text); }

// Line breaks become spaces and oneLine turns other control characters into "?", so the reason
// stays on one line; the status is returned for the caller to pass on.
int refuse(const QString &reason, int status)
{
    print(stderr, QStringLiteral("vesmarq: %1\n").arg(oneLine(QString(reason).replace(u'\n', u' '))));
    return status;
}

// Copies the --fit-range windows into the fit's own range type, low before high.
std::vector<Fit::PpmRange> fitRanges(const Request &request)
{
    std::vector<Fit::PpmRange> out;
    for (const Doc::PpmRange &range : request.fitRanges)
        out.push_back({range.low, range.high});
    return out;
}

std::vector<std::string> freeNames(const Request &request)
{
    std::vector<std::string> out;
    for (const QString &name : request.freeNames)
        out.push_back(name.toStdString());
    return out;
}

// Fits and writes; the exit status.
int fitAndWrite(const Request &request)
{
    Doc::Document document;
    Measured::ReadResult measured;
    if (const std::optional<Refusal> refusal = readRequest(request, document, measured))
        return refuse(refusal->reason, refusal->badInput ? 2 : 1);
    if (const QString problem = outputProblem(request); !problem.isEmpty())
        return refuse(problem, 2);
    // The problem is posed from the document's curve shape, the requested windows and the free
    // names; an error here counts as bad input.
    const Fit::DocumentProblem posed = Fit::documentProblem(document.inputs, Files::curveShape(document.inputs),
                                                            fitRanges(request), freeNames(request));
    if (!posed.error.empty())
        return refuse(QStringLiteral("--fit: %1").arg(fromStd(posed.error)), 2);
    const Fit::Result result = Fit::fit(posed.problem, *measured.spectrum);
    // A refused problem counts as bad input; any other status short of convergence exits with 3.
    if (result.status == Fit::Result::Status::Refused)
        return refuse(QStringLiteral("--fit: %1").arg(fromStd(result.reason)), 2);
    if (result.status != Fit::Result::Status::Converged)
        return refuse(QStringLiteral("--fit: %1 Nothing was written.").arg(fromStd(result.reason)), 3);
    const Files::ParameterSet fitted = Fit::fittedInputs(document.inputs, result);
    // The converged values are checked as a parameter set before writing, so a set that fails the
    // check is never written.
    if (const QString invalid = Files::checkParameterSet(fitted); !invalid.isEmpty())
        return refuse(QStringLiteral("--fit: the fit ran to values a parameter set cannot hold (%1). Nothing was "
                                     "written.")
                          .arg(invalid),
                      3);
    if (const QString reason = Files::writeFileAtomically(request.output, Files::parameterSetText(fitted));
        !reason.isEmpty())
        return refuse(QStringLiteral("\"%1\" could not be written: %2").arg(request.output, reason), 1);
    // The table is printed only once the file has been written.
    print(stdout, fitTable(result));
    return 0;
}

// Six decimals for a ppm value, four for any other unit: 7.2593 ppm shows as 7.259300, 1.5 Hz as
// 1.5000.
QString number(double value, const char *unit)
{
    return QString::number(value, 'f', std::string(unit) == "ppm" ? 6 : 4);
}

}  // namespace

int writeFitOutput(const Request &request)
{
    // Running out of memory anywhere in the fit is a failure of this run (status 1), not bad
    // input.
    try {
        return fitAndWrite(request);
    } catch (const std::bad_alloc &) {
        return refuse(QStringLiteral("\"%1\" could not be written: not enough memory").arg(request.output), 1);
    }
}

QString fitTable(const Fit::Result &result)
{
    // At least 9, the width of the "parameter" heading, so the heading and every name line up.
    qsizetype nameWidth = 9;
    for (const Fit::Estimate &estimate : result.estimates)
        nameWidth = std::max(nameWidth, static_cast<qsizetype>(estimate.name.size()));
    const auto row = [nameWidth](const QString &name, const QString &value, const QString &error, const QString &unit) {
        return QStringLiteral("%1  %2  %3  %4\n")
            .arg(name.leftJustified(nameWidth), value.rightJustified(12), error.rightJustified(12), unit);
    };
    QString text =
        row(QStringLiteral("parameter"), QStringLiteral("value"), QStringLiteral("error"), QStringLiteral("unit"));
    for (const Fit::Estimate &estimate : result.estimates) {
        // A parameter held fixed shows "locked", a free one the fit could not pin shows
        // "undetermined", and any other shows its error to two significant digits (0.01234 as
        // 0.012).
        const QString error = !estimate.free         ? QStringLiteral("locked")
                              : !estimate.determined ? QStringLiteral("undetermined")
                                                     : QString::number(estimate.error, 'g', 2);
        text += row(fromStd(estimate.name), number(estimate.value, estimate.unit), error,
                    QString::fromLatin1(estimate.unit));
    }
    // The closing line gives the R-factor as a percentage to two decimals, then the point count,
    // the iterations and the seconds.
    text += QStringLiteral("R-factor %1 % over %2 points, %3 iterations, %4 s\n")
                .arg(result.rFactor, 0, 'f', 2)
                .arg(static_cast<qulonglong>(result.points))
                .arg(result.iterations)
                .arg(result.seconds, 0, 'f', 2);
    return text;
}

}  // namespace Cli

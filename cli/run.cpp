/*
 * Carries out a parsed command line. handle checks and parses the arguments, then prints help or
 * the version, hands over to the window, or writes one output file. readRequest turns a request
 * into a document: the set from --input with its changes applied, the --stack fields kept and the
 * measured spectrum read. writeOutput and the fit both start from that document. outputProblem
 * guards the target before anything is written, and a failure becomes one "vesmarq: " line on
 * standard error, with status 2 for bad input and 1 for a failed write or lack of memory.
 */
#include "cli/run.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include "cli/curveoutput.h"
#include "cli/fitoutput.h"
#include "document/document.h"
#include "document/edits.h"
#include "files/atomicfile.h"
#include "files/customsystem.h"
#include "files/linelist.h"
#include "files/parameterfile.h"
#include "files/pictures.h"
#include "measured/spectrum.h"
#include "plot/scene.h"
#include "simulation/exact.h"
#include "simulation/version.h"

namespace Cli {

// Converts to the local 8-bit encoding and flushes at once, so each message is out before the
// program goes on or exits.
void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

namespace {

// Qt's own notes (a missing runtime folder, say) are not the program's
// output: only its own line goes to standard error.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Debug, info and warning messages are dropped.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        print(stderr, QStringLiteral("vesmarq: %1\n").arg(message));
}

// Pictures need Qt Gui (fonts); without a display it draws offscreen.
std::unique_ptr<QGuiApplication> pictureApplication()
{
    // An existing application instance is used as it is; the null pointer returned then owns
    // nothing.
    if (QCoreApplication::instance())
        return nullptr;
    // Offscreen only when the user has not chosen a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, because QGuiApplication keeps references to argc and argv, which must outlive it.
    static int argc = 1;
    static char name[] = "vesmarq";
    static char *argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

// Whether two paths name one file (a link, a hard link or the same name).
bool sameFile(const QString &a, const QString &b)
{
    struct stat first {};
    struct stat second {};
    // Same device and inode; an empty path, or one stat cannot reach (such as an output not made
    // yet), never matches.
    return !a.isEmpty() && !b.isEmpty() && ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

}  // namespace

QString outputProblem(const Request &request)
{
    const QFileInfo target(request.output);
    if (!target.absoluteDir().exists())
        return QStringLiteral("--output \"%1\": the folder \"%2\" does not exist")
            .arg(request.output, QDir::toNativeSeparators(target.absolutePath()));
    if (target.isDir())
        return QStringLiteral("--output \"%1\" is a folder").arg(request.output);
    if (const QString problem = Files::outputProblem(request.output); !problem.isEmpty())
        return QStringLiteral("--output \"%1\" cannot be replaced: %2").arg(request.output, problem);
    // Compared by file identity, so a link or a second name for the input is caught too; an unset
    // option's empty path never matches.
    for (const auto &[option, path] : {std::pair{"--input", request.input}, std::pair{"--spectrum", request.spectrum}})
        if (sameFile(request.output, path))
            return QStringLiteral("--output \"%1\" is the file given to %2: it would be overwritten")
                .arg(request.output, QLatin1String(option));
    return {};
}

namespace {

// An argument whose bytes are not valid text in the system's encoding
// (UTF-8) would name another file once read: its index, or 0.
int undecodableArgument(int argc, char **argv)
{
    // Starts at 1 because argv[0] is the program, so 0 can mean that every argument is fine. A
    // decode and re-encode that changes the bytes marks an argument that is not valid in the local
    // encoding.
    for (int i = 1; i < argc; ++i)
        if (QFile::encodeName(QFile::decodeName(QByteArray(argv[i]))) != QByteArray(argv[i]))
            return i;
    return 0;
}

// The plot of document as the picture the request names, with the measured
// spectrum (moved into the document) behind it.
QString writePictureOutput(const Request &request, Doc::Document &document,
                           const std::shared_ptr<const Doc::Solution> &solution,
                           std::optional<Measured::Spectrum> &measured)
{
    // Held until the picture is written; null when an application is already running.
    const auto application = pictureApplication();
    const Files::PictureFormat format = request.kind == OutputKind::Png   ? Files::PictureFormat::Png
                                        : request.kind == OutputKind::Svg ? Files::PictureFormat::Svg
                                                                          : Files::PictureFormat::Pdf;
    // The measured spectrum is moved out, leaving the caller's optional moved from; the trace is
    // named by the file name without its folders.
    if (measured) {
        auto trace = std::make_shared<Doc::MeasuredTrace>();
        trace->spectrum = std::move(*measured);
        trace->name = QFileInfo(request.spectrum).fileName().toStdString();
        document.overlays.measured = std::move(trace);
    }
    // The scene is laid out in logical pixels, and writePicture applies request.scale.
    const Plot::Scene scene = Plot::sceneOf(document, solution, Plot::Surface{request.width, request.height, 1});
    return Files::writePicture(request.output, format, scene, request.scale);
}

}  // namespace

std::optional<Refusal> readRequest(const Request &request, Doc::Document &document, Measured::ReadResult &measured)
{
    Files::ParameterSet set;
    if (!request.input.isEmpty()) {
        const Files::ParameterRead read = Files::readParameterFile(request.input);
        if (!read.set)
            return Refusal{QStringLiteral("--input \"%1\": %2").arg(request.input, read.error)};
        set = *read.set;
    }
    // Checked against the set as read, together with the changes; the message depends on whether
    // the set from --input already holds a custom system.
    if (const Doc::NamedCoupling *unknown = Doc::unknownCoupling(request.changes, set))
        return Refusal{QStringLiteral("--coupling %1,%2: %3")
                           .arg(QString::fromStdString(unknown->a), QString::fromStdString(unknown->b),
                                set.custom ? QStringLiteral("the custom system has no spin of that name")
                                           : QStringLiteral("couplings need --spin or a custom system from --input"))};
    document.inputs = Doc::applied(request.changes, set);
    // Checked after the changes are applied, so a field set by them is checked too; 0 and below
    // are refused.
    if (document.inputs.parameters.MHZ <= 0)
        return Refusal{QStringLiteral("MHZ %1: the spectrometer frequency must be above 0 MHz")
                           .arg(document.inputs.parameters.MHZ)};
    // A custom system must pass both the file-level check and the document-level check before
    // anything is solved.
    if (document.inputs.custom) {
        if (const QString problem = Files::customSystemProblem(*document.inputs.custom); !problem.isEmpty())
            return Refusal{problem};
        if (const std::string problem = Doc::systemProblem(document.inputs); !problem.empty())
            return Refusal{QString::fromStdString(problem)};
    }
    document.overlays.exact = request.exact;
    document.zoom = request.range;
    if (!request.stack.empty()) {
        // The same inputs at each field, kept one after the other; the last
        // field is the live spectrum, at the bottom of the stack.
        for (std::size_t i = 0; i + 1 < request.stack.size(); ++i) {
            // Example, --stack 400,600,800: the set is solved and kept at 400, then at 600, and
            // 800 is left as the live field.
            document.inputs.parameters.MHZ = request.stack[i];
            Doc::keep(document, Doc::solve(document));
        }
        document.inputs.parameters.MHZ = request.stack.back();
        document.overlays.stacked = true;
    }
    if (!request.spectrum.isEmpty()) {
        // The path is passed as the file-system name bytes from Qt's file-name encoding.
        measured = Measured::readSpectrumFile(QFile::encodeName(request.spectrum).toStdString());
        if (!measured.spectrum)
            // Memory that ran out is a failure of this run, not bad input.
            return Refusal{
                QStringLiteral("--spectrum \"%1\": %2").arg(request.spectrum, QString::fromStdString(measured.error)),
                !measured.outOfMemory};
    }
    return std::nullopt;
}

QString writeOutput(const Request &request, bool *badInput)
{
    // Marks the reason as bad input (exit 2) before returning it.
    const auto refuse = [badInput](const QString &reason) {
        if (badInput)
            *badInput = true;
        return reason;
    };
    // Cleared first, so that only a refusal of the input, and not a failed write, reports bad
    // input.
    if (badInput)
        *badInput = false;

    Doc::Document document;
    Measured::ReadResult measured;
    if (const std::optional<Refusal> refusal = readRequest(request, document, measured)) {
        if (badInput)
            *badInput = refusal->badInput;
        return refusal->reason;
    }
    const Files::ParameterSet &inputs = document.inputs;
    // Solved once and shared: every output kind reads it, and a picture's scene is given the same
    // shared pointer.
    const auto solution = std::make_shared<const Doc::Solution>(Doc::solve(document));
    // The exact spectrum is written only with --exact, except for a custom system, whose CSV and
    // JSON always use it.
    const Module1::ExactSpectrum *exact = request.exact ? &solution->exact : nullptr;

    if (const QString problem = outputProblem(request); !problem.isEmpty())
        return refuse(problem);

    QString reason;
    // Every curve request, a .jdx or --curve with a .csv, goes to the curve writer whatever its
    // kind.
    switch (writesCurve(request) ? OutputKind::Jcamp : request.kind) {
        case OutputKind::Jcamp:
            reason = writeCurveOutput(request, document, *solution);
            break;
        case OutputKind::Csv:
            // The measured spectrum, when one was given, is passed to the line list as well.
            reason = Files::saveAtomically(request.output, [&](QIODevice &file) {
                // A custom system has no closed form: its exact lines are its line list.
                return Files::writeLineListCsv(file, solution->lines, inputs.parameters.MHZ,
                                               inputs.custom ? &solution->exact : exact,
                                               measured.spectrum ? &*measured.spectrum : nullptr);
            });
            break;
        case OutputKind::Json:
            reason = Files::writeFileAtomically(
                request.output,
                inputs.custom
                    ? Files::customLineListJson(Doc::customModel(inputs), inputs.parameters.MHZ, solution->exact)
                    : Files::lineListJson(inputs.system, inputs.parameters, solution->lines, exact));
            break;
        case OutputKind::Parameters:
            // A set that fails the check is refused as bad input rather than written.
            if (const QString invalid = Files::checkParameterSet(inputs); !invalid.isEmpty())
                return refuse(invalid);
            reason = Files::writeFileAtomically(request.output, Files::parameterSetText(inputs));
            break;
        case OutputKind::Png:
        case OutputKind::Svg:
        case OutputKind::Pdf:
            reason = writePictureOutput(request, document, solution, measured.spectrum);
            break;
    }
    // A write failure is not bad input: badInput stays false and the run exits with 1.
    if (!reason.isEmpty())
        return QStringLiteral("\"%1\" could not be written: %2").arg(request.output, reason);
    return {};
}

// Returns the exit status, or nothing when the window should open, with start filled in from the
// request.
std::optional<int> handle(int argc, char **argv, WindowStart &start)
{
    // Checked on the raw bytes before any decoding, since a lossy decode would name a different
    // file; refused with status 2.
    if (const int bad = undecodableArgument(argc, argv)) {
        print(stderr,
              QStringLiteral("vesmarq: argument %1 (\"%2\") is not valid UTF-8; rename the file or use another name\n")
                  .arg(bad)
                  .arg(oneLine(QFile::decodeName(QByteArray(argv[bad])))));
        return 2;
    }
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const Parsed parsed = parseArguments(arguments);
    if (!parsed.request) {
        print(stderr, QStringLiteral("vesmarq: %1\n").arg(parsed.error));
        return 2;
    }
    const Request &request = *parsed.request;
    switch (request.mode) {
        case Request::Mode::Help:
            print(stdout, helpText());
            return 0;
        case Request::Mode::Version:
            print(stdout, QStringLiteral("vesmarq %1\n")
                              .arg(QString::fromUtf8(Module1::kVersionText.data(),
                                                     static_cast<qsizetype>(Module1::kVersionText.size()))));
            return 0;
        case Request::Mode::Output: {
            // Installed only for file output, so Qt's own notes do not mix with the one line this
            // mode prints.
            qInstallMessageHandler(quietMessages);
            // --fit has its own writer and exit statuses, including 3.
            if (request.fit)
                return writeFitOutput(request);
            bool badInput = false;
            QString failure;
            try {
                failure = writeOutput(request, &badInput);
            } catch (const std::bad_alloc &) {
                failure = QStringLiteral("\"%1\" could not be written: not enough memory").arg(request.output);
                badInput = false;
            }
            if (failure.isEmpty())
                return 0;
            // Line breaks become spaces, then oneLine turns any remaining control characters into
            // "?", so standard error gets one line.
            print(stderr, QStringLiteral("vesmarq: %1\n").arg(oneLine(QString(failure).replace(u'\n', u' '))));
            return badInput ? 2 : 1;
        }
        // Nothing is read here: the window gets the file name and the changes to apply.
        case Request::Mode::Window:
            start.document = request.input;
            start.changes = request.changes;
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace Cli

#include "cli/run.h"

#include "cli/curveoutput.h"

#include <cstdio>
#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include "document/document.h"
#include "document/edits.h"
#include "files/linelist.h"
#include "measured/spectrum.h"
#include "simulation/exact.h"
#include "files/parameterfile.h"
#include "files/pictures.h"
#include "plot/scene.h"
#include "simulation/version.h"

namespace Cli {
namespace {

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// Qt's own notes (a missing runtime folder, say) are not the program's
// output: only its own line goes to standard error.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        print(stderr, QStringLiteral("vesmarq: %1\n").arg(message));
}

// Pictures need Qt Gui (fonts); without a display it draws offscreen.
std::unique_ptr<QGuiApplication> pictureApplication()
{
    if (QCoreApplication::instance())
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vesmarq";
    static char *argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

QString writeOutput(const Request &request, bool *badInput)
{
    const auto refuse = [badInput](const QString &reason) {
        if (badInput)
            *badInput = true;
        return reason;
    };
    if (badInput)
        *badInput = false;

    Files::ParameterSet set;
    if (!request.input.isEmpty()) {
        const Files::ParameterRead read = Files::readParameterFile(request.input);
        if (!read.set)
            return refuse(QStringLiteral("--input \"%1\": %2").arg(request.input, read.error));
        set = *read.set;
    }
    Doc::Document document;
    document.inputs = Doc::applied(request.changes, set);
    if (document.inputs.parameters.MHZ <= 0)
        return refuse(QStringLiteral("MHZ %1: the spectrometer frequency must be above 0 MHz")
                          .arg(document.inputs.parameters.MHZ));
    document.overlays.exact = request.exact;
    document.zoom = request.range;
    const Files::ParameterSet &inputs = document.inputs;

    Measured::ReadResult measured;
    if (!request.spectrum.isEmpty()) {
        measured = Measured::readSpectrumFile(QFile::encodeName(request.spectrum).toStdString());
        if (!measured.spectrum)
            return refuse(QStringLiteral("--spectrum \"%1\": %2")
                              .arg(request.spectrum, QString::fromStdString(measured.error)));
    }
    const auto solution = std::make_shared<const Doc::Solution>(Doc::solve(document));
    const Module1::ExactSpectrum *exact = request.exact ? &solution->exact : nullptr;

    const QFileInfo target(request.output);
    if (!target.absoluteDir().exists())
        return refuse(QStringLiteral("--output \"%1\": the folder \"%2\" does not exist")
                          .arg(request.output, QDir::toNativeSeparators(target.absolutePath())));
    if (target.isDir())
        return refuse(QStringLiteral("--output \"%1\" is a folder").arg(request.output));

    QString reason;
    switch (writesCurve(request) ? OutputKind::Jcamp : request.kind) {
        case OutputKind::Jcamp:
            reason = writeCurveOutput(request, document, *solution);
            break;
        case OutputKind::Csv:
        case OutputKind::Json: {
            const QByteArray text =
                request.kind == OutputKind::Csv
                    ? Files::lineListCsv(solution->lines, inputs.parameters.MHZ, exact,
                                         measured.spectrum ? &*measured.spectrum : nullptr)
                    : Files::lineListJson(inputs.system, inputs.parameters, solution->lines, exact);
            reason = Files::writeFileAtomically(request.output, text);
            break;
        }
        case OutputKind::Parameters:
            if (const QString invalid = Files::checkParameterSet(inputs); !invalid.isEmpty())
                return refuse(invalid);
            reason = Files::writeFileAtomically(request.output, Files::parameterSetText(inputs));
            break;
        case OutputKind::Png:
        case OutputKind::Svg:
        case OutputKind::Pdf: {
            const auto application = pictureApplication();
            const Files::PictureFormat format = request.kind == OutputKind::Png   ? Files::PictureFormat::Png
                                                : request.kind == OutputKind::Svg ? Files::PictureFormat::Svg
                                                                                  : Files::PictureFormat::Pdf;
            if (measured.spectrum) {
                auto trace = std::make_shared<Doc::MeasuredTrace>();
                trace->spectrum = std::move(*measured.spectrum);
                trace->name = QFileInfo(request.spectrum).fileName().toStdString();
                document.overlays.measured = std::move(trace);
            }
            const Plot::Scene scene =
                Plot::sceneOf(document, solution, Plot::Surface{request.width, request.height, 1});
            reason = Files::writePicture(request.output, format, scene, request.scale);
            break;
        }
    }
    if (!reason.isEmpty())
        return QStringLiteral("\"%1\" could not be written: %2").arg(request.output, reason);
    return {};
}

std::optional<int> handle(int argc, char **argv, WindowStart &start)
{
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
            qInstallMessageHandler(quietMessages);
            bool badInput = false;
            const QString failure = writeOutput(request, &badInput);
            if (failure.isEmpty())
                return 0;
            print(stderr, QStringLiteral("vesmarq: %1\n").arg(oneLine(QString(failure).replace(u'\n', u' '))));
            return badInput ? 2 : 1;
        }
        case Request::Mode::Window:
            start.document = request.input;
            start.changes = request.changes;
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace Cli

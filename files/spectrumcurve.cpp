/*
 * Turns a document's solved spectrum into the bytes of a curve file. spectrumCurveFile checks the
 * inputs with curveProblem, then picks the lines: the exact ones for a custom system, the
 * solution's lines otherwise. It samples them in curveShape from range.high down to range.low,
 * converted to Hz, and writes them as CSV or as compressed JCAMP-DX with a header from headerOf. A
 * refusal comes back as empty bytes and one translated sentence.
 */
#include "files/spectrumcurve.h"

#include <cmath>
#include <sstream>
#include <string>

#include <QCoreApplication>
#include <QDateTime>

#include "files/jcampdx.h"
#include "plot/manylines.h"
#include "plot/scene.h"
#include "simulation/poplename.h"
#include "simulation/systems.h"
#include "simulation/version.h"

namespace Files {

Plot::LineShape curveShape(const Doc::Inputs &inputs)
{
    // An empty result means the document's shape has no physical form, so the curve falls back to
    // a Lorentzian of the document's width.
    if (const auto shape = Plot::physicalShape(inputs))
        return *shape;
    return Plot::lorentzian(inputs.widthHz);
}

namespace {

// Why the curve cannot be made, or an empty text.
QString curveProblem(const Doc::Inputs &inputs, Doc::PpmRange range, std::size_t points)
{
    if (inputs.parameters.MHZ <= 0)
        return QCoreApplication::translate("Files", "The spectrometer frequency must be above 0 MHz.");
    // The strict comparison also refuses equal ends, so a range of 5 to 5 ppm is an empty range
    // and is turned down here.
    if (!std::isfinite(range.low) || !std::isfinite(range.high) || !(range.high > range.low))
        return QCoreApplication::translate("Files", "The range must run from a higher to a lower ppm.");
    // The check uses the same curveShape that sampling uses later, so a shape that passes here is
    // the one that gets sampled.
    if (!Plot::isValid(curveShape(inputs)))
        return QCoreApplication::translate("Files", "The line width must be 0.01 to 100 Hz and the mix 0 to 1.");
    if (points < 2 || points > kMaxJcampPoints)
        return QCoreApplication::translate("Files", "The curve needs 2 to %1 points.").arg(static_cast<qulonglong>(kMaxJcampPoints));
    return {};
}

JcampHeader headerOf(const Doc::Inputs &inputs)
{
    // A custom system is labelled by the name built from its model, and a named one by its table
    // label.
    const std::string label = inputs.custom ? Module1::popleName(Doc::customModel(inputs)).text
                                            : std::string(Module1::systemInfo(inputs.system).label);
    const std::string_view version = Module1::kVersionText;
    JcampHeader header;
    header.title = label + " spectrum, " + std::string(Doc::lineShapeName(inputs.lineShape));
    // The date is taken when the file is made, so two exports of the same document differ in this
    // header line.
    header.date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")).toStdString();
    header.origin = "Vesmarq " + std::string(version);
    header.owner = "public domain";
    return header;
}

}  // namespace

CurveFile spectrumCurveFile(const Doc::Document &document, const Doc::Solution &solution, Doc::PpmRange range,
                            std::size_t points, CurveFormat format)
{
    const Doc::Inputs &inputs = document.inputs;
    if (QString problem = curveProblem(inputs, range, points); !problem.isEmpty())
        return {{}, problem};
    const auto mhz = static_cast<double>(inputs.parameters.MHZ);
    // A custom system's spectrum is its exact one.
    const std::vector<Plot::SpectrumLine> lines =
        inputs.custom ? Plot::linesOf(solution.exact.lines) : Plot::spectrumLines(solution.lines);
    // The curve runs from high to low ppm: 10 to 0 ppm at 400 MHz gives firstHz 4000 and lastHz 0.
    const double firstHz = range.high * mhz;
    const double lastHz = range.low * mhz;
    const std::vector<double> intensity = Plot::sampleCurve(lines, curveShape(inputs), firstHz, lastHz, points);
    // A sample count other than the one asked for is refused, because the file's point count is
    // written from points.
    if (intensity.size() != points)
        return {{}, QCoreApplication::translate("Files", "The curve could not be sampled.")};
    const CurvePoints curve{intensity, firstHz, lastHz};
    if (format == CurveFormat::Csv) {
        std::ostringstream out;
        if (!writeCurveCsv(out, curve, mhz))
            return {{}, QCoreApplication::translate("Files", "The curve cannot be written as CSV.")};
        return {QByteArray::fromStdString(out.str()), {}};
    }
    const JcampText text = jcampDx(curve, mhz, headerOf(inputs), JcampForm::Compressed);
    if (text.text.empty())
        return {{}, QString::fromStdString(text.error)};
    return {QByteArray::fromStdString(text.text), {}};
}

}  // namespace Files

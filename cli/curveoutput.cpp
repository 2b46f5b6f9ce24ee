/*
 * Builds the document's curve over one ppm range as CSV or JCAMP and writes it atomically to the
 * request's output; a building error is returned with nothing written.
 */
#include "cli/curveoutput.h"

#include "files/parameterfile.h"
#include "files/spectrumcurve.h"
#include "plot/scene.h"

namespace Cli {

QString writeCurveOutput(const Request &request, const Doc::Document &document, const Doc::Solution &solution)
{
    // No zoom: the range that a scene of the request's size, without a solution and at scale 1,
    // would show.
    const Plot::PpmRange range =
        document.zoom
            ? *document.zoom
            : Plot::shownRange(Plot::sceneOf(document, nullptr, Plot::Surface{request.width, request.height, 1}).view);
    const Files::CurveFile file = Files::spectrumCurveFile(
        document, solution, range, request.points,
        request.kind == OutputKind::Jcamp ? Files::CurveFormat::Jcamp : Files::CurveFormat::Csv);
    if (!file.error.isEmpty())
        return file.error;
    return Files::writeFileAtomically(request.output, file.bytes);
}

}  // namespace Cli

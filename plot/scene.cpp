#include "plot/scene.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

#include "simulation/systems.h"

namespace Plot {
namespace {

// The shortest text that reads back as the same float.
std::string shortest(float value)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// The parameter line in the top right corner, in a font three quarters of
// the label font's size.
void drawParameterLine(QPainter &painter, const Scene &scene)
{
    const QString text = QString::fromStdString(parameterLine(scene));
    QFont font = painter.font();
    const double cw = static_cast<double>(scene.view.canvaswidth);
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(0.75 * font.pixelSize()))));
    painter.save();
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const double margin = metrics.averageCharWidth();
    const double x = std::max(0.0, cw - margin - metrics.horizontalAdvance(text));
    painter.drawText(QPointF(x, margin + metrics.ascent()), text);
    painter.restore();
}

}  // namespace

std::string parameterLine(const Scene &scene)
{
    using Module1::SpinSystem;
    const Module1::SystemInfo &info = Module1::systemInfo(scene.system);
    const Module1::Parameters &p = scene.parameters;
    std::string line = std::string(info.label) + "  " + std::to_string(p.MHZ) + " MHz";
    const auto add = [&line](const char *name, float value, const char *unit) {
        line += std::string("  ") + name + " " + shortest(value) + " " + unit;
    };
    const bool aaxx = scene.system == SpinSystem::AAXX;
    add("A", p.CSA, "ppm");
    if (info.usesB)
        add("B", p.CSB, "ppm");
    if (info.usesX)
        add("X", p.CSX, "ppm");
    add(aaxx ? "J(AX)" : "J(AB)", p.JCOUPLE, "Hz");
    if (info.usesAXCouplings) {
        add("J(AX)", p.JCOUPLEAX, "Hz");
        add("J(BX)", p.JCOUPLEBX, "Hz");
    }
    if (info.usesPrimes) {
        add("J(AA')", p.JCOUPLEAAPRIME, "Hz");
        add("J(XX')", p.JCOUPLEXXPRIME, "Hz");
        add("J(AX')", p.JCOUPLEAXPRIME, "Hz");
    }
    return line;
}

Scene currentScene(Module1::SpinSystem system)
{
    Scene scene;
    scene.system = system;
    scene.parameters = Module1::currentParameters();
    scene.lines = Module1::currentLineList();
    scene.mhz = Module1::MHZ;
    scene.view = currentView();
    return scene;
}

Spectrum drawScene(QPainter &painter, const Scene &scene)
{
    Spectrum spectrum = computeSpectrum(scene.lines, scene.mhz, scene.view);
    drawSpectrum(painter, spectrum);
    if (scene.showParameters && spectrum.drawable)
        drawParameterLine(painter, scene);
    return spectrum;
}

Spectrum paintScene(QPainter &painter, const Scene &scene)
{
    clearSurface(painter, scene.view);
    return drawScene(painter, scene);
}

}  // namespace Plot

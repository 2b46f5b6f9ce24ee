#include "plot/scene.h"

#include <QPainter>

namespace Plot {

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

bool drawScene(QPainter &painter, const Scene &scene)
{
    const Spectrum spectrum = computeSpectrum(scene.lines, scene.mhz, scene.view);
    drawSpectrum(painter, spectrum);
    return spectrum.warning;
}

bool paintScene(QPainter &painter, const Scene &scene)
{
    clearSurface(painter, scene.view);
    return drawScene(painter, scene);
}

}  // namespace Plot

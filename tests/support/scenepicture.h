#pragma once

// For the tests that look at the plot's pixels: a scene painted as the plot
// window paints it, whether a pixel is dark, and the main() that runs
// GoogleTest under a GUI application on the offscreen platform.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "plot/scene.h"

namespace TestSupport {

inline QImage pictureOf(const Plot::Scene &scene)
{
    QImage image(static_cast<int>(scene.view.canvaswidth), static_cast<int>(scene.view.canvasheight),
                 QImage::Format_RGB32);
    QPainter painter(&image);
    Plot::paintScene(painter, scene);
    return image;
}

inline bool dark(const QImage &image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

inline int runPixelTests(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace TestSupport

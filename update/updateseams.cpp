/*
 * Supplies the desktop and network services the update window uses and keeps the one shared
 * Services object. services() builds it from defaultServices() on its first call, and tests change
 * members through the reference it returns. Every later caller sees those changes.
 */
#include "update/updateseams.h"

#include "simulation/version.h"
#include "update/windowdownload.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QPalette>
#include <QStandardPaths>
#include <QUrl>

namespace Update {

namespace {

QString desktopFolder()
{
    QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // A writable location can name a folder that does not exist; then the result is empty, which
    // the Services comment treats as no desktop folder.
    if (!desktop.isEmpty() && QDir(desktop).exists())
        return desktop;
    return {};
}

QString homeFolder() { return QStandardPaths::writableLocation(QStandardPaths::HomeLocation); }

bool openFile(const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

// Asks the platform's network information backend once it is loaded; where
// no backend can be loaded, or it cannot tell, a connection is assumed and the
// request itself decides.
bool networkPresent()
{
    // The backend is loaded only while none is; later calls reuse the loaded instance.
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation *info = QNetworkInformation::instance();
    return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

}  // namespace

bool desktopIsDark()
{
    const QPalette palette = QGuiApplication::palette();
    // For example, a window lightness of 30 under text at 230 reads as dark.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

Services defaultServices()
{
    Services s;
    s.desktopFolder = desktopFolder;
    s.homeFolder = homeFolder;
    s.openFile = openFile;
    s.darkMode = desktopIsDark;
    s.networkPresent = networkPresent;
    s.websource = defaultWebsource();
    s.runningVersion = std::string(Module1::kVersionText);
    return s;
}

Services &services()
{
    // Built once, on the first call.
    static Services current = defaultServices();
    return current;
}

}  // namespace Update

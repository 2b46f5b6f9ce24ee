// What the update window asks of the desktop and the network, gathered in one
// place. The program runs with the defaults; the tests replace single members
// (a temporary desktop folder, a recording file opener, a throw-away
// certificate authority, short time-outs).
#pragma once

#include <QSslConfiguration>
#include <QString>

#include <functional>
#include <string>
#include <optional>

namespace Update {

struct Services {
    // The update site's base address (ending in "/"), where the version file
    // and the archive are fetched, and the version the program runs.
    std::string websource;
    std::string runningVersion;

    // The user's desktop folder, where the archive is saved; empty when there
    // is none.
    std::function<QString()> desktopFolder;

    // The user's home folder, where the archive is saved when there is no
    // desktop folder.
    std::function<QString()> homeFolder;

    // Opens a received file with the desktop's default application for its
    // type; false when that failed.
    std::function<bool(const QString &path)> openFile;

    // True when the desktop is in dark mode.
    std::function<bool()> darkMode;

    // False only when the computer is known to have no network connection.
    std::function<bool()> networkPresent;

    // TLS settings of both requests. Empty: Qt's defaults (the system's
    // certificate authorities). Either way the server's certificate is always
    // verified; only the trusted authorities can be changed here, and only by
    // code that links this library.
    std::optional<QSslConfiguration> tlsConfiguration;

    // Limits of the two requests.
    int checkDeadlineMs = 30000;  // the whole version check, in milliseconds
    int downloadStallMs = 30000;  // the download without any data arriving, in milliseconds
    // The download must bring at least minimumRate bytes a second, measured
    // over each span of rateWindowMs milliseconds.
    int rateWindowMs = 30000;
    qint64 minimumRate = 4096;
    qint64 archiveLimit = 200'000'000;  // the largest archive accepted, in bytes
};

// Whether the desktop is in dark mode: its palette's window background is
// darker than its text (Qt 6.4 has no colour-scheme query). The about box
// asks it too.
bool desktopIsDark();

// The services the update window uses; they start as defaultServices().
Services &services();

// The program's own services: QStandardPaths, QDesktopServices, the
// application palette and QNetworkInformation.
Services defaultServices();

}  // namespace Update

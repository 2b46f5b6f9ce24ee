// Shows the update window for a look by eye, fed by a plain HTTP server on
// 127.0.0.1 that offers a newer version and sends half of the archive.
//   update_windowdownload_preview [offer|downloading|uptodate|dark]
// Quits by itself after 30 seconds; saves nothing outside a temporary folder.
#include "simulation/module1.h"
#include "update/updateseams.h"
#include "update/windowdownload.h"

#include <QApplication>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Without an argument the window is shown in the offer state.
    const QString state = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("offer");
    // Both of these states are served the version equal to runningVersion below, so no newer
    // version is offered.
    const bool upToDate = state == "uptodate" || state == "dark";

    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        return 1;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket *socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, upToDate] {
            const QByteArray request = socket->readAll();
            // A request naming the version file gets the version text; any other request is
            // treated as the archive download.
            if (request.contains("Vesmarq_version.txt")) {
                const QByteArray body = upToDate ? "2.02 September 7, 2025" : "2.03 October 1, 2025";
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                              "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
            } else {
                // The header announces 100000 bytes, but only 40000 are sent and the connection
                // stays open, so the download stalls partway and never finishes.
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n" +
                              QByteArray(40000, 'z'));
            }
        });
    });

    // The temporary folder serves as the desktop, so anything saved lands there and is removed
    // when the object goes.
    QTemporaryDir desktop;
    Update::Services &s = Update::services();
    s.desktopFolder = [&] { return desktop.path(); };
    // Reports success without opening anything.
    s.openFile = [](const QString &) { return true; };
    s.networkPresent = [] { return true; };
    s.darkMode = [state] { return state == "dark"; };
    s.runningVersion = "2.02 September 7, 2025";
    // Points the update source at the local server, on the port chosen when it started listening.
    Update::services().websource = QStringLiteral("http://127.0.0.1:%1/classes/programs/").arg(server.serverPort()).toStdString();

    QWidget plot;
    plot.setWindowTitle(QStringLiteral("AB NMR spectrum"));
    plot.setGeometry(40, 60, 700, 500);
    plot.show();
    Update::showWindowDownload(&plot);
    if (state == "downloading") {
        // After 1.5 seconds the button named PushButton2 is clicked in the current update window,
        // to reach the state named downloading; if no window is current, nothing happens.
        QTimer::singleShot(1500, [] {
            if (auto *w = Update::WindowDownload::current())
                w->findChild<QPushButton *>(QStringLiteral("PushButton2"))->click();
        });
    }
    // Ends the event loop after 30 seconds, so the preview closes by itself.
    QTimer::singleShot(30000, &app, &QApplication::quit);
    return app.exec();
}

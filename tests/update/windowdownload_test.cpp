// The update window against real HTTPS servers on 127.0.0.1, started by this
// test with a certificate authority made for the run and trusted by this
// process only.
#include "update/windowdownload.h"
#include "simulation/module1.h"
#include "update/updateseams.h"

#include "tests/update/testzip.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

#include <unistd.h>

using Update::WindowDownload;

namespace {

// The running version the window reports, set on the services seam in initTestCase; check_data's
// expected messages repeat the same text.
const char *const kVersion = "2.02 September 7, 2025";

// One canned answer of the test server, misbehaving on demand.
struct Route {
    // Only the status line changes with it: the body, length and other headers are sent as for
    // 200.
    int status = 200;
    QByteArray body{};
    bool chunked = false;     // Transfer-Encoding: chunked, no total size
    // pump caps it at size(); a negative value means the whole body goes out at once.
    qsizetype hold = -1;      // send only this much of the body until release()
    bool hang = false;        // read the request, never answer
    // The server still sends only size() bytes, so a larger value leaves the client short of the
    // announced length when the connection closes.
    qsizetype declared = -1;  // Content-Length when it differs from the body
    bool noLength = false;    // neither Content-Length nor chunked: the body ends with the connection
    // pump acts on it only once hold is reached and the socket has no bytes left to write.
    bool cut = false;         // at hold, drop the connection without a TLS close_notify
    // Sending then comes only from the timer set up in readRequest, one byte per tick, and hold
    // still caps it.
    int trickleMs = 0;        // the body one byte at a time, this many milliseconds apart
    // Written into the header as given; the download tests use a path-only value on the same
    // server.
    QByteArray location{};    // a Location header
    // The body goes on with block repeated, then tail; the server makes it
    // piece by piece as the connection takes it.
    QByteArray block{};
    // With block empty the middle part has size zero, whatever repeat is.
    qint64 repeat = 0;
    QByteArray tail{};

    // The full body length, used for Content-Length and to know when an answer is done, without
    // building the repeated part in memory.
    qint64 size() const { return body.size() + block.size() * repeat + tail.size(); }
    // Bytes [pos, pos + length) of the body.
    QByteArray slice(qint64 pos, qint64 length) const
    {
        // Example with a 10-byte body, a 4-byte block repeated 3 times and a 2-byte tail (size
        // 24): slice(12, 5) takes block bytes 2..4, then block bytes 0..3, ending at 17.
        QByteArray out;
        const qint64 blocks = block.size() * repeat;
        // end is clamped to size(), so a request past the end returns fewer bytes, and nothing
        // when pos is already at or past size().
        for (qint64 end = std::min(pos + length, size()); pos < end;) {
            QByteArrayView from;
            qint64 offset = 0;
            if (pos < body.size()) {
                from = body;
                offset = pos;
            } else if (pos < body.size() + blocks) {
                from = block;
                // The offset wraps within the block: position 12 in the example above is (12 - 10)
                // % 4 = 2.
                offset = (pos - body.size()) % block.size();
            } else {
                from = tail;
                offset = pos - body.size() - blocks;
            }
            // take stops at the end of the current segment, so the next pass of the loop starts in
            // the following segment.
            const qint64 take = std::min(end - pos, from.size() - offset);
            out += from.sliced(offset, take);
            pos += take;
        }
        return out;
    }
};

// A small HTTPS/1.1 server: one request per connection, answers from routes.
class TestServer : public QObject {
public:
    // Keyed by the request path as it appears in the request line, leading slash included, as
    // built by path().
    QHash<QByteArray, Route> routes;
    // Counted for every complete request header, including unknown paths and hung routes, and
    // never reset between tests.
    QHash<QByteArray, int> hits;

    // Connection handling is wired before listening; the result is false when the port cannot be
    // bound.
    bool listen(const QSslCertificate &cert, const QSslKey &key)
    {
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(cert);
        config.setPrivateKey(key);
        config.setPeerVerifyMode(QSslSocket::VerifyNone);  // no client certificates
        server_.setSslConfiguration(config);
        connect(&server_, &QTcpServer::pendingConnectionAvailable, this, &TestServer::accept);
        // Port 0 is implied, so each server gets a free port on the loopback address.
        return server_.listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return server_.serverPort(); }
    QString base(const QString &prefix) const
    {
        return QStringLiteral("https://127.0.0.1:%1/%2/classes/programs/").arg(port()).arg(prefix);
    }
    // Sockets accepted and not yet disconnected; the tests poll this to see that the client has
    // closed its connection.
    int openConnections() const { return int(sockets_.size()); }

    // Sends the rest of every held answer.
    void release()
    {
        // The first pass only marks; the second pumps over a copy of the keys, since pump may
        // erase entries from answers_.
        for (auto it = answers_.begin(); it != answers_.end(); ++it)
            it->released = true;
        for (QSslSocket *socket : answers_.keys())
            pump(socket);
    }

private:
    // The route is copied per connection; pos counts the body bytes already handed to the socket.
    struct Answer {
        Route route;
        qint64 pos = 0;
        bool released = false;
    };

    void accept()
    {
        // Each signal drains every pending connection, not only one.
        while (auto *socket = qobject_cast<QSslSocket *>(server_.nextPendingConnection())) {
            sockets_.insert(socket);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
            // Each batch of encrypted bytes leaving the socket calls pump again, so sending keeps
            // pace with what the connection takes.
            connect(socket, &QSslSocket::encryptedBytesWritten, this, [this, socket] { pump(socket); });
            // The socket is taken out of every table, then deleted later because this runs inside
            // its own signal.
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                sockets_.remove(socket);
                requests_.remove(socket);
                answers_.remove(socket);
                socket->deleteLater();
            });
        }
    }

    void readRequest(QSslSocket *socket)
    {
        // The request may come in several readyRead calls, so its bytes pile up per socket until
        // the blank line ends the headers.
        QByteArray &buffer = requests_[socket];
        buffer += socket->readAll();
        // Only the headers matter; anything after the blank line is ignored.
        if (!buffer.contains("\r\n\r\n"))
            return;
        // For "GET /x/classes/programs/a.txt HTTP/1.1" the second space-separated token is
        // "/x/classes/programs/a.txt".
        const QByteArray path = buffer.split(' ').value(1);
        buffer.clear();
        ++hits[path];
        // A path without a route answers 404 with a short plain body.
        const Route route = routes.value(path, Route{.status = 404, .body = "no such file"});
        // The request is already counted; no header is ever written and the connection stays open
        // until the client drops it.
        if (route.hang)
            return;
        // Every answer carries Connection: close, matching one request per connection.
        QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + (route.status == 200 ? " OK" : " Other") +
                          "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n";
        if (!route.location.isEmpty())
            head += "Location: " + route.location + "\r\n";
        // chunked takes precedence over noLength and declared; noLength leaves the end of the body
        // to the closing of the connection.
        if (route.chunked)
            head += "Transfer-Encoding: chunked\r\n";
        else if (!route.noLength)
            head +=
                "Content-Length: " + QByteArray::number(route.declared >= 0 ? route.declared : route.size()) + "\r\n";
        socket->write(head + "\r\n");
        // Stored before the first pump, which finds the answer through this table.
        answers_.insert(socket, Answer{route});
        if (route.trickleMs > 0) {
            // Parented to the socket, the timer goes away with it; each tick sends at most one
            // byte.
            auto *timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, this, [this, socket] { pump(socket, 1); });
            timer->start(route.trickleMs);
            return;
        }
        pump(socket);
    }

    // Writes what the answer allows now, while the connection's own buffer is
    // short: at most limit bytes when given.
    void pump(QSslSocket *socket, qint64 limit = -1)
    {
        // No answer means none was started (a hung route) or it has already finished or been cut.
        auto it = answers_.find(socket);
        if (it == answers_.end())
            return;
        Answer &a = *it;
        const qint64 total = a.route.size();
        // With hold 32768 and a 100000-byte body, stop is 32768 until release() marks the answer
        // released, then 100000.
        const qint64 stop = a.route.hold >= 0 && !a.released ? std::min<qint64>(a.route.hold, total) : total;
        // Calls from encryptedBytesWritten or release() send nothing on a trickling route.
        if (limit < 0 && a.route.trickleMs > 0)
            return;  // only the trickle's timer sends
        // Writing pauses once 512 KiB wait in the socket's buffers and resumes on the next
        // encryptedBytesWritten, so even a 96 MB made-up body never sits in memory at once; in
        // limit mode buffering is ignored.
        while (a.pos < stop && (limit >= 0 || socket->encryptedBytesToWrite() + socket->bytesToWrite() < 512 * 1024)) {
            const QByteArray piece =
                a.route.slice(a.pos, std::min<qint64>(stop - a.pos, limit >= 0 ? limit : 64 * 1024));
            a.pos += piece.size();
            // In chunked mode each piece gets its size in hex before it, so a 65536-byte piece
            // goes out as "10000\r\n", the piece, "\r\n".
            socket->write(a.route.chunked ? QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n" : piece);
            if (limit >= 0)
                break;
        }
        // Copied before erase, which invalidates the reference a.
        const bool chunked = a.route.chunked;
        // After the last byte the terminating zero-size chunk goes out for chunked answers, then
        // an orderly disconnect.
        if (a.pos == total) {
            answers_.erase(it);
            if (chunked)
                socket->write("0\r\n\r\n");
            socket->disconnectFromHost();
        } else if (a.pos == stop && a.route.cut && socket->encryptedBytesToWrite() + socket->bytesToWrite() == 0) {
            // Everything sent has left; the connection ends without a TLS
            // close_notify.
            answers_.erase(it);
            socket->abort();
        }
    }

    // Sockets with an unfinished connection, counted by openConnections().
    QSet<QTcpSocket *> sockets_;
    // Request bytes received so far, per socket, until the header ends.
    QHash<QTcpSocket *, QByteArray> requests_;
    // Answers still being sent; an entry disappears when the body is complete, the connection is
    // cut, or the socket disconnects.
    QHash<QSslSocket *, Answer> answers_;
    QSslServer server_;  // last: its sockets go before the tables they update
};

// Resident memory of this process in bytes (Linux), 0 where unknown.
qint64 residentBytes()
{
    // Linux only; anywhere the file cannot be opened the caller sees 0 and the memory test is
    // skipped.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The second field of statm is resident pages; 5000 pages at 4096 bytes give 20,480,000. A
    // missing field reads as 0.
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// A path segment of its own for each test row.
QString slug(const char *tag)
{
    // In test function "check", tag "newer, line end" becomes "check-newer-line-end": lowered,
    // with each run of other characters replaced by one dash.
    return QStringLiteral("%1-%2").arg(QTest::currentTestFunction(), QString::fromLatin1(tag).toLower().replace(
                                                                         QRegularExpression("[^a-z0-9]+"), "-"));
}

// Messages separate lines with '\r' and the labels show '\n', so "a\rb" becomes "a\nb"; the copy
// leaves the const argument alone.
QString shown(const QString &composed) { return QString(composed).replace(QLatin1Char('\r'), QLatin1Char('\n')); }

template <typename T>
T *control(QWidget *window, const char *name)
{
    // Searched by object name among all descendants; a missing control ends the run at once rather
    // than failing later on a null pointer.
    T *c = window->findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// The archive the tests offer: a zip whose one entry is long enough to arrive
// in several pieces.
QByteArray testArchive()
{
    // 96 KiB filled from a formula of the index, not a run of one byte.
    QByteArray data(96 * 1024, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char((i * 7919) >> 3);
    // A zip with one entry at this path, built by the test helper.
    return TestZip::makeZip("Vesmarq.app/Contents/MacOS/Vesmarq", data);
}

// The download's limits of one test row (the program's own are far longer).
struct Limits {
    // The defaults equal what init() puts on the services, so a row given Limits{} runs under the
    // same limits as the other tests.
    int stallMs = 20000;
    int rateWindowMs = 20000;
    qint64 minimumRate = 1;
    qint64 archiveLimit = 200'000'000;
};

// Every download failure message is "The download failed: " plus a reason plus this ending.
const QString kFailureEnd = QStringLiteral(".\rPlease check network or use a browser to access link.");

}  // namespace

// These declarations let QTest data columns and QFETCH carry Route and Limits.
Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(Limits)

class WindowDownloadTest : public QObject {
    Q_OBJECT

private slots:
    // initTestCase runs once for the whole run; init and cleanup run around each test function,
    // and around each of its data rows.
    void initTestCase();
    void init();
    void cleanup();

    void defaultWebsource();
    void darkModeFollowsPalette();
    void controls_data();
    void controls();
    void check_data();
    void check();
    void menuEntryShowsOneWindow();
    void closingDuringCheck_data();
    void closingDuringCheck();
    void download_data();
    void download();
    void downloadMemoryStaysFlat();
    void closingMidDownload_data();
    void closingMidDownload();
    void downloadFailure_data();
    void downloadFailure();

private:
    // Opens the window for a site that offers "2.03 October 1, 2025" under
    // prefix and waits for the offer.
    WindowDownload *openOffer(const QString &prefix, const Route &archive);
    // Everything in the folder, links and folders too.
    static QStringList entries(const QString &folder)
    {
        // QDir::System also lists broken symbolic links, so a dangling link at the archive's name
        // counts as an entry; results are sorted by name.
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                      QDir::Name);
    }
    // The temporary desktop of the current test, whatever desktopFolder_ currently answers.
    QStringList desktopEntries() const { return entries(desktop_->path()); }
    static QByteArray path(const QString &prefix, const char *file)
    {
        // For prefix "menu" and "Vesmarq_version.txt" this is
        // "/menu/classes/programs/Vesmarq_version.txt", the form the servers match in routes.
        return "/" + prefix.toUtf8() + "/classes/programs/" + file;
    }

    // Holds the key material for the whole run and the files that link rows point at.
    QTemporaryDir certs_;
    QSslCertificate serverCert_;
    QSslKey serverKey_;
    // Both servers live for the whole run; each test row works under a prefix of its own from
    // slug(), so routes and hits do not collide between rows.
    TestServer trusted_;
    TestServer untrusted_;
    // A loopback port with nothing listening, for the refused row.
    quint16 closedPort_ = 0;
    // Both folders are made anew in init() and removed when replaced.
    std::unique_ptr<QTemporaryDir> desktop_;
    std::unique_ptr<QTemporaryDir> home_;
    // A test may clear it or point it at a folder that does not exist.
    QString desktopFolder_;  // what the desktop folder service answers
    // The window's parent; init() places it so window positions can be checked against it.
    std::unique_ptr<QWidget> plot_;
    // Each path handed to the openFile seam, in order.
    QStringList opened_;
    bool dark_ = false;
    bool online_ = true;
    // What the openFile seam answers; false makes opening the saved archive fail.
    bool opens_ = true;
};

void WindowDownloadTest::initTestCase()
{
    QVERIFY(certs_.isValid());
    // A throw-away authority, a server certificate for 127.0.0.1 signed by it,
    // and a self-signed one nobody trusts.
    const QString ec = QStringLiteral("ec_paramgen_curve:prime256v1");
    // Run in order: the third command signs the server request with the authority made by the
    // first and reads server.ext, which is written before the loop.
    const QList<QStringList> commands = {
        {"req", "-x509", "-newkey", "ec", "-pkeyopt", ec, "-nodes", "-days", "2", "-subj", "/CN=Vesmarq test CA",
         "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign", "-keyout",
         "ca.key", "-out", "ca.pem"},
        {"req", "-newkey", "ec", "-pkeyopt", ec, "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", "server.key", "-out",
         "server.csr"},
        {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-days", "2",
         "-extfile", "server.ext", "-out", "server.pem"},
        {"req", "-x509", "-newkey", "ec", "-pkeyopt", ec, "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
         "subjectAltName=IP:127.0.0.1", "-keyout", "untrusted.key", "-out", "untrusted.pem"},
    };
    QFile ext(certs_.filePath("server.ext"));
    QVERIFY(ext.open(QIODevice::WriteOnly));
    ext.write(
        "basicConstraints=CA:FALSE\nkeyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n"
        "subjectAltName=IP:127.0.0.1\n");
    ext.close();
    // Each command gets 30 seconds; a nonzero exit fails the run with openssl's own error output.
    for (const QStringList &args : commands) {
        QProcess openssl;
        openssl.setWorkingDirectory(certs_.path());
        openssl.start(QStringLiteral("openssl"), args);
        QVERIFY2(openssl.waitForFinished(30000), "the openssl command-line tool is needed");
        QVERIFY2(openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0,
                 openssl.readAllStandardError().constData());
    }
    // An unreadable file yields an empty array, which the null checks and listen() calls below
    // then catch.
    auto read = [this](const char *name) {
        QFile f(certs_.filePath(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QSslCertificate ca(read("ca.pem"));
    QVERIFY(!ca.isNull());
    serverCert_ = QSslCertificate(read("server.pem"));
    // The keys come from the ec key type passed to openssl, so they are read as elliptic-curve
    // keys.
    serverKey_ = QSslKey(read("server.key"), QSsl::Ec);
    QVERIFY(trusted_.listen(serverCert_, serverKey_));
    QVERIFY(untrusted_.listen(QSslCertificate(read("untrusted.pem")), QSslKey(read("untrusted.key"), QSsl::Ec)));
    {
        // The server goes out of scope at the brace, leaving its port with nothing listening.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        closedPort_ = closed.serverPort();
    }

    // No proxy, so requests go straight to the loopback servers.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    Update::Services &s = Update::services();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // setCaCertificates replaces the default roots: only the run's authority is trusted, and the
    // self-signed certificate of untrusted_ does not verify.
    tls.setCaCertificates({ca});
    s.tlsConfiguration = tls;
    // Each lambda reads the fixture's current field on every call, so a change made by a test
    // takes effect without touching the services again.
    s.desktopFolder = [this] { return desktopFolder_; };
    s.homeFolder = [this] { return home_->path(); };
    s.openFile = [this](const QString &path) {
        opened_ << path;
        return opens_;
    };
    s.darkMode = [this] { return dark_; };
    s.networkPresent = [this] { return online_; };

    // Every version comparison in the tests is made against this value.
    s.runningVersion = kVersion;
}

void WindowDownloadTest::init()
{
    // New folders for each test, so the checks for empty desktops start from nothing.
    desktop_ = std::make_unique<QTemporaryDir>();
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(desktop_->isValid() && home_->isValid());
    desktopFolder_ = desktop_->path();
    opened_.clear();
    opens_ = true;
    dark_ = false;
    online_ = true;
    Update::Services &s = Update::services();
    // These reset whatever check and downloadFailure changed in the previous test.
    s.checkDeadlineMs = 20000;
    s.downloadStallMs = 20000;
    s.rateWindowMs = 20000;
    s.minimumRate = 1;
    s.archiveLimit = 200'000'000;
    plot_ = std::make_unique<QWidget>();
    // The plot sits at x = 120; menuEntryShowsOneWindow expects the window 10 pixels to the right
    // of it.
    plot_->setGeometry(120, 90, 600, 400);
    plot_->show();
}

void WindowDownloadTest::cleanup()
{
    if (WindowDownload *w = WindowDownload::current())
        w->close();
    // Running deferred deletions here lets the next line see whether a window is still current
    // after closing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!WindowDownload::current());
    // Held answers finish, so their connections end before the next test starts.
    trusted_.release();
    trusted_.routes.clear();
    plot_.reset();
}

void WindowDownloadTest::defaultWebsource()
{
    const QUrl url(QString::fromStdString(Update::defaultWebsource()));
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QVERIFY(!url.host().isEmpty());
    QCOMPARE(url.path(), QStringLiteral("/classes/programs/"));
    // Comparing the round trip through QUrl shows the string is already in QUrl's own canonical
    // form.
    QCOMPARE(url.toString(), QString::fromStdString(Update::defaultWebsource()));
}

void WindowDownloadTest::darkModeFollowsPalette()
{
    const QPalette saved = QApplication::palette();
    QPalette palette = saved;
    // The real dark-mode test from defaultServices, not the seam this fixture installs.
    const auto darkMode = Update::defaultServices().darkMode;
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(palette);
    QVERIFY(darkMode());
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    QApplication::setPalette(palette);
    QVERIFY(!darkMode());
    // The saved palette is put back so later tests see the application's own colours.
    QApplication::setPalette(saved);
}

void WindowDownloadTest::controls_data()
{
    // Each row's data tag is a control's object name; geometry is in the window's coordinates and
    // visibility is relative to the window.
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("text");
    QTest::newRow("StaticText3") << QRect(17, 13, 100, 20) << true << "Vesmarq";
    QTest::newRow("Label1") << QRect(280, 4, 88, 38) << true << "The Vesmarq\nteam";
    QTest::newRow("StaticText1") << QRect(17, 43, 341, 75) << true << "You are running version";
    QTest::newRow("PushButton1") << QRect(192, 119, 80, 20) << true << "Close";
    QTest::newRow("PushButton2") << QRect(278, 119, 85, 20) << false << "Download";
    QTest::newRow("StaticText2") << QRect(18, 124, 248, 35) << false
                                 << "Downloading to desktop...\nThis window will close when finished.";
    QTest::newRow("ProgressBar1") << QRect(18, 155, 335, 20) << false << "";
    // The placeholder is swapped for the websource at run time, since the port is only known then.
    QTest::newRow("EditField1") << QRect(14, 173, 342, 22) << true << "(websource)";
}

// The window while it waits for the answer.
void WindowDownloadTest::controls()
{
    QFETCH(QRect, geometry);
    QFETCH(bool, visible);
    QFETCH(QString, text);
    // The version file never answers, so the window stays in its waiting state for every row.
    trusted_.routes[path("controls", "Vesmarq_version.txt")].hang = true;
    Update::services().websource = trusted_.base("controls").toStdString();
    if (text == "(websource)")
        text = trusted_.base("controls");
    Update::showWindowDownload(plot_.get());
    WindowDownload *w = WindowDownload::current();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Update"));
    QCOMPARE(w->size(), QSize(370, 200));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(w->windowFlags().testFlag(Qt::Tool));
    QVERIFY(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->parentWidget(), plot_.get());
    // No message is set while the answer is awaited.
    QVERIFY(w->message().empty());

    QWidget *c = w->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(c);
    QCOMPARE(c->geometry(), geometry);
    // isVisibleTo(w) checks the control's own state, apart from whether the window itself is on
    // screen.
    QCOMPARE(c->isVisibleTo(w), visible);
    if (auto *l = qobject_cast<QLabel *>(c))
        QCOMPARE(l->text(), text);
    if (auto *b = qobject_cast<QPushButton *>(c))
        QCOMPARE(b->text(), text);
    if (auto *e = qobject_cast<QLineEdit *>(c)) {
        QCOMPARE(e->text(), text);
        QVERIFY(!e->hasFrame());
        QVERIFY(!e->isReadOnly());
    }
    if (auto *p = qobject_cast<QProgressBar *>(c)) {
        QCOMPARE(p->maximum(), 100);
        QCOMPARE(p->value(), 0);
    }
    // The default button is the one the Return key presses in the download test.
    QVERIFY(control<QPushButton>(w, "PushButton2")->isDefault());
    QVERIFY(control<QLabel>(w, "StaticText3")->font().bold());
}

void WindowDownloadTest::check_data()
{
    // untrusted uses the self-signed server, refused the closed port, hung and trickling get a
    // 1-second deadline, offline has the network seam answer false.
    QTest::addColumn<QString>("site");  // trusted, untrusted, refused, hung, trickling, offline
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("message");

    // Message lines are joined with '\r'; shown() turns them into '\n' for the label.
    const QString offer =
        "The newest version is %1.\rYou are running version 2.02 September 7, 2025.\r\r"
        "Download latest version to desktop?";
    const QString older = "You are running version 2.02 September 7, 2025\rwhich is newer than online %1.";
    const QString upToDate =
        "You are running version 2.02 September 7, 2025.\r\r"
        "This 64 bit version of Vesmarq is up to date.";
    const QString markup = "There is a problem with the update link.\rPlease use a browser to access link.";
    const QString noNetwork = "Web connection was unsuccessful.\rPlease check network or use a browser to access link.";
    const QByteArray same = kVersion;

    QTest::newRow("newer") << "trusted" << 200 << QByteArray("2.03 October 1, 2025") << false
                           << offer.arg("2.03 October 1, 2025");
    QTest::newRow("newer, line end") << "trusted" << 200 << QByteArray("2.03 October 1, 2025\n") << false
                                     << offer.arg("2.03 October 1, 2025");
    // 10.00 ranks above 2.02, so versions are compared as numbers, not as text.
    QTest::newRow("newer by number, 10.00")
        << "trusted" << 200 << QByteArray("10.00 January 31, 2030") << false << offer.arg("10.00 January 31, 2030");
    QTest::newRow("older") << "trusted" << 200 << QByteArray("2.01 May 1, 2024") << true
                           << older.arg("2.01 May 1, 2024");
    // 2.1 counts as older than 2.02 here, and the date after it plays no part.
    QTest::newRow("older by number, 2.1")
        << "trusted" << 200 << QByteArray("2.1 May 1, 2030") << false << older.arg("2.1 May 1, 2030");
    QTest::newRow("equal") << "trusted" << 200 << same << false << upToDate;
    QTest::newRow("equal, dark") << "trusted" << 200 << same << true << upToDate + "\rCurrently running in dark mode.";
    QTest::newRow("equal plus line end") << "trusted" << 200 << same + "\n" << false << upToDate;
    QTest::newRow("equal amid white space") << "trusted" << 200 << " \t" + same + " \r\n\r\n" << false << upToDate;
    // A matching number with another date, in lower case, still counts as up to date.
    QTest::newRow("equal number, other date")
        << "trusted" << 200 << QByteArray("2.02 september 8, 2025") << false << upToDate;
    QTest::newRow("UTF-8") << "trusted" << 200 << QByteArray("2.03 Ao\xc3\xbbt 1, 2025") << false
                           << offer.arg(QString::fromUtf8("2.03 Ao\xc3\xbbt 1, 2025"));
    // Every body that is not a single version line, and any non-200 answer, gives the same link
    // message.
    QTest::newRow("empty") << "trusted" << 200 << QByteArray() << false << markup;
    QTest::newRow("white space only") << "trusted" << 200 << QByteArray(" \r\n") << false << markup;
    QTest::newRow("binary") << "trusted" << 200 << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << false << markup;
    // The explicit length keeps the trailing NUL in the array.
    QTest::newRow("NUL") << "trusted" << 200 << QByteArray("2.03 October 1, 2025\0", 21) << false << markup;
    QTest::newRow("4000 characters") << "trusted" << 200 << "2.03 " + QByteArray(3980, 'x') + " 1, 2025" << false
                                     << markup;
    QTest::newRow("carriage returns add lines")
        << "trusted" << 200 << QByteArray("2.03 October 1, 2025\rYour computer is at risk.\rCall 555-0100") << false
        << markup;
    QTest::newRow("no date") << "trusted" << 200 << QByteArray("2.03") << false << markup;
    QTest::newRow("markup") << "trusted" << 200 << QByteArray("<html><body>Moved</body></html>") << false << markup;
    QTest::newRow("markup later") << "trusted" << 200 << QByteArray("2.03<br>") << false << markup;
    QTest::newRow("oversized") << "trusted" << 200 << QByteArray(5000, '9') << false << markup;
    QTest::newRow("404 page") << "trusted" << 404 << QByteArray("<html><h1>Not Found</h1></html>") << false << markup;
    QTest::newRow("404 plain") << "trusted" << 404 << QByteArray("9.99 May 1, 2030") << false << markup;
    // Every connection failure, whatever its cause, gives the same network message.
    QTest::newRow("untrusted certificate") << "untrusted" << 200 << same << false << noNetwork;
    QTest::newRow("refused") << "refused" << 200 << same << false << noNetwork;
    QTest::newRow("hung") << "hung" << 200 << same << false << noNetwork;
    // One byte every 50 ms would take over three minutes.
    QTest::newRow("trickling") << "trickling" << 200 << same + QByteArray(4000, ' ') << false << noNetwork;
    QTest::newRow("offline") << "offline" << 200 << same << false << noNetwork;
}

void WindowDownloadTest::check()
{
    QFETCH(QString, site);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, dark);
    QFETCH(QString, message);

    const QString prefix = slug(QTest::currentDataTag());
    const QByteArray file = path(prefix, "Vesmarq_version.txt");
    TestServer &server = site == "untrusted" ? untrusted_ : trusted_;
    // Slow sites are the ones where only the check deadline ends the wait.
    const bool slow = site == "hung" || site == "trickling";
    server.routes[file] =
        Route{.status = status, .body = body, .hang = site == "hung", .trickleMs = site == "trickling" ? 50 : 0};
    // The refused row points at the closed port with any prefix, since no request is ever read
    // there.
    Update::services().websource = site == "refused"
                             ? QStringLiteral("https://127.0.0.1:%1/x/classes/programs/").arg(closedPort_).toStdString()
                             : server.base(prefix).toStdString();
    if (slow)
        Update::services().checkDeadlineMs = 1000;
    online_ = site != "offline";
    dark_ = dark;

    Update::showWindowDownload(plot_.get());
    QPointer<WindowDownload> w = WindowDownload::current();
    QVERIFY(w);
    auto *text = control<QLabel>(w, "StaticText1");
    // Offline, the message may already be in place by the time the window is returned.
    if (site != "offline")
        QCOMPARE(text->text(), QStringLiteral("You are running version"));
    if (slow)
        QTRY_COMPARE(server.openConnections(), 1);
    // Up to 20 seconds, for the slow rows and loaded machines.
    QTRY_VERIFY_WITH_TIMEOUT(!w->message().empty(), 20000);

    QCOMPARE(QString::fromStdString(w->message()), message);
    QCOMPARE(text->text(), shown(message));
    // Only the offer shows the Download button and renames Close to Later.
    const bool offered = message.startsWith("The newest");
    QCOMPARE(control<QPushButton>(w, "PushButton1")->text(),
             offered ? QStringLiteral("Later") : QStringLiteral("Close"));
    QCOMPARE(control<QPushButton>(w, "PushButton2")->isVisibleTo(w), offered);
    QVERIFY(control<QProgressBar>(w, "ProgressBar1")->isHidden());
    QVERIFY(control<QLabel>(w, "StaticText2")->isHidden());
    // A certificate that does not verify never gets as far as the request.
    QCOMPARE(server.hits.value(file), site == "trusted" || slow ? 1 : 0);
    // However the check ended, its connection is closed with the window still open.
    QTRY_COMPARE(server.openConnections(), 0);
    QVERIFY(w);
    QVERIFY(opened_.isEmpty());
    QVERIFY(desktopEntries().isEmpty());
}

void WindowDownloadTest::menuEntryShowsOneWindow()
{
    const QByteArray file = path("menu", "Vesmarq_version.txt");
    trusted_.routes[file] = Route{.body = kVersion};
    Update::services().websource = trusted_.base("menu").toStdString();

    Update::showWindowDownload(plot_.get());
    QPointer<WindowDownload> first = WindowDownload::current();
    QVERIFY(first);
    // The window opens 10 pixels right of its parent's x position.
    QCOMPARE(first->x(), plot_->x() + 10);
    Update::showWindowDownload(plot_.get());
    // Asking again during the check returns the same window and starts no second request.
    QCOMPARE(WindowDownload::current(), first.data());
    QTRY_VERIFY(!first->message().empty());
    Update::showWindowDownload(plot_.get());
    QCOMPARE(WindowDownload::current(), first.data());
    // One request in all for the three calls.
    QCOMPARE(trusted_.hits.value(file), 1);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(
        std::count_if(windows.begin(), windows.end(), [](QWidget *w) { return qobject_cast<WindowDownload *>(w); }), 1);

    control<QPushButton>(first, "PushButton1")->click();
    // Closing clears current() at once; the object itself is destroyed later.
    QVERIFY(!WindowDownload::current());
    QTRY_VERIFY(!first);

    plot_->move(300, 50);
    Update::showWindowDownload(plot_.get());
    WindowDownload *second = WindowDownload::current();
    QVERIFY(second);
    // 310 is the moved plot's 300 plus the same 10 pixels.
    QCOMPARE(second->x(), 310);
    QTRY_VERIFY(!second->message().empty());
    // A new window checks again, so the version file is requested a second time.
    QCOMPARE(trusted_.hits.value(file), 2);
}

void WindowDownloadTest::closingDuringCheck_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close") << "Close";
    QTest::newRow("close box") << "close box";
    QTest::newRow("Escape") << "Escape";
}

// Closing while the answer is awaited destroys the window and aborts the
// request.
void WindowDownloadTest::closingDuringCheck()
{
    QFETCH(QString, how);
    const QString prefix = slug(QTest::currentDataTag());
    const QByteArray file = path(prefix, "Vesmarq_version.txt");
    // The request is received but never answered, so the window is still waiting when it is
    // closed.
    trusted_.routes[file] = Route{.body = kVersion, .hang = true};
    Update::services().websource = trusted_.base(prefix).toStdString();

    Update::showWindowDownload(plot_.get());
    QPointer<WindowDownload> w = WindowDownload::current();
    // The request has arrived and its connection is open before the window is closed.
    QTRY_COMPARE(trusted_.hits.value(file), 1);
    QCOMPARE(trusted_.openConnections(), 1);
    if (how == "Close")
        control<QPushButton>(w, "PushButton1")->click();
    else if (how == "close box")
        w->close();
    else
        QTest::keyClick(w.data(), Qt::Key_Escape);
    // After each way of closing no window is current, at once.
    QVERIFY(!WindowDownload::current());
    QTRY_VERIFY(!w);
    // The client side must drop the connection; the hung server would keep it open forever.
    QTRY_COMPARE(trusted_.openConnections(), 0);
}

WindowDownload *WindowDownloadTest::openOffer(const QString &prefix, const Route &archive)
{
    // The trailing line end is accepted, so the window offers the newer version.
    trusted_.routes[path(prefix, "Vesmarq_version.txt")] = Route{.body = "2.03 October 1, 2025\n"};
    trusted_.routes[path(prefix, "Vesmarq.app.zip")] = archive;
    Update::services().websource = trusted_.base(prefix).toStdString();
    Update::showWindowDownload(plot_.get());
    WindowDownload *w = WindowDownload::current();
    // Returns null when no window appears, no message arrives within 20 seconds, or the message is
    // not an offer with a visible Download button.
    if (w && QTest::qWaitFor([w] { return !w->message().empty(); }, 20000) &&
        control<QPushButton>(w, "PushButton2")->isVisible())
        return w;
    return nullptr;
}

void WindowDownloadTest::download_data()
{
    QTest::addColumn<QString>("taken");    // what is at Vesmarq.app.zip already: "", file, link, dangling link, folder
    QTest::addColumn<QString>("desktop");  // the desktop folder: desktop, none, missing
    QTest::addColumn<bool>("leftover");    // partial files of an earlier run
    QTest::addColumn<bool>("redirected");
    QTest::addColumn<bool>("byKeyboard");
    // What the openFile seam returns once the archive is saved.
    QTest::addColumn<bool>("opens");
    QTest::newRow("plain") << ""
                           << "desktop" << false << false << false << true;
    QTest::newRow("Return key") << ""
                                << "desktop" << false << false << true << true;
    QTest::newRow("cannot be opened") << ""
                                      << "desktop" << false << false << false << false;
    QTest::newRow("redirected") << ""
                                << "desktop" << false << true << false << true;
    QTest::newRow("existing file") << "file"
                                   << "desktop" << false << false << false << true;
    QTest::newRow("link to a file") << "link"
                                    << "desktop" << false << false << false << true;
    QTest::newRow("dangling link") << "dangling link"
                                   << "desktop" << false << false << false << true;
    QTest::newRow("folder") << "folder"
                            << "desktop" << false << false << false << true;
    QTest::newRow("leftover partial files") << ""
                                            << "desktop" << true << false << false << true;
    QTest::newRow("no desktop folder") << ""
                                       << "none" << false << false << false << true;
    QTest::newRow("desktop folder missing") << ""
                                            << "missing" << false << false << false << true;
}

void WindowDownloadTest::download()
{
    QFETCH(QString, taken);
    QFETCH(QString, desktop);
    QFETCH(bool, leftover);
    QFETCH(bool, redirected);
    QFETCH(bool, byKeyboard);
    QFETCH(bool, opens);
    opens_ = opens;

    const QByteArray archive = testArchive();
    // The first 32 KiB arrive, then the server holds the rest until release().
    const qsizetype hold = 32 * 1024;
    // The archive goes to the home folder when the desktop folder is unset or missing.
    const QString folder = desktop == "desktop" ? desktop_->path() : home_->path();
    if (desktop == "none")
        desktopFolder_.clear();
    else if (desktop == "missing")
        desktopFolder_ = desktop_->filePath("Desktop");
    // A file outside the target folder, named per row, for the link rows to point at.
    const QString outside = certs_.filePath(slug(QTest::currentDataTag()) + ".zip");
    const QString name = folder + "/Vesmarq.app.zip";
    // For "file" the old archive sits at the name itself; for "link" it sits outside and a link at
    // the name points to it.
    if (taken == "file" || taken == "link") {
        QFile old(taken == "file" ? name : outside);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the older archive");
    }
    // A dangling link points at the outside path, which is never written in that row.
    if (taken == "link" || taken == "dangling link")
        QVERIFY(QFile::link(outside, name));
    if (taken == "folder")
        QVERIFY(QDir(folder).mkdir("Vesmarq.app.zip"));
    if (leftover) {
        // Two stale partial files, one of them with a numbered name.
        for (const char *part : {"/Vesmarq.app.zip.part", "/Vesmarq.app.zip (3).part"}) {
            QFile f(folder + part);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("half an archive from a program that was ended");
        }
    }
    // The folder as it was before the download, to compare with afterwards.
    const QStringList before = entries(folder);

    const QString prefix = slug(QTest::currentDataTag());
    Route route{.body = archive, .hold = hold};
    if (redirected) {
        trusted_.routes[path(prefix, "elsewhere.zip")] = route;
        // The archive path answers 302 with a path on the same server; the archive itself is then
        // served from elsewhere.zip.
        route = Route{.status = 302, .body = "moved", .location = path(prefix, "elsewhere.zip")};
    }
    QPointer<WindowDownload> w = openOffer(prefix, route);
    QVERIFY(w);
    auto *bar = control<QProgressBar>(w, "ProgressBar1");
    auto *download = control<QPushButton>(w, "PushButton2");
    QSignalSpy values(bar, &QProgressBar::valueChanged);

    // Return presses the default button, PushButton2.
    if (byKeyboard)
        QTest::keyClick(w.data(), Qt::Key_Return);
    else
        download->click();
    QVERIFY(bar->isVisible());
    QVERIFY(control<QLabel>(w, "StaticText2")->isVisible());
    QCOMPARE(control<QLabel>(w, "StaticText2")->text(),
             QString(desktop == "desktop" ? "Downloading to desktop..." : "Downloading to home folder...") +
                 "\nThis window will close when finished.");
    // During the download the button stays in view but disabled.
    QVERIFY(download->isVisible());
    QVERIFY(!download->isEnabled());

    // Half way: the bar shows what has arrived; nothing carries the final name.
    QTRY_COMPARE(bar->value(), int(hold));
    QCOMPARE(bar->maximum(), int(archive.size()));
    // Even in the leftover row only one partial file may be there half way, so the stale ones are
    // gone by then.
    QCOMPARE(entries(folder).filter(".part"), QStringList{"Vesmarq.app.zip.part"});
    QCOMPARE(QFileInfo::exists(folder + "/Vesmarq.app (2).zip"), false);
    // A press of the disabled button does nothing.
    download->click();

    trusted_.release();
    // Anything already at the archive's name, a link or folder included, moves the download to the
    // numbered name.
    const QString target = folder + (taken.isEmpty() ? "/Vesmarq.app.zip" : "/Vesmarq.app (2).zip");
    if (opens) {
        // When opening succeeds the window closes by itself.
        QTRY_VERIFY_WITH_TIMEOUT(!w, 20000);
    } else {
        // When opening fails the window stays, with the saved path in its message.
        QTRY_VERIFY_WITH_TIMEOUT(!opened_.isEmpty(), 20000);
        QCOMPARE(QString::fromStdString(w->message()),
                 "The archive was saved as " + target + "\rbut could not be opened.");
        QVERIFY(w->isVisible());
        QCOMPARE(control<QPushButton>(w, "PushButton1")->text(), QStringLiteral("Close"));
        QVERIFY(download->isHidden());
    }
    // Opened once, under the name the archive was saved as.
    QCOMPARE(opened_, QStringList{target});
    QFile received(target);
    QVERIFY(received.open(QIODevice::ReadOnly));
    QVERIFY(received.readAll() == archive);
    // One request for the archive path, even when it only answered with a redirect.
    QCOMPARE(trusted_.hits.value(path(prefix, "Vesmarq.app.zip")), 1);

    // The archive is the one new entry: what was there is as it was, and no
    // partial file is left, of this run or an earlier one.
    QStringList expected = before.filter(QRegularExpression("^(?!.*\\.part$)"));
    expected << QFileInfo(target).fileName();
    expected.sort();
    QCOMPARE(entries(folder), expected);
    // With the home folder as target, nothing may appear on the desktop.
    if (desktop != "desktop")
        QCOMPARE(desktopEntries(), QStringList());
    const QFileInfo atName(name);
    // What was at the name before is left as it was: the old content, the link and its target, the
    // empty folder.
    if (taken == "file" || taken == "link") {
        QFile old(taken == "file" ? name : outside);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the older archive"));
    }
    if (taken == "link" || taken == "dangling link")
        QCOMPARE(atName.symLinkTarget(), outside);
    if (taken == "dangling link")
        QVERIFY(!QFileInfo::exists(outside));
    if (taken == "folder")
        QVERIFY(atName.isDir() && QDir(name).isEmpty());

    // The bar moved, ended at the full size, and never went backwards.
    QVERIFY(!values.isEmpty());
    QCOMPARE(values.last().first().toInt(), int(archive.size()));
    for (qsizetype i = 1; i < values.size(); ++i)
        QVERIFY(values[i - 1].first().toInt() <= values[i].first().toInt());
}

// An archive of 96 MB, made by the server as the connection takes it, passes
// through the window without its memory growing with it.
void WindowDownloadTest::downloadMemoryStaysFlat()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer keeps freed memory in quarantine");
#endif
    if (residentBytes() == 0)
        QSKIP("no /proc/self/statm");
    // 64 KiB times 1536 is 100,663,296 bytes, 96 MiB.
    const QByteArray block(64 * 1024, 'v');
    const qint64 repeat = 1536;
    const TestZip::Layout zip = TestZip::storedZip("Vesmarq.app/Contents/Resources/data", block, repeat);
    // The route stores only the block once; pump and slice produce the repeated part as it goes
    // out.
    const Route archive{.body = zip.head, .block = block, .repeat = repeat, .tail = zip.tail};

    // A server on a thread of its own, which sends as fast as the connection
    // takes the archive, however slowly the window reads it.
    QThread thread;
    // The lambdas below run on the thread this object is moved to, so the server and its sockets
    // belong to that thread.
    QObject context;
    context.moveToThread(&thread);
    thread.start();
    std::unique_ptr<TestServer> server;
    bool listening = false;
    // A blocking call: the test thread waits until the server exists and has tried to listen.
    QMetaObject::invokeMethod(
        &context,
        [&] {
            server = std::make_unique<TestServer>();
            server->routes[path("memory", "Vesmarq_version.txt")] = Route{.body = "2.03 October 1, 2025\n"};
            server->routes[path("memory", "Vesmarq.app.zip")] = archive;
            listening = server->listen(serverCert_, serverKey_);
        },
        Qt::BlockingQueuedConnection);
    // Runs on every way out, failed checks included: the server is destroyed on its own thread
    // before the thread is stopped.
    const auto stop = qScopeGuard([&] {
        QMetaObject::invokeMethod(
            &context, [&] { server.reset(); }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    });
    // Checked after the guard is in place, so a failure to listen still cleans up the thread.
    QVERIFY(listening);
    Update::services().websource = server->base("memory").toStdString();
    Update::showWindowDownload(plot_.get());
    QPointer<WindowDownload> w = WindowDownload::current();
    QVERIFY(w);
    QTRY_VERIFY(control<QPushButton>(w, "PushButton2")->isVisible());

    // The baseline is taken once the offer is shown, so only the download's growth is measured.
    const qint64 before = residentBytes();
    qint64 peak = before;
    QTimer sampler;
    // Sampled every 5 ms and on each bar change, keeping the highest value seen.
    connect(&sampler, &QTimer::timeout, this, [&] { peak = std::max(peak, residentBytes()); });
    sampler.start(5);
    connect(control<QProgressBar>(w, "ProgressBar1"), &QProgressBar::valueChanged, this,
            [&] { peak = std::max(peak, residentBytes()); });
    control<QPushButton>(w, "PushButton2")->click();
    // Up to 60 seconds for the whole archive.
    QTRY_VERIFY_WITH_TIMEOUT(!w, 60000);

    const QString target = desktop_->filePath("Vesmarq.app.zip");
    QCOMPARE(opened_, QStringList{target});
    // The saved file is as long as the route's whole body.
    QCOMPARE(QFileInfo(target).size(), archive.size());
    qInfo("resident memory grew by %lld kB while 96 MB arrived", (peak - before) / 1024);
    // Under 24 MiB of growth for 96 MiB received.
    QVERIFY2(peak - before < 24 * 1024 * 1024, qPrintable(QString::number((peak - before) / 1024) + " kB"));
}

void WindowDownloadTest::closingMidDownload_data()
{
    QTest::addColumn<bool>("later");
    QTest::newRow("close box") << false;
    QTest::newRow("Later") << true;
}

void WindowDownloadTest::closingMidDownload()
{
    QFETCH(bool, later);
    const QString prefix = slug(QTest::currentDataTag());
    // The first 16 KiB arrive and the rest is held, so the download is still running when the
    // window closes.
    QPointer<WindowDownload> w = openOffer(prefix, Route{.body = testArchive(), .hold = 16 * 1024});
    QVERIFY(w);
    control<QPushButton>(w, "PushButton2")->click();
    QTRY_COMPARE(control<QProgressBar>(w, "ProgressBar1")->value(), 16 * 1024);
    // The one entry on the desktop is the partial file.
    QCOMPARE(desktopEntries().size(), 1);

    if (later)
        control<QPushButton>(w, "PushButton1")->click();
    else
        w->close();
    QVERIFY(!WindowDownload::current());
    // Checked at once after closing: the partial file is already gone.
    QCOMPARE(desktopEntries(), QStringList());
    QTRY_VERIFY(!w);
    QTRY_COMPARE(trusted_.openConnections(), 0);
    QVERIFY(opened_.isEmpty());
    QCOMPARE(desktopEntries(), QStringList());
}

void WindowDownloadTest::downloadFailure_data()
{
    QTest::addColumn<Route>("archive");
    QTest::addColumn<Limits>("limits");
    QTest::addColumn<QString>("reason");

    const QByteArray zip = testArchive();
    const qsizetype half = zip.size() / 2;
    const QString notZip = "what arrived is not a complete zip archive";
    const QString noLength = "the server did not say how large the archive is";
    const QString incomplete = "the archive arrived incomplete";
    QByteArray directoryOutside = zip;
    directoryOutside[directoryOutside.size() - 5] = '\x7f';  // the directory's offset, high byte
    // A 0.3-second stall limit, shown in the message as "0.3 seconds".
    const Limits fast{.stallMs = 300};

    QTest::newRow("404 page") << Route{.status = 404, .body = "<html><h1>Not Found</h1></html>"} << Limits{}
                              << "the server answered with status 404";
    QTest::newRow("web page with status 200") << Route{.body = "<html>Site maintenance</html>"} << Limits{} << notZip;
    QTest::newRow("zip cut in half, length to match") << Route{.body = zip.left(half)} << Limits{} << notZip;
    QTest::newRow("zip with its directory outside") << Route{.body = directoryOutside} << Limits{} << notZip;
    // With neither a length nor chunking the body ends with the connection, and the download
    // refuses it for lack of a size.
    QTest::newRow("no length") << Route{.body = zip, .noLength = true} << Limits{} << noLength;
    QTest::newRow("no length, cut without close_notify")
        << Route{.body = zip, .hold = half, .noLength = true, .cut = true} << Limits{} << noLength;
    // A chunked answer carries no total size either, and fails the same way.
    QTest::newRow("chunked") << Route{.body = zip, .chunked = true} << Limits{} << noLength;
    QTest::newRow("length, cut without close_notify")
        << Route{.body = zip, .hold = half, .cut = true} << Limits{} << incomplete;
    // The whole body is sent, then the connection closes 4096 bytes short of the announced length.
    QTest::newRow("shorter than its length")
        << Route{.body = zip, .declared = zip.size() + 4096} << Limits{} << incomplete;
    // Only 1024 bytes are sent, so just the announced length can trigger this: 200,000,001 is one
    // over the 200,000,000 limit.
    QTest::newRow("announced over 200 MB")
        << Route{.body = zip, .hold = 1024, .declared = 200'000'001} << Limits{} << "the archive is larger than 200 MB";
    // A limit one byte below the archive's size, reported in bytes rather than megabytes.
    QTest::newRow("over a lower limit") << Route{.body = zip} << Limits{.archiveLimit = zip.size() - 1}
                                        << QString("the archive is larger than %1 bytes").arg(zip.size() - 1);
    // The redirect to plain http is not followed; it is reported as the status it came with.
    QTest::newRow("redirected to plain http")
        << Route{.status = 301, .body = "moved", .location = "http://127.0.0.1:9/Vesmarq.app.zip"} << Limits{}
        << "the server answered with status 301";
    QTest::newRow("no answer") << Route{.hang = true} << fast << "no data arrived for 0.3 seconds";
    QTest::newRow("stalls half way") << Route{.body = zip, .hold = half} << fast << "no data arrived for 0.3 seconds";
    // One byte every 20 ms: never silent, but under 1000 bytes a second.
    QTest::newRow("trickles") << Route{.body = zip, .trickleMs = 20}
                              << Limits{.stallMs = 20000, .rateWindowMs = 300, .minimumRate = 1000}
                              << "the archive arrived at less than 1000 bytes a second";
}

void WindowDownloadTest::downloadFailure()
{
    QFETCH(Route, archive);
    QFETCH(Limits, limits);
    QFETCH(QString, reason);
    Update::Services &s = Update::services();
    // The row's limits override those set by init().
    s.downloadStallMs = limits.stallMs;
    s.rateWindowMs = limits.rateWindowMs;
    s.minimumRate = limits.minimumRate;
    s.archiveLimit = limits.archiveLimit;
    const QString prefix = slug(QTest::currentDataTag());
    QPointer<WindowDownload> w = openOffer(prefix, archive);
    QVERIFY(w);
    control<QPushButton>(w, "PushButton2")->click();
    // The condition is also true once the window has closed, so the wait ends at once and the
    // check below can report it.
    QTRY_VERIFY_WITH_TIMEOUT(!w || QString::fromStdString(w->message()).startsWith("The download failed: "), 20000);
    QVERIFY2(w, "the window closed: the archive was opened");

    const QString message = QString::fromStdString(w->message());
    QCOMPARE(message, "The download failed: " + reason + kFailureEnd);
    QCOMPARE(control<QLabel>(w, "StaticText1")->text(), shown(message));
    QVERIFY(w->isVisible());
    QVERIFY(control<QPushButton>(w, "PushButton2")->isHidden());
    QVERIFY(control<QProgressBar>(w, "ProgressBar1")->isHidden());
    QCOMPARE(control<QPushButton>(w, "PushButton1")->text(), QStringLiteral("Close"));
    QVERIFY(opened_.isEmpty());
    // No partial file is left on the desktop after a failure.
    QCOMPARE(desktopEntries(), QStringList());
    // The connection is closed at once, with the window still open.
    QTRY_COMPARE(trusted_.openConnections(), 0);
    QVERIFY(w);
}

// Creates the application object and runs every private slot of the fixture.
QTEST_MAIN(WindowDownloadTest)
#include "windowdownload_test.moc"

// The update window against real HTTPS servers on 127.0.0.1, started by this
// test with a certificate authority made for the run and trusted by this
// process only.
#include "update/windowdownload.h"
#include "simulation/module1.h"
#include "update/updateseams.h"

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
#include <QSignalSpy>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>

using Update::WindowDownload;

namespace {

const char *const kVersion = "2.02 September 7, 2025";

// One canned answer of the test server.
struct Route {
    int status = 200;
    QByteArray body;
    bool chunked = false;     // Transfer-Encoding: chunked, no total size
    qsizetype hold = -1;      // send only this much of the body until release()
    bool hang = false;        // read the request, never answer
    qsizetype declared = -1;  // Content-Length when it differs from the body
};

// A small HTTPS/1.1 server: one request per connection, answers from routes.
class TestServer : public QObject {
public:
    QHash<QByteArray, Route> routes;
    QHash<QByteArray, int> hits;

    bool listen(const QSslCertificate &cert, const QSslKey &key)
    {
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(cert);
        config.setPrivateKey(key);
        config.setPeerVerifyMode(QSslSocket::VerifyNone);  // no client certificates
        server_.setSslConfiguration(config);
        connect(&server_, &QTcpServer::pendingConnectionAvailable, this, &TestServer::accept);
        return server_.listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return server_.serverPort(); }
    QString base(const QString &prefix) const
    {
        return QStringLiteral("https://127.0.0.1:%1/%2/classes/programs/").arg(port()).arg(prefix);
    }
    int openConnections() const { return int(sockets_.size()); }

    // Sends the rest of every held answer.
    void release()
    {
        const auto held = std::exchange(held_, {});
        for (auto it = held.begin(); it != held.end(); ++it)
            finish(it.key(), it.value().first, it.value().second);
    }

private:
    void accept()
    {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            sockets_.insert(socket);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                sockets_.remove(socket);
                requests_.remove(socket);
                held_.remove(socket);
                socket->deleteLater();
            });
        }
    }

    void readRequest(QTcpSocket *socket)
    {
        QByteArray &buffer = requests_[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QByteArray path = buffer.split(' ').value(1);
        buffer.clear();
        ++hits[path];
        const Route route = routes.value(path, Route{404, "no such file", false, -1, false, -1});
        if (route.hang)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) +
                          (route.status == 200 ? " OK" : " Not Found") +
                          "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n";
        if (route.chunked)
            head += "Transfer-Encoding: chunked\r\n";
        else
            head += "Content-Length: " + QByteArray::number(route.declared >= 0 ? route.declared : route.body.size()) +
                    "\r\n";
        socket->write(head + "\r\n");
        if (route.hold >= 0) {
            send(socket, route.body.left(route.hold), route.chunked);
            held_.insert(socket, {route.body.mid(route.hold), route.chunked});
            return;
        }
        finish(socket, route.body, route.chunked);
    }

    static void send(QTcpSocket *socket, const QByteArray &data, bool chunked)
    {
        if (!chunked)
            socket->write(data);
        else if (!data.isEmpty())
            socket->write(QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n");
    }
    static void finish(QTcpSocket *socket, const QByteArray &data, bool chunked)
    {
        send(socket, data, chunked);
        if (chunked)
            socket->write("0\r\n\r\n");
        socket->disconnectFromHost();
    }

    QSet<QTcpSocket *> sockets_;
    QHash<QTcpSocket *, QByteArray> requests_;
    QHash<QTcpSocket *, QPair<QByteArray, bool>> held_;
    QSslServer server_;  // last: its sockets go before the tables they update
};

// A path segment of its own for each test row.
QString slug(const char *tag)
{
    return QStringLiteral("%1-%2").arg(QTest::currentTestFunction(), QString::fromLatin1(tag).toLower().replace(
                                                                         QRegularExpression("[^a-z0-9]+"), "-"));
}

QString shown(const QString &composed) { return QString(composed).replace(QLatin1Char('\r'), QLatin1Char('\n')); }

template <typename T>
T *control(QWidget *window, const char *name)
{
    T *c = window->findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

}  // namespace

class WindowDownloadTest : public QObject {
    Q_OBJECT

private slots:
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
    void closingMidDownload_data();
    void closingMidDownload();
    void downloadFailure_data();
    void downloadFailure();

private:
    // Opens the window for a site that offers "2.03 October 1, 2025" under
    // prefix and waits for the offer.
    WindowDownload *openOffer(const QString &prefix, const Route &archive);
    QStringList desktopEntries() const { return QDir(desktop_->path()).entryList(QDir::Files | QDir::Hidden); }
    static QByteArray path(const QString &prefix, const char *file)
    {
        return "/" + prefix.toUtf8() + "/classes/programs/" + file;
    }

    QTemporaryDir certs_;
    TestServer trusted_;
    TestServer untrusted_;
    quint16 closedPort_ = 0;
    std::unique_ptr<QTemporaryDir> desktop_;
    std::unique_ptr<QWidget> plot_;
    QStringList opened_;
    bool dark_ = false;
    bool online_ = true;
    bool opens_ = true;
};

void WindowDownloadTest::initTestCase()
{
    QVERIFY(certs_.isValid());
    // A throw-away authority, a server certificate for 127.0.0.1 signed by it,
    // and a self-signed one nobody trusts.
    const QString ec = QStringLiteral("ec_paramgen_curve:prime256v1");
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
    for (const QStringList &args : commands) {
        QProcess openssl;
        openssl.setWorkingDirectory(certs_.path());
        openssl.start(QStringLiteral("openssl"), args);
        QVERIFY2(openssl.waitForFinished(30000), "the openssl command-line tool is needed");
        QVERIFY2(openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0,
                 openssl.readAllStandardError().constData());
    }
    auto read = [this](const char *name) {
        QFile f(certs_.filePath(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QSslCertificate ca(read("ca.pem"));
    QVERIFY(!ca.isNull());
    QVERIFY(trusted_.listen(QSslCertificate(read("server.pem")), QSslKey(read("server.key"), QSsl::Ec)));
    QVERIFY(untrusted_.listen(QSslCertificate(read("untrusted.pem")), QSslKey(read("untrusted.key"), QSsl::Ec)));
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        closedPort_ = closed.serverPort();
    }

    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    Update::Services &s = Update::services();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates({ca});
    s.tlsConfiguration = tls;
    s.desktopFolder = [this] { return desktop_->path(); };
    s.openFile = [this](const QString &path) {
        opened_ << path;
        return opens_;
    };
    s.darkMode = [this] { return dark_; };
    s.networkPresent = [this] { return online_; };
    s.checkTimeoutMs = 20000;
    s.downloadTimeoutMs = 20000;

    Module1::CR = "\r";
    Module1::appname = "Vesmarq.app";
    Module1::version = kVersion;
}

void WindowDownloadTest::init()
{
    desktop_ = std::make_unique<QTemporaryDir>();
    QVERIFY(desktop_->isValid());
    opened_.clear();
    opens_ = true;
    dark_ = false;
    online_ = true;
    Update::services().checkTimeoutMs = 20000;
    Update::services().downloadTimeoutMs = 20000;
    plot_ = std::make_unique<QWidget>();
    plot_->setGeometry(120, 90, 600, 400);
    plot_->show();
}

void WindowDownloadTest::cleanup()
{
    if (WindowDownload *w = WindowDownload::current())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!WindowDownload::current());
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
    QCOMPARE(url.toString(), QString::fromStdString(Update::defaultWebsource()));
}

void WindowDownloadTest::darkModeFollowsPalette()
{
    const QPalette saved = QApplication::palette();
    QPalette palette = saved;
    const auto darkMode = Update::defaultServices().darkMode;
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(palette);
    QVERIFY(darkMode());
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    QApplication::setPalette(palette);
    QVERIFY(!darkMode());
    QApplication::setPalette(saved);
}

void WindowDownloadTest::controls_data()
{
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
    QTest::newRow("EditField1") << QRect(14, 173, 342, 22) << true << "(websource)";
}

// The window while it waits for the answer.
void WindowDownloadTest::controls()
{
    QFETCH(QRect, geometry);
    QFETCH(bool, visible);
    QFETCH(QString, text);
    trusted_.routes[path("controls", "Vesmarq_version.txt")].hang = true;
    Module1::websource = trusted_.base("controls").toStdString();
    if (text == "(websource)")
        text = trusted_.base("controls");
    Update::showWindowDownload(plot_.get());
    WindowDownload *w = WindowDownload::current();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Update"));
    QCOMPARE(w->size(), QSize(370, 200));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(w->windowFlags().testFlag(Qt::Tool));
    QVERIFY(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->parentWidget(), plot_.get());
    QVERIFY(w->message().empty());

    QWidget *c = w->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(c);
    QCOMPARE(c->geometry(), geometry);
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
    QVERIFY(control<QPushButton>(w, "PushButton2")->isDefault());
    QVERIFY(control<QLabel>(w, "StaticText3")->font().bold());
}

void WindowDownloadTest::check_data()
{
    QTest::addColumn<QString>("site");  // trusted, untrusted, refused, hung, offline
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("message");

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
    QTest::newRow("newer, letter case counts")
        << "trusted" << 200 << QByteArray("2.02 september 7, 2025") << false << offer.arg("2.02 september 7, 2025");
    QTest::newRow("older") << "trusted" << 200 << QByteArray("2.01 May 1, 2024") << true
                           << older.arg("2.01 May 1, 2024");
    QTest::newRow("older, no numeric reading")
        << "trusted" << 200 << QByteArray("10.0 May 1, 2030") << false << older.arg("10.0 May 1, 2030");
    QTest::newRow("equal") << "trusted" << 200 << same << false << upToDate;
    QTest::newRow("equal, dark") << "trusted" << 200 << same << true << upToDate + "\rCurrently running in dark mode.";
    QTest::newRow("equal plus line end") << "trusted" << 200 << same + "\n"
                                         << false << offer.arg(kVersion + QString("\n"));
    QTest::newRow("empty") << "trusted" << 200 << QByteArray() << false << older.arg("");
    QTest::newRow("UTF-8") << "trusted" << 200 << QByteArray("2.03 Ao\xc3\xbbt 1, 2025") << false
                           << offer.arg(QString::fromUtf8("2.03 Ao\xc3\xbbt 1, 2025"));
    QTest::newRow("markup") << "trusted" << 200 << QByteArray("<html><body>Moved</body></html>") << false << markup;
    QTest::newRow("markup later") << "trusted" << 200 << QByteArray("2.03<br>") << false << markup;
    QTest::newRow("oversized") << "trusted" << 200 << QByteArray(5000, '9') << false << markup;
    QTest::newRow("404 page") << "trusted" << 404 << QByteArray("<html><h1>Not Found</h1></html>") << false << markup;
    QTest::newRow("404 plain") << "trusted" << 404 << QByteArray("9.99") << false << markup;
    QTest::newRow("untrusted certificate") << "untrusted" << 200 << same << false << noNetwork;
    QTest::newRow("refused") << "refused" << 200 << same << false << noNetwork;
    QTest::newRow("hung") << "hung" << 200 << same << false << noNetwork;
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
    server.routes[file] = Route{status, body, false, -1, site == "hung", -1};
    Module1::websource = site == "refused"
                             ? QStringLiteral("https://127.0.0.1:%1/x/classes/programs/").arg(closedPort_).toStdString()
                             : server.base(prefix).toStdString();
    if (site == "hung")
        Update::services().checkTimeoutMs = 300;
    online_ = site != "offline";
    dark_ = dark;

    Update::showWindowDownload(plot_.get());
    QPointer<WindowDownload> w = WindowDownload::current();
    QVERIFY(w);
    auto *text = control<QLabel>(w, "StaticText1");
    if (site != "offline")
        QCOMPARE(text->text(), QStringLiteral("You are running version"));
    QTRY_VERIFY_WITH_TIMEOUT(!w->message().empty(), 20000);

    QCOMPARE(QString::fromStdString(w->message()), message);
    QCOMPARE(text->text(), shown(message));
    const bool offered = message.startsWith("The newest");
    QCOMPARE(control<QPushButton>(w, "PushButton1")->text(),
             offered ? QStringLiteral("Later") : QStringLiteral("Close"));
    QCOMPARE(control<QPushButton>(w, "PushButton2")->isVisibleTo(w), offered);
    QVERIFY(control<QProgressBar>(w, "ProgressBar1")->isHidden());
    QVERIFY(control<QLabel>(w, "StaticText2")->isHidden());
    // A certificate that does not verify never gets as far as the request.
    QCOMPARE(server.hits.value(file), site == "trusted" || site == "hung" ? 1 : 0);
    QVERIFY(opened_.isEmpty());
    QVERIFY(desktopEntries().isEmpty());
}

void WindowDownloadTest::menuEntryShowsOneWindow()
{
    const QByteArray file = path("menu", "Vesmarq_version.txt");
    trusted_.routes[file] = Route{200, kVersion};
    Module1::websource = trusted_.base("menu").toStdString();

    Update::showWindowDownload(plot_.get());
    QPointer<WindowDownload> first = WindowDownload::current();
    QVERIFY(first);
    QCOMPARE(first->x(), plot_->x() + 10);
    Update::showWindowDownload(plot_.get());
    QCOMPARE(WindowDownload::current(), first.data());
    QTRY_VERIFY(!first->message().empty());
    Update::showWindowDownload(plot_.get());
    QCOMPARE(WindowDownload::current(), first.data());
    QCOMPARE(trusted_.hits.value(file), 1);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(
        std::count_if(windows.begin(), windows.end(), [](QWidget *w) { return qobject_cast<WindowDownload *>(w); }), 1);

    control<QPushButton>(first, "PushButton1")->click();
    QVERIFY(!WindowDownload::current());
    QTRY_VERIFY(!first);

    plot_->move(300, 50);
    Update::showWindowDownload(plot_.get());
    WindowDownload *second = WindowDownload::current();
    QVERIFY(second);
    QCOMPARE(second->x(), 310);
    QTRY_VERIFY(!second->message().empty());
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
    trusted_.routes[file] = Route{200, kVersion, false, -1, true};
    Module1::websource = trusted_.base(prefix).toStdString();

    Update::showWindowDownload(plot_.get());
    QPointer<WindowDownload> w = WindowDownload::current();
    QTRY_COMPARE(trusted_.hits.value(file), 1);
    QCOMPARE(trusted_.openConnections(), 1);
    if (how == "Close")
        control<QPushButton>(w, "PushButton1")->click();
    else if (how == "close box")
        w->close();
    else
        QTest::keyClick(w.data(), Qt::Key_Escape);
    QVERIFY(!WindowDownload::current());
    QTRY_VERIFY(!w);
    QTRY_COMPARE(trusted_.openConnections(), 0);
}

WindowDownload *WindowDownloadTest::openOffer(const QString &prefix, const Route &archive)
{
    trusted_.routes[path(prefix, "Vesmarq_version.txt")] = Route{200, "2.03 October 1, 2025"};
    trusted_.routes[path(prefix, "Vesmarq.app.zip")] = archive;
    Module1::websource = trusted_.base(prefix).toStdString();
    Update::showWindowDownload(plot_.get());
    WindowDownload *w = WindowDownload::current();
    if (w && QTest::qWaitFor([w] { return !w->message().empty(); }, 20000) &&
        control<QPushButton>(w, "PushButton2")->isVisible())
        return w;
    return nullptr;
}

void WindowDownloadTest::download_data()
{
    QTest::addColumn<bool>("chunked");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<bool>("opens");
    QTest::newRow("known size") << false << false << false << true;
    QTest::newRow("no total size") << true << false << false << true;
    QTest::newRow("existing file") << false << true << false << true;
    QTest::newRow("Return key") << false << false << true << true;
    QTest::newRow("cannot be opened") << false << false << false << false;
}

void WindowDownloadTest::download()
{
    QFETCH(bool, chunked);
    QFETCH(bool, existing);
    QFETCH(bool, byKeyboard);
    QFETCH(bool, opens);
    opens_ = opens;

    QByteArray archive(96 * 1024, '\0');
    for (int i = 0; i < archive.size(); ++i)
        archive[i] = char((i * 7919) >> 3);
    const qsizetype hold = 32 * 1024;
    const QString desktop = desktop_->path();
    if (existing) {
        QFile old(desktop + "/Vesmarq.app.zip");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the older archive");
    }
    const QString prefix = slug(QTest::currentDataTag());
    QPointer<WindowDownload> w = openOffer(prefix, Route{200, archive, chunked, hold});
    QVERIFY(w);
    auto *bar = control<QProgressBar>(w, "ProgressBar1");
    QSignalSpy values(bar, &QProgressBar::valueChanged);

    if (byKeyboard)
        QTest::keyClick(w.data(), Qt::Key_Return);
    else
        control<QPushButton>(w, "PushButton2")->click();
    QVERIFY(bar->isVisible());
    QVERIFY(control<QLabel>(w, "StaticText2")->isVisible());

    // Half way: the bar shows what has arrived; nothing carries the final name.
    if (chunked) {
        QTRY_VERIFY(bar->minimum() == 0 && bar->maximum() == 0);
    } else {
        QTRY_COMPARE(bar->value(), int(hold));
        QCOMPARE(bar->maximum(), int(archive.size()));
    }
    QCOMPARE(desktopEntries().filter(".part").size(), 1);
    QCOMPARE(QFileInfo::exists(desktop + "/Vesmarq.app (2).zip"), false);
    // A second press while the download runs does nothing.
    control<QPushButton>(w, "PushButton2")->click();

    trusted_.release();
    const QString target = desktop + (existing ? "/Vesmarq.app (2).zip" : "/Vesmarq.app.zip");
    if (opens) {
        QTRY_VERIFY_WITH_TIMEOUT(!w, 20000);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!opened_.isEmpty(), 20000);
        QCOMPARE(QString::fromStdString(w->message()),
                 "The archive was saved as " + target + "\rbut could not be opened.");
        QVERIFY(w->isVisible());
        QCOMPARE(control<QPushButton>(w, "PushButton1")->text(), QStringLiteral("Close"));
        QVERIFY(control<QPushButton>(w, "PushButton2")->isHidden());
    }
    QCOMPARE(opened_, QStringList{target});
    QFile received(target);
    QVERIFY(received.open(QIODevice::ReadOnly));
    QVERIFY(received.readAll() == archive);
    QCOMPARE(trusted_.hits.value(path(prefix, "Vesmarq.app.zip")), 1);
    QStringList expected{QFileInfo(target).fileName()};
    if (existing) {
        expected.prepend("Vesmarq.app.zip");
        QFile old(desktop + "/Vesmarq.app.zip");
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the older archive"));
    }
    expected.sort();
    QCOMPARE(desktopEntries(), expected);
    if (!chunked) {
        QVERIFY(!values.isEmpty());
        QCOMPARE(values.last().first().toInt(), int(archive.size()));
        for (qsizetype i = 1; i < values.size(); ++i)
            QVERIFY(values[i - 1].first().toInt() <= values[i].first().toInt());
    }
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
    QPointer<WindowDownload> w = openOffer(prefix, Route{200, QByteArray(64 * 1024, 'z'), false, 16 * 1024});
    QVERIFY(w);
    control<QPushButton>(w, "PushButton2")->click();
    QTRY_COMPARE(control<QProgressBar>(w, "ProgressBar1")->value(), 16 * 1024);
    QCOMPARE(desktopEntries().size(), 1);

    if (later)
        control<QPushButton>(w, "PushButton1")->click();
    else
        w->close();
    QVERIFY(!WindowDownload::current());
    QCOMPARE(desktopEntries(), QStringList());
    QTRY_VERIFY(!w);
    QTRY_COMPARE(trusted_.openConnections(), 0);
    QVERIFY(opened_.isEmpty());
    QCOMPARE(desktopEntries(), QStringList());
}

void WindowDownloadTest::downloadFailure_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<qsizetype>("declared");
    QTest::addColumn<bool>("hang");
    QTest::addColumn<QString>("reason");
    QTest::newRow("404 page") << 404 << qsizetype(-1) << false << "the server answered with status 404";
    QTest::newRow("cut short") << 200 << qsizetype(4096) << false << "";
    QTest::newRow("no answer") << 200 << qsizetype(-1) << true << "no answer within 0.3 seconds";
}

void WindowDownloadTest::downloadFailure()
{
    QFETCH(int, status);
    QFETCH(qsizetype, declared);
    QFETCH(QString, reason);
    QFETCH(bool, hang);
    Update::services().downloadTimeoutMs = 300;
    const QString prefix = slug(QTest::currentDataTag());
    QPointer<WindowDownload> w =
        openOffer(prefix, Route{status, "<html><h1>Not Found</h1></html>", false, -1, hang, declared});
    QVERIFY(w);
    control<QPushButton>(w, "PushButton2")->click();
    QTRY_VERIFY_WITH_TIMEOUT(QString::fromStdString(w->message()).startsWith("The download failed: "), 20000);

    const QString message = QString::fromStdString(w->message());
    if (!reason.isEmpty())
        QCOMPARE(message,
                 "The download failed: " + reason + ".\rPlease check network or use a browser to access link.");
    QVERIFY(message.endsWith(".\rPlease check network or use a browser to access link."));
    QCOMPARE(control<QLabel>(w, "StaticText1")->text(), shown(message));
    QVERIFY(w->isVisible());
    QVERIFY(control<QPushButton>(w, "PushButton2")->isHidden());
    QVERIFY(control<QProgressBar>(w, "ProgressBar1")->isHidden());
    QCOMPARE(control<QPushButton>(w, "PushButton1")->text(), QStringLiteral("Close"));
    QVERIFY(opened_.isEmpty());
    QCOMPARE(desktopEntries(), QStringList());
}

QTEST_MAIN(WindowDownloadTest)
#include "windowdownload_test.moc"

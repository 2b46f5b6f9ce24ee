#include "update/windowdownload.h"

#include "simulation/module1.h"
#include "update/updateseams.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSslSocket>

#include <climits>

#ifndef VESMARQ_UPDATE_HOST
#error "VESMARQ_UPDATE_HOST names the update site's host (set by update/CMakeLists.txt)"
#endif

namespace Update {

namespace {

// The version file is a single short line; anything longer is not one.
constexpr qint64 kVersionLimit = 4096;

QPointer<WindowDownload> currentWindow;

const std::string &CR() { return Module1::CR; }

std::string noNetworkMessage()
{
    return "Web connection was unsuccessful." + CR() + "Please check network or use a browser to access link.";
}

std::string markupMessage()
{
    return "There is a problem with the update link." + CR() + "Please use a browser to access link.";
}

std::string archiveName() { return Module1::appname + ".zip"; }

// A name in folder for "<base><suffix>" that no entry has yet: the name itself,
// else "<base> (2)<suffix>", "<base> (3)<suffix>", ...
QString freeName(const QDir &folder, const QString &base, const QString &suffix, int from = 1)
{
    for (int n = from;; ++n) {
        const QString name = n == 1 ? base + suffix : QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
        QString path = folder.filePath(name);
        if (!QFileInfo::exists(path))
            return path;
    }
}

QNetworkRequest request(const std::string &address, int timeoutMs)
{
    QNetworkRequest req(QUrl(QString::fromStdString(address)));
    req.setTransferTimeout(timeoutMs);
    if (const auto &tls = services().tlsConfiguration) {
        QSslConfiguration config = *tls;
        config.setPeerVerifyMode(QSslSocket::VerifyPeer);
        req.setSslConfiguration(config);
    }
    return req;
}

int httpStatus(const QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Stops a reply without its signals reaching window.
void dropReply(QNetworkReply *&reply, QObject *window)
{
    if (!reply)
        return;
    QNetworkReply *r = reply;
    reply = nullptr;
    QObject::disconnect(r, nullptr, window, nullptr);
    r->abort();
    r->deleteLater();
}

}  // namespace

std::string defaultWebsource() { return std::string("https://") + VESMARQ_UPDATE_HOST + "/classes/programs/"; }

void showWindowDownload(QWidget *plotWindow)
{
    if (WindowDownload *open = WindowDownload::current()) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    auto *window = new WindowDownload(plotWindow);
    window->show();
}

WindowDownload *WindowDownload::current() { return currentWindow.data(); }

WindowDownload::WindowDownload(QWidget *plotWindow)
    : QDialog(plotWindow), plotWindow_(plotWindow), network_(new QNetworkAccessManager(this))
{
    currentWindow = this;
    setObjectName(QStringLiteral("WindowDownload"));
    // A floating window above the plot window with a close box only.
    Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (!plotWindow)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("Update"));
    setFixedSize(370, 200);

    // Absolute geometry in device-independent pixels. The credit's 12-point
    // size is taken as 12 pixels so that its two lines fit their 88 x 38 box.
    auto label = [this](const char *name, int x, int y, int w, int h, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(x, y, w, h);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };

    StaticText3 = label("StaticText3", 17, 13, 100, 20, QStringLiteral("Vesmarq"));
    QFont bold = StaticText3->font();
    bold.setBold(true);
    StaticText3->setFont(bold);

    Label1 = label("Label1", 280, 4, 88, 38, QStringLiteral("The Vesmarq\nteam"));
    QFont small = Label1->font();
    small.setPixelSize(12);
    Label1->setFont(small);

    StaticText1 = label("StaticText1", 17, 43, 341, 75, QStringLiteral("You are running version"));
    StaticText1->setWordWrap(true);

    StaticText2 =
        label("StaticText2", 18, 124, 248, 35,
              QString::fromStdString(
                  Module1::withLineFeeds("Downloading to desktop..." + CR() + "This window will close when finished.")));
    StaticText2->hide();

    PushButton1 = new QPushButton(QStringLiteral("Close"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(192, 119, 80, 20);
    PushButton1->setAutoDefault(false);

    PushButton2 = new QPushButton(QStringLiteral("Download"), this);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    PushButton2->setGeometry(278, 119, 85, 20);
    PushButton2->setDefault(true);
    PushButton2->hide();

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(18, 155, 335, 20);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();

    EditField1 = new QLineEdit(this);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setGeometry(14, 173, 342, 22);
    EditField1->setFrame(false);
    EditField1->setAttribute(Qt::WA_MacShowFocusRect, false);
    EditField1->setMaxLength(INT_MAX);

    // Where controls overlap, the buttons stay clickable above the download
    // caption, and the progress bar is drawn whole above the link's top edge.
    PushButton1->raise();
    PushButton2->raise();
    ProgressBar1->raise();

    connect(PushButton1, &QPushButton::clicked, this, &WindowDownload::PushButton1_Pressed);
    connect(PushButton2, &QPushButton::clicked, this, &WindowDownload::PushButton2_Pressed);

    opening();
}

WindowDownload::~WindowDownload() { cancelTransfers(); }

// The check, in its order: the link, the placement, the network presence,
// the version request; its answer is handled in versionReplyFinished().
void WindowDownload::opening()
{
    EditField1->setText(QString::fromStdString(Module1::websource));
    EditField1->setCursorPosition(0);

    // Centred on the plot window's screen, then the left edge 10 points right
    // of the plot window's.
    QScreen *screen = plotWindow_ ? plotWindow_->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, width(), height());
    const int left = plotWindow_ ? plotWindow_->x() + 10 : area.center().x() - width() / 2;
    move(left, area.center().y() - height() / 2);

    if (!services().networkPresent()) {
        setMessage(noNetworkMessage());
        return;
    }

    checker_ = network_->get(request(Module1::websource + "Vesmarq_version.txt", services().checkTimeoutMs));
    connect(checker_, &QNetworkReply::readyRead, this, &WindowDownload::versionReplyReadyRead);
    connect(checker_, &QNetworkReply::finished, this, &WindowDownload::versionReplyFinished);
}

// Reads the version reply as it arrives, at most kVersionLimit bytes; a longer
// reply is no version text and is cut off at once.
void WindowDownload::versionReplyReadyRead()
{
    versionText_ += checker_->read(kVersionLimit + 1 - versionText_.size());
    if (versionText_.size() > kVersionLimit) {
        dropReply(checker_, this);
        setMessage(markupMessage());
    }
}

void WindowDownload::versionReplyFinished()
{
    QNetworkReply *reply = checker_;
    checker_ = nullptr;
    reply->deleteLater();
    const int status = httpStatus(reply);
    if (status != 0 && status != 200) {
        // The site answered, but not with the version file (an error page).
        setMessage(markupMessage());
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        // No answer: time-out, unknown host, refused, or a certificate that does
        // not verify.
        setMessage(noNetworkMessage());
        return;
    }
    versionText_ += reply->read(kVersionLimit + 1 - versionText_.size());
    if (versionText_.size() > kVersionLimit || reply->bytesAvailable() > 0) {
        setMessage(markupMessage());
        return;
    }
    showVersionResult(versionText_.toStdString());
}

// Compares the online text with the running version as whole texts, byte by
// byte from the first (std::string ordering, which compares bytes as unsigned:
// UTF-8 in code point order). Letter case counts, and there is no numeric
// reading: "2.10" orders before "2.9", and the version followed by a line end
// orders after the version.
void WindowDownload::showVersionResult(const std::string &online)
{
    const std::string &running = Module1::version;
    if (online.find('<') != std::string::npos) {
        setMessage(markupMessage());
    } else if (online > running) {
        setMessage("The newest version is " + online + "." + CR() + "You are running version " + running + "." + CR() +
                   CR() + "Download latest version to desktop?");
        PushButton1->setText(QStringLiteral("Later"));
        PushButton2->show();
    } else if (running > online) {
        setMessage("You are running version " + running + CR() + "which is newer than online " + online + ".");
    } else {
        std::string text =
            "You are running version " + running + "." + CR() + CR() + "This 64 bit version of Vesmarq is up to date.";
        if (services().darkMode())
            text += CR() + "Currently running in dark mode.";
        setMessage(text);
    }
}

// Messages are composed with Module1::CR between their lines; a label breaks
// lines at "\n".
void WindowDownload::setMessage(const std::string &text)
{
    message_ = text;
    StaticText1->setText(QString::fromStdString(Module1::withLineFeeds(text)));
}

void WindowDownload::PushButton1_Pressed() { close(); }

// Starts the download of the archive into a partial file on the desktop; a
// second press while it runs does nothing.
void WindowDownload::PushButton2_Pressed()
{
    if (downloadStarted_ || PushButton2->isHidden())
        return;
    downloadStarted_ = true;
    ProgressBar1->show();
    StaticText2->show();

    const QDir desktop(services().desktopFolder());
    partFile_ = std::make_unique<QFile>();
    for (int n = 1; n < 1000 && !partFile_->isOpen(); ++n) {
        partFile_->setFileName(freeName(desktop, QString::fromStdString(archiveName()), QStringLiteral(".part"), n));
        partFile_->open(QIODevice::WriteOnly | QIODevice::NewOnly);
    }
    if (!partFile_->isOpen()) {
        partFile_.reset();
        downloadFailed(
            QStringLiteral("the desktop folder %1 cannot be written").arg(QDir::toNativeSeparators(desktop.path())));
        return;
    }

    QNetworkRequest req = request(Module1::websource + archiveName(), services().downloadTimeoutMs);
    // The archive as stored on the site, byte for byte, so that its size can be
    // checked against the announced length.
    req.setRawHeader("Accept-Encoding", "identity");
    fileDownloader_ = network_->get(req);
    connect(fileDownloader_, &QNetworkReply::readyRead, this, &WindowDownload::FileDownloader_ReadyRead);
    connect(fileDownloader_, &QNetworkReply::finished, this, &WindowDownload::FileDownloader_FileReceived);
}

// value = bytes received, maximum = bytes expected (the range is set first so
// that the value is not refused); an unknown total gives a busy indicator.
void WindowDownload::FileDownloader_ReceivingProgressed(qint64 received, qint64 total)
{
    if (total <= 0) {
        ProgressBar1->setRange(0, 0);
        return;
    }
    int shift = 0;  // the bar counts in int; very large archives in coarser units
    while ((total >> shift) > INT_MAX)
        ++shift;
    ProgressBar1->setRange(0, int(total >> shift));
    ProgressBar1->setValue(int(received >> shift));
}

// Writes what has arrived to the partial file and advances the progress bar
// (QNetworkReply's own progress signal is rate-limited and may stay silent
// until the end).
void WindowDownload::FileDownloader_ReadyRead()
{
    if (!fileDownloader_ || !fileDownloader_->isReadable())
        return;
    const QByteArray data = fileDownloader_->readAll();
    if (!writeFailed_ && partFile_->write(data) != data.size())
        writeFailed_ = true;
    received_ += data.size();
    const QVariant length = fileDownloader_->header(QNetworkRequest::ContentLengthHeader);
    FileDownloader_ReceivingProgressed(received_, length.isValid() ? length.toLongLong() : -1);
}

// The archive is kept and opened only when the server answered 200 and the
// whole body arrived; it then gets its name without replacing any file.
void WindowDownload::FileDownloader_FileReceived()
{
    FileDownloader_ReadyRead();
    QNetworkReply *reply = fileDownloader_;
    fileDownloader_ = nullptr;
    reply->deleteLater();
    const int status = httpStatus(reply);
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);

    QString failure;
    if (reply->error() == QNetworkReply::TimeoutError || reply->error() == QNetworkReply::OperationCanceledError)
        failure = QStringLiteral("no answer within %1 seconds").arg(services().downloadTimeoutMs / 1000.0);
    else if (status != 0 && status != 200)
        failure = QStringLiteral("the server answered with status %1").arg(status);
    else if (reply->error() != QNetworkReply::NoError)
        failure = reply->errorString();
    else if (status != 200 || (length.isValid() && length.toLongLong() != received_))
        failure = QStringLiteral("the archive arrived incomplete");
    else if (writeFailed_ || !partFile_->flush())
        failure = QStringLiteral("the archive could not be written to the desktop");
    if (!failure.isEmpty()) {
        downloadFailed(failure);
        return;
    }

    partFile_->close();
    const QDir desktop = QFileInfo(partFile_->fileName()).dir();
    QString target;
    // QFile::rename never replaces an existing file; another name is tried if
    // one appears in the meantime.
    for (int n = 1; n < 1000 && target.isEmpty(); ++n) {
        const QString candidate =
            freeName(desktop, QString::fromStdString(Module1::appname), QStringLiteral(".zip"), n);
        if (QFile::rename(partFile_->fileName(), candidate))
            target = candidate;
        else if (!QFileInfo::exists(candidate))
            break;
    }
    if (target.isEmpty()) {
        downloadFailed(QStringLiteral("the archive could not be named on the desktop"));
        return;
    }
    partFile_.reset();

    if (!services().openFile(target)) {
        showDownloadResult("The archive was saved as " + QDir::toNativeSeparators(target).toStdString() + CR() +
                           "but could not be opened.");
        return;
    }
    close();
}

// Reports a download that failed: nothing is opened and no file is left.
void WindowDownload::downloadFailed(const QString &reason)
{
    cancelTransfers();
    showDownloadResult("The download failed: " + reason.toStdString() + "." + CR() +
                       "Please check network or use a browser to access link.");
}

void WindowDownload::showDownloadResult(const std::string &message)
{
    ProgressBar1->hide();
    StaticText2->hide();
    PushButton2->hide();
    PushButton1->setText(QStringLiteral("Close"));
    setMessage(message);
}

void WindowDownload::cancelTransfers()
{
    dropReply(checker_, this);
    dropReply(fileDownloader_, this);
    if (partFile_) {
        partFile_->close();
        partFile_->remove();
        partFile_.reset();
    }
}

void WindowDownload::forget()
{
    cancelTransfers();
    if (currentWindow == this)
        currentWindow = nullptr;
}

void WindowDownload::done(int result)
{
    forget();
    QDialog::done(result);
}

void WindowDownload::closeEvent(QCloseEvent *event)
{
    forget();
    QDialog::closeEvent(event);
}

}  // namespace Update

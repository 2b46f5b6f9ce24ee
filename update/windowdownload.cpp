#include "update/windowdownload.h"

#include "simulation/module1.h"
#include "update/replychecks.h"
#include "update/updateseams.h"

#include <QCoreApplication>
#include <QApplication>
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
#include <QRegularExpression>
#include <QScreen>
#include <QSslSocket>
#include <QTimer>

#include <cerrno>
#include <climits>
#include <initializer_list>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#endif

#ifndef VESMARQ_UPDATE_HOST
#error "VESMARQ_UPDATE_HOST names the update site's host (set by update/CMakeLists.txt)"
#endif

namespace Update {

namespace {

// The version file is a single short line; anything longer is not one.
constexpr qint64 kVersionLimit = 4096;

// The archive goes from the network to the file in pieces of at most kPiece
// bytes, and Qt holds at most kReadBuffer bytes of it ahead of the window, so
// memory stays the same whatever the archive's size.
constexpr qint64 kPiece = 64 * 1024;
constexpr qint64 kReadBuffer = 256 * 1024;

// Names the received archive is given, and partial files are tried under.
constexpr int kNameTries = 100;

std::string CR() { return std::string(Module1::kCR); }

// A sentence of the window's messages in the reader's language, its %1, %2
// filled with texts (UTF-8).
std::string said(const char *english, std::initializer_list<std::string> texts = {})
{
    QString text = QCoreApplication::translate("Update::WindowDownload", english);
    for (const std::string &filling : texts)
        text = text.arg(QString::fromStdString(filling));
    return text.toStdString();
}

std::string noNetworkMessage()
{
    return said(QT_TRANSLATE_NOOP("Update::WindowDownload", "Web connection was unsuccessful.")) + CR() +
           said(QT_TRANSLATE_NOOP("Update::WindowDownload", "Please check network or use a browser to access link."));
}

std::string markupMessage()
{
    return said(QT_TRANSLATE_NOOP("Update::WindowDownload", "There is a problem with the update link.")) + CR() +
           said(QT_TRANSLATE_NOOP("Update::WindowDownload", "Please use a browser to access link."));
}

std::string archiveName() { return std::string(Module1::kAppName) + ".zip"; }

// The n-th name for "<base><suffix>": the name itself, then "<base> (2)<suffix>",
// "<base> (3)<suffix>", ...
QString numberedName(const QString &base, const QString &suffix, int n)
{
    return n == 1 ? base + suffix : QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
}

QString seconds(int ms) { return QString::number(ms / 1000.0); }

// Sizes as the window states them: whole megabytes where they are, else bytes.
QString sizeText(qint64 bytes)
{
    return bytes % 1000000 == 0 ? QCoreApplication::translate("Update::WindowDownload", "%1 MB").arg(bytes / 1000000) : QCoreApplication::translate("Update::WindowDownload", "%1 bytes").arg(bytes);
}

QNetworkRequest request(const std::string &address)
{
    QNetworkRequest req(QUrl(QString::fromStdString(address)));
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

// Removes partial archives that an earlier run left behind when it was ended
// during a download: regular files named like this run's partial files.
void removeLeftovers(const QDir &folder)
{
    const QString base = QString::fromStdString(archiveName());
    const QRegularExpression partName(
        QStringLiteral("^%1( \\([0-9]+\\))?\\.part$").arg(QRegularExpression::escape(base)));
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (partName.match(entry.fileName()).hasMatch() && entry.isFile() && !entry.isSymLink())
            QFile::remove(entry.filePath());
    }
}

// Whether the file at path is a complete zip archive. It is mapped, not read:
// only the pages the check looks at are touched.
bool isCompleteZipFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0)
        return false;
    const qint64 size = file.size();
    uchar *data = file.map(0, size);
    if (!data)
        return false;
    const bool complete = isCompleteZip(data, std::size_t(size));
    file.unmap(data);
    return complete;
}

enum class Naming { Done, Taken, Failed };

// Gives the file at from the name to without following or replacing anything
// that is there already (a file, a folder, a symbolic link even when it
// dangles): Taken when the name is in use.
Naming nameWithoutReplacing(const QString &from, const QString &to)
{
#if defined(Q_OS_UNIX)
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#if defined(Q_OS_LINUX)
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return Naming::Done;
    if (errno == EEXIST)
        return Naming::Taken;
    // EINVAL: the file system cannot rename without replacing; a second link
    // then, which is never made over an existing entry either.
    if (errno != EINVAL && errno != ENOSYS)
        return Naming::Failed;
#endif
    if (::link(source.constData(), target.constData()) != 0)
        return errno == EEXIST ? Naming::Taken : Naming::Failed;
    ::unlink(source.constData());
    return Naming::Done;
#else
    // A new file created exclusively under the name, filled from the partial one.
    QFile in(from);
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QFileInfo(to).exists() || QFileInfo(to).isSymLink() ? Naming::Taken : Naming::Failed;
    bool written = in.open(QIODevice::ReadOnly);
    while (written && !in.atEnd()) {
        const QByteArray piece = in.read(kPiece);
        written = !piece.isEmpty() && out.write(piece) == piece.size();
    }
    written = written && out.flush();
    out.close();
    if (!written) {
        out.remove();
        return Naming::Failed;
    }
    in.close();
    in.remove();
    return Naming::Done;
#endif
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

WindowDownload *WindowDownload::current()
{
    // The program's one update window: the one not yet closing.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *download = qobject_cast<WindowDownload *>(window); download && !download->forgotten_)
            return download;
    return nullptr;
}

WindowDownload::WindowDownload(QWidget *plotWindow)
    : QDialog(plotWindow),
      plotWindow_(plotWindow),
      network_(new QNetworkAccessManager(this)),
      checkDeadline_(new QTimer(this)),
      stallTimer_(new QTimer(this)),
      rateTimer_(new QTimer(this))
{
    setObjectName(QStringLiteral("WindowDownload"));
    // A floating window above the plot window with a close box only.
    Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (!plotWindow)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(tr("Update"));
    setFixedSize(370, 200);
    makeControls();

    connect(PushButton1, &QPushButton::clicked, this, &WindowDownload::PushButton1_Pressed);
    connect(PushButton2, &QPushButton::clicked, this, &WindowDownload::PushButton2_Pressed);
    checkDeadline_->setSingleShot(true);
    stallTimer_->setSingleShot(true);
    connect(checkDeadline_, &QTimer::timeout, this, &WindowDownload::checkTimedOut);
    connect(stallTimer_, &QTimer::timeout, this, &WindowDownload::downloadStalled);
    connect(rateTimer_, &QTimer::timeout, this, &WindowDownload::downloadRateCheck);

    opening();
}

void WindowDownload::makeControls()
{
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

    Label1 = label("Label1", 280, 4, 88, 38, tr("The Vesmarq\nteam"));
    QFont small = Label1->font();
    small.setPixelSize(12);
    Label1->setFont(small);

    StaticText1 = label("StaticText1", 17, 43, 341, 75, tr("You are running version"));
    StaticText1->setWordWrap(true);

    StaticText2 =
        label("StaticText2", 18, 124, 248, 35,
              QString::fromStdString(Module1::withLineFeeds(
                  said(QT_TRANSLATE_NOOP("Update::WindowDownload", "Downloading to desktop...")) + CR() +
                  said(QT_TRANSLATE_NOOP("Update::WindowDownload", "This window will close when finished.")))));
    StaticText2->hide();
    makeButtons();
}

// The buttons, the progress bar and the download link under the texts.
void WindowDownload::makeButtons()
{
    PushButton1 = new QPushButton(tr("Close"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(192, 119, 80, 20);
    PushButton1->setAutoDefault(false);

    PushButton2 = new QPushButton(tr("Download"), this);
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
}

WindowDownload::~WindowDownload() { cancelTransfers(); }

// The check, in its order: the link, the placement, the network presence,
// the version request; its answer is handled in versionReplyFinished(), or
// the deadline ends it.
void WindowDownload::opening()
{
    EditField1->setText(QString::fromStdString(services().websource));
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

    checker_ = network_->get(request(services().websource + "Vesmarq_version.txt"));
    checker_->setReadBufferSize(kVersionLimit + 1);
    connect(checker_, &QNetworkReply::readyRead, this, &WindowDownload::versionReplyReadyRead);
    connect(checker_, &QNetworkReply::finished, this, &WindowDownload::versionReplyFinished);
    checkDeadline_->start(services().checkDeadlineMs);
}

// Reads the version reply as it arrives, at most kVersionLimit bytes; a longer
// reply is no version text and is cut off at once.
void WindowDownload::versionReplyReadyRead()
{
    versionText_ += checker_->read(kVersionLimit + 1 - versionText_.size());
    if (versionText_.size() > kVersionLimit) {
        cancelTransfers();
        setMessage(markupMessage());
    }
}

void WindowDownload::versionReplyFinished()
{
    checkDeadline_->stop();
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
        // No answer: unknown host, refused, or a certificate that does not
        // verify.
        setMessage(noNetworkMessage());
        return;
    }
    versionText_ += reply->read(kVersionLimit + 1 - versionText_.size());
    const std::optional<std::string> online = versionText_.size() > kVersionLimit || reply->bytesAvailable() > 0
                                                  ? std::nullopt
                                                  : versionFromReply(versionText_);
    if (!online) {
        setMessage(markupMessage());
        return;
    }
    showVersionResult(*online);
}

// The whole check took too long, however much of the reply was trickling in.
void WindowDownload::checkTimedOut()
{
    cancelTransfers();
    setMessage(noNetworkMessage());
}

// Compares the site's version, already checked, with the running one by their
// numbers; equal numbers are up to date whatever their dates.
void WindowDownload::showVersionResult(const std::string &online)
{
    const std::string &running = services().runningVersion;
    const int order = compareVersions(online, running);
    if (order > 0) {
        setMessage(said(QT_TRANSLATE_NOOP("Update::WindowDownload", "The newest version is %1."), {online}) + CR() +
                   said(QT_TRANSLATE_NOOP("Update::WindowDownload", "You are running version %1."), {running}) + CR() +
                   CR() + said(QT_TRANSLATE_NOOP("Update::WindowDownload", "Download latest version to desktop?")));
        PushButton1->setText(tr("Later"));
        PushButton2->show();
    } else if (order < 0) {
        setMessage(said(QT_TRANSLATE_NOOP("Update::WindowDownload", "You are running version %1"), {running}) + CR() +
                   said(QT_TRANSLATE_NOOP("Update::WindowDownload", "which is newer than online %1."), {online}));
    } else {
        std::string text =
            said(QT_TRANSLATE_NOOP("Update::WindowDownload", "You are running version %1."), {running}) + CR() + CR() +
            said(QT_TRANSLATE_NOOP("Update::WindowDownload", "This 64 bit version of Vesmarq is up to date."));
        if (services().darkMode())
            text += CR() + said(QT_TRANSLATE_NOOP("Update::WindowDownload", "Currently running in dark mode."));
        setMessage(text);
    }
}

// Messages are composed with Module1::kCR between their lines; a label breaks
// lines at "\n".
void WindowDownload::setMessage(const std::string &text)
{
    message_ = text;
    StaticText1->setText(QString::fromStdString(Module1::withLineFeeds(text)));
}

void WindowDownload::PushButton1_Pressed() { close(); }

// Starts the download of the archive into a partial file on the desktop (in
// the home folder when there is no desktop folder, which the window then
// says). "Download" is disabled while it runs.
void WindowDownload::PushButton2_Pressed()
{
    if (downloadStarted_ || PushButton2->isHidden())
        return;
    downloadStarted_ = true;
    PushButton2->setEnabled(false);

    QString folder = services().desktopFolder();
    const bool home = folder.isEmpty() || !QFileInfo(folder).isDir();
    if (home) {
        folder = services().homeFolder();
        StaticText2->setText(QString::fromStdString(Module1::withLineFeeds(
            said(QT_TRANSLATE_NOOP("Update::WindowDownload", "Downloading to home folder...")) + CR() +
            said(QT_TRANSLATE_NOOP("Update::WindowDownload", "This window will close when finished.")))));
    }
    ProgressBar1->show();
    StaticText2->show();

    const QDir dir(folder);
    removeLeftovers(dir);
    partFile_ = std::make_unique<QFile>();
    for (int n = 1; n <= kNameTries && !partFile_->isOpen(); ++n) {
        partFile_->setFileName(dir.filePath(numberedName(QString::fromStdString(archiveName()), ".part", n)));
        partFile_->open(QIODevice::WriteOnly | QIODevice::NewOnly);
    }
    if (!partFile_->isOpen()) {
        partFile_.reset();
        downloadFailed(
            tr("the %1 folder %2 cannot be written")
                .arg(home ? QStringLiteral("home") : QStringLiteral("desktop"), QDir::toNativeSeparators(dir.path())));
        return;
    }

    QNetworkRequest req = request(services().websource + archiveName());
    // The archive as stored on the site, byte for byte, so that its size can be
    // checked against the announced length.
    req.setRawHeader("Accept-Encoding", "identity");
    fileDownloader_ = network_->get(req);
    fileDownloader_->setReadBufferSize(kReadBuffer);
    connect(fileDownloader_, &QNetworkReply::metaDataChanged, this, &WindowDownload::FileDownloader_Headers);
    connect(fileDownloader_, &QNetworkReply::readyRead, this, &WindowDownload::FileDownloader_ReadyRead);
    connect(fileDownloader_, &QNetworkReply::finished, this, &WindowDownload::FileDownloader_FileReceived);
    stallTimer_->start(services().downloadStallMs);
    rateTimer_->start(services().rateWindowMs);
}

// value = bytes received, maximum = bytes expected (the range is set first so
// that the value is not refused).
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

// The answer's head: the archive is taken only with status 200 and an
// announced size within the limit, before any of it is stored.
void WindowDownload::FileDownloader_Headers()
{
    if (!fileDownloader_ || headersChecked_)
        return;
    const int status = httpStatus(fileDownloader_);
    if (status == 0)
        return;  // no answer (yet)
    if (status >= 300 && status < 400 && fileDownloader_->isRunning())
        return;  // a redirection being followed; its target answers next
    if (status != 200) {
        downloadFailed(tr("the server answered with status %1").arg(status));
        return;
    }
    bool known = false;
    const qint64 length = fileDownloader_->rawHeader("Content-Length").trimmed().toLongLong(&known);
    if (!known || length < 0) {
        downloadFailed(tr("the server did not say how large the archive is"));
        return;
    }
    if (length > services().archiveLimit) {
        downloadFailed(tr("the archive is larger than %1").arg(sizeText(services().archiveLimit)));
        return;
    }
    headersChecked_ = true;
    expected_ = length;
    FileDownloader_ReceivingProgressed(0, expected_);
}

// Writes what has arrived to the partial file piece by piece and advances the
// progress bar (QNetworkReply's own progress signal is rate-limited and may
// stay silent until the end).
void WindowDownload::FileDownloader_ReadyRead()
{
    FileDownloader_Headers();
    if (!headersChecked_)
        return;  // refused, or nothing of the archive's own answer yet
    while (fileDownloader_ && fileDownloader_->bytesAvailable() > 0) {
        const QByteArray piece = fileDownloader_->read(kPiece);
        if (piece.isEmpty())
            break;
        received_ += piece.size();
        stallTimer_->start(services().downloadStallMs);
        if (received_ > services().archiveLimit) {
            downloadFailed(tr("the archive is larger than %1").arg(sizeText(services().archiveLimit)));
            return;
        }
        if (received_ > expected_) {
            downloadFailed(tr("the archive is longer than announced"));
            return;
        }
        if (partFile_->write(piece) != piece.size()) {
            downloadFailed(tr("the archive could not be written to %1")
                               .arg(QDir::toNativeSeparators(partFile_->fileName())));
            return;
        }
    }
    if (fileDownloader_)
        FileDownloader_ReceivingProgressed(received_, expected_);
}

// Nothing arrived for downloadStallMs.
void WindowDownload::downloadStalled()
{
    downloadFailed(tr("no data arrived for %1 seconds").arg(seconds(services().downloadStallMs)));
}

// At the end of each span: a span with data must have brought the minimum
// rate (one without any is the stall timer's).
void WindowDownload::downloadRateCheck()
{
    const Services &s = services();
    const qint64 arrived = received_ - receivedAtSpanStart_;
    receivedAtSpanStart_ = received_;
    if (arrived > 0 && arrived * 1000 < s.minimumRate * s.rateWindowMs)
        downloadFailed(tr("the archive arrived at less than %1 bytes a second").arg(s.minimumRate));
}

// The archive is kept and opened only when the server answered 200, exactly
// the announced number of bytes arrived and they form a complete zip archive;
// it then gets its name without replacing anything.
void WindowDownload::FileDownloader_FileReceived()
{
    FileDownloader_ReadyRead();
    if (!fileDownloader_)
        return;  // refused while reading
    QNetworkReply *reply = fileDownloader_;
    fileDownloader_ = nullptr;
    reply->deleteLater();
    stallTimer_->stop();
    rateTimer_->stop();
    const int status = httpStatus(reply);

    // A connection that ends early is an error too; the missing bytes say more.
    const bool cutShort = headersChecked_ && received_ != expected_;
    QString failure;
    if (status != 0 && status != 200)
        failure = tr("the server answered with status %1").arg(status);
    else if (reply->error() != QNetworkReply::NoError && !cutShort)
        failure = reply->errorString();
    else if (!headersChecked_ || cutShort)
        failure = tr("the archive arrived incomplete");
    else if (!partFile_->flush())
        failure = tr("the archive could not be written to %1")
                      .arg(QDir::toNativeSeparators(partFile_->fileName()));
    if (failure.isEmpty()) {
        partFile_->close();
        if (!isCompleteZipFile(partFile_->fileName()))
            failure = tr("what arrived is not a complete zip archive");
    }
    QString target;
    if (failure.isEmpty())
        target = nameArchive(&failure);
    if (!failure.isEmpty()) {
        downloadFailed(failure);
        return;
    }

    if (!services().openFile(target)) {
        showDownloadResult(said(QT_TRANSLATE_NOOP("Update::WindowDownload", "The archive was saved as %1"),
                                {QDir::toNativeSeparators(target).toStdString()}) +
                           CR() + said(QT_TRANSLATE_NOOP("Update::WindowDownload", "but could not be opened.")));
        return;
    }
    close();
}

QString WindowDownload::nameArchive(QString *failure)
{
    const QDir folder = QFileInfo(partFile_->fileName()).dir();
    for (int n = 1; n <= kNameTries; ++n) {
        QString candidate =
            folder.filePath(numberedName(QString::fromUtf8(Module1::kAppName.data(), static_cast<qsizetype>(Module1::kAppName.size())), QStringLiteral(".zip"), n));
        const Naming naming = nameWithoutReplacing(partFile_->fileName(), candidate);
        if (naming == Naming::Done) {
            partFile_.reset();
            return candidate;
        }
        if (naming == Naming::Failed)
            break;
    }
    *failure = tr("the archive could not be named in %1").arg(QDir::toNativeSeparators(folder.path()));
    return {};
}

// Reports a download that failed: nothing is opened and no file is left.
void WindowDownload::downloadFailed(const QString &reason)
{
    cancelTransfers();
    showDownloadResult(
        said(QT_TRANSLATE_NOOP("Update::WindowDownload", "The download failed: %1."), {reason.toStdString()}) + CR() +
        said(QT_TRANSLATE_NOOP("Update::WindowDownload", "Please check network or use a browser to access link.")));
}

void WindowDownload::showDownloadResult(const std::string &message)
{
    ProgressBar1->hide();
    StaticText2->hide();
    PushButton2->hide();
    PushButton1->setText(tr("Close"));
    setMessage(message);
}

void WindowDownload::cancelTransfers()
{
    checkDeadline_->stop();
    stallTimer_->stop();
    rateTimer_->stop();
    const bool running = checker_ || fileDownloader_;
    dropReply(checker_, this);
    dropReply(fileDownloader_, this);
    // An aborted request's connection could otherwise stay open for reuse.
    if (running)
        network_->clearConnectionCache();
    if (partFile_) {
        partFile_->close();
        partFile_->remove();
        partFile_.reset();
    }
}

void WindowDownload::forget()
{
    cancelTransfers();
    forgotten_ = true;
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

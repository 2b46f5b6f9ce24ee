// The update window: checks the update site for a newer version and offers
// to download it to the desktop.
#pragma once

#include <QDialog>
#include <QString>

#include <memory>
#include <string>

class QFile;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;
class QTimer;

namespace Update {

// The "Check for updates" command: shows the update window placed beside
// plotWindow. An open window is only brought to the front.
void showWindowDownload(QWidget *plotWindow);

// The update site's base address, "https://<host>/classes/programs/", with
// the host chosen when the program is built; the update window reads it from
// services().websource.
std::string defaultWebsource();

// The update window. Creating it runs the check: it fetches the version file
// services().websource + "Vesmarq_version.txt", checks that it states a version
// (see versionFromReply), compares its number with the running version's and
// shows the result; when the site has a newer version it offers to download
// Module1::kAppName + ".zip" to the desktop, keeps it only when it arrived
// whole as a zip archive, opens it and closes. Everything runs on the event
// loop within the limits of Update::services(); closing the window cancels
// whatever request is still running.
class WindowDownload : public QDialog {
    Q_OBJECT

public:
    // The window for the plot window plotWindow (which may be null); its
    // opening event, the check, runs here.
    explicit WindowDownload(QWidget *plotWindow);
    ~WindowDownload() override;

    // The open update window, or null.
    static WindowDownload *current();

    // The message shown in StaticText1 as composed, its lines joined by
    // Module1::kCR; empty while the check is still waiting for its answer.
    const std::string &message() const { return message_; }

    // Closing by "Close"/"Later", the close box or Escape ends here.
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool forgotten_ = false;  // closing or closed: no longer the update window
    void makeControls();
    void makeButtons();
    void opening();
    void versionReplyReadyRead();
    void versionReplyFinished();
    void checkTimedOut();
    void showVersionResult(const std::string &online);
    void setMessage(const std::string &text);

    void PushButton1_Pressed();
    void PushButton2_Pressed();
    void FileDownloader_ReceivingProgressed(qint64 received, qint64 total);
    void FileDownloader_Headers();
    void FileDownloader_ReadyRead();
    void FileDownloader_FileReceived();
    void downloadStalled();
    void downloadRateCheck();
    void downloadFailed(const QString &reason);
    // After a download: the message and the single button "Close".
    void showDownloadResult(const std::string &message);
    // Gives the received archive its name in the folder; empty when that failed.
    QString nameArchive(QString *failure);

    // Aborts the running requests, closes their connections and removes a
    // partial download; leaves the window with nothing in flight.
    void cancelTransfers();
    // The window is going: nothing in flight, and the next reference makes a
    // new one.
    void forget();

    QWidget *plotWindow_;
    std::string message_;

    QLabel *StaticText3;
    QLabel *Label1;
    QLabel *StaticText1;
    QPushButton *PushButton1;
    QPushButton *PushButton2;
    QLabel *StaticText2;
    QProgressBar *ProgressBar1;
    QLineEdit *EditField1;

    QNetworkAccessManager *network_;
    QNetworkReply *checker_ = nullptr;  // the version request while it runs
    QByteArray versionText_;            // its body so far
    QTimer *checkDeadline_;             // ends the whole check

    QNetworkReply *fileDownloader_ = nullptr;  // the archive request while it runs
    std::unique_ptr<QFile> partFile_;          // where the archive is received
    QTimer *stallTimer_;                       // runs out when no data arrives
    QTimer *rateTimer_;                        // measures the rate of each span
    bool downloadStarted_ = false;
    bool headersChecked_ = false;  // status and announced size accepted
    qint64 expected_ = -1;         // the announced size of the archive
    qint64 received_ = 0;          // bytes of the archive so far
    qint64 receivedAtSpanStart_ = 0;
};

}  // namespace Update

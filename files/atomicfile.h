// Files written whole or not at all. Every file the program writes (pictures,
// line lists, parameter sets) goes through AtomicFile: the bytes go to a new
// temporary file in the target's folder, every write is checked, the data is
// flushed to the disk and only then renamed over the target. On any failure
// the temporary file is removed, the target is left as it was, and the
// reason is the system's own ("No space left on device").
#pragma once

#include <functional>
#include <vector>

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

namespace Files {

class AtomicFile : public QIODevice {
public:
    explicit AtomicFile(const QString &path);
    ~AtomicFile() override;
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    // Creates the temporary file (mode must be WriteOnly). Refuses a target
    // that exists and is not a regular file (a folder, a device, a FIFO, or
    // a link to one); a link to a regular file has that file replaced. On
    // failure errorString() gives the reason.
    bool open(OpenMode mode) override;

    // Writes out what is buffered, flushes it to the disk and renames the
    // temporary file over the target. Returns an empty text or the reason of
    // the first failure since open(); the temporary file is gone either way.
    QString commit();

    // Removes the temporary file; the target stays as it was.
    void cancel();

    // Whether a write has failed since open() (the reason is errorString()).
    bool failed() const { return failed_; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool writeOut(const char *data, qint64 size);
    bool flushBuffer();
    bool fail(int code);
    void discard();

    QString path_;
    QByteArray target_;     // the file replaced, in the system's encoding
    QByteArray temporary_;  // the file written
    int fd_ = -1;
    bool failed_ = false;
    std::vector<char> buffer_;
};

// Why path cannot be written as an output: it exists and is not a regular
// file once links are followed. Empty when it can.
QString outputProblem(const QString &path);

// Writes through an AtomicFile: write gets the open file and returns an
// empty text or its own reason; a failure of the file itself (a full disk)
// is reported before write's reason. Returns an empty text or the reason.
QString saveAtomically(const QString &path, const std::function<QString(QIODevice &file)> &write);

// Writes bytes to path atomically. Returns an empty text or the reason.
QString writeFileAtomically(const QString &path, QByteArrayView bytes);

// The system's text for an errno value ("No space left on device").
QString systemReason(int code);

namespace Testing {

// From now on the writes of every AtomicFile fail with the errno value
// error once `bytes` more bytes have been written (a full disk at a chosen
// point). A negative `bytes` ends it. For tests alone; not thread-safe.
void failWritesAfter(qint64 bytes, int error);

}  // namespace Testing

}  // namespace Files

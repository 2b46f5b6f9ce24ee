/*
 * Writes a file through a temporary sibling of its real target, so the target is replaced whole or
 * kept as it was. open() resolves links, refuses non-regular targets and creates a new, uniquely
 * named temporary. writeData gathers small writes into a 64 KiB buffer and sends large ones
 * straight to writeOut. commit() flushes, syncs, closes and renames, then syncs the folder. The
 * first failure sticks in failed_ with its reason in errorString(), and discard(), also run by the
 * destructor, removes the temporary.
 */
#include "files/atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <system_error>

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

namespace Files {
namespace {

// Writes smaller than this are gathered (the SVG and PDF writers write a
// few bytes at a time).
constexpr std::size_t kBufferBytes = std::size_t{1} << 16;

// The injected failure of Testing::failWritesAfter: bytes left before it.
qint64 failAfter = -1;
int failError = 0;

// With a budget set, each write is cut to the bytes left and the budget shrinks by what was
// written; at zero the call fails with failError. Example: 10 left and 100 asked writes at most
// 10, and the next call fails.
ssize_t writeSome(int fd, const char *data, std::size_t size)
{
    if (failAfter >= 0) {
        if (failAfter == 0) {
            errno = failError;
            return -1;
        }
        size = std::min<std::size_t>(size, static_cast<std::size_t>(failAfter));
        const ssize_t written = ::write(fd, data, size);
        if (written > 0)
            failAfter -= written;
        return written;
    }
    return ::write(fd, data, size);
}

// The folder part of a path in the system's encoding ("." for a bare name).
QByteArray folderOf(const QByteArray &path)
{
    // "a/b/c" gives "a/b", "/c" gives "/", and "c" gives ".".
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// The regular file a target stands for (a link followed); empty when the
// target exists and is something else, with errno set.
QByteArray resolvedTarget(const QByteArray &path, struct stat &status, bool &exists)
{
    exists = ::stat(path.constData(), &status) == 0;
    if (!exists)
        return path;
    if (!S_ISREG(status.st_mode)) {
        errno = 0;
        return {};
    }
    char resolved[PATH_MAX];
    return ::realpath(path.constData(), resolved) ? QByteArray(resolved) : path;
}

}  // namespace

QString systemReason(int code)
{
    return QString::fromStdString(std::error_code(code, std::generic_category()).message());
}

QString outputProblem(const QString &path)
{
    struct stat status {};
    // A missing path or a failed stat counts as writable; stat follows links, so a link to a
    // regular file passes.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return {};
    return S_ISDIR(status.st_mode)
               ? QCoreApplication::translate("Files", "it is a folder")
               : QCoreApplication::translate("Files", "it exists and is not a regular file (a device, a pipe or a socket)");
}

AtomicFile::AtomicFile(const QString &path) : path_(path) {}

AtomicFile::~AtomicFile() { discard(); }

bool AtomicFile::open(OpenMode mode)
{
    // Only WriteOnly, optionally with Unbuffered or Truncate, is accepted; reading, appending or a
    // second open are refused.
    if (isOpen() || (mode & ~(QIODevice::Unbuffered | QIODevice::Truncate)) != QIODevice::WriteOnly) {
        setErrorString(QCoreApplication::translate("Files", "The file can only be opened once, for writing."));
        return false;
    }
    if (const QString problem = outputProblem(path_); !problem.isEmpty()) {
        setErrorString(QCoreApplication::translate("Files", "It cannot be replaced: %1.").arg(problem));
        return false;
    }
    struct stat status {};
    bool exists = false;
    target_ = resolvedTarget(QFile::encodeName(path_), status, exists);
    // The temporary sits beside the resolved target, so the final rename stays within one folder
    // and one file system.
    const QByteArray stem = target_ + '.';
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        // The suffix is a random 24-bit number in base 36. O_EXCL never opens an existing file;
        // only EEXIST leads to another try, up to 100.
        temporary_ = stem + QByteArray::number(QRandomGenerator::global()->generate() & 0xffffff, 36);
        fd_ = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
    if (fd_ < 0) {
        setErrorString(systemReason(errno));
        temporary_.clear();
        return false;
    }
    // A replaced file keeps its permissions.
    if (exists)
        ::fchmod(fd_, status.st_mode & 07777);
    failed_ = false;
    buffer_.reserve(kBufferBytes);
    // Unbuffered keeps QIODevice's own buffer out of the way, so buffer_ alone does the gathering.
    return QIODevice::open(mode | QIODevice::Unbuffered);
}

qint64 AtomicFile::readData(char *, qint64) { return -1; }

qint64 AtomicFile::writeData(const char *data, qint64 size)
{
    if (failed_ || fd_ < 0)
        return -1;
    const auto bytes = static_cast<std::size_t>(size);
    // Example: with 60000 bytes buffered, 10000 more would pass 65536, so the buffer goes out
    // first and the 10000 are buffered. Flushing first also keeps bytes in order before a large
    // write goes out directly.
    if (buffer_.size() + bytes > kBufferBytes && !flushBuffer())
        return -1;
    if (bytes >= kBufferBytes)
        return writeOut(data, size) ? size : -1;
    buffer_.insert(buffer_.end(), data, data + bytes);
    return size;
}

bool AtomicFile::writeOut(const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = writeSome(fd_, data, static_cast<std::size_t>(size));
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes makes no progress, so it is reported as ENOSPC instead of looping.
        if (written <= 0)
            return fail(written < 0 ? errno : ENOSPC);
        data += written;
        size -= written;
    }
    return true;
}

bool AtomicFile::flushBuffer()
{
    const bool written = writeOut(buffer_.data(), static_cast<qint64>(buffer_.size()));
    buffer_.clear();
    return written;
}

bool AtomicFile::fail(int code)
{
    // Only the first failure sets the reason.
    if (!failed_)
        setErrorString(systemReason(code));
    failed_ = true;
    return false;
}

QString AtomicFile::commit()
{
    // Committing a file that was never opened counts as a failure.
    if (fd_ < 0 && !failed_)
        fail(EBADF);
    if (!failed_ && flushBuffer() && ::fsync(fd_) != 0)
        fail(errno);
    if (fd_ >= 0) {
        const int closed = ::close(fd_);
        fd_ = -1;
        if (closed != 0 && !failed_)
            fail(errno);
    }
    // The rename runs only if every earlier step succeeded, so a partly written file never
    // replaces the target.
    if (!failed_ && ::rename(temporary_.constData(), target_.constData()) != 0)
        fail(errno);
    if (failed_) {
        discard();
        return errorString();
    }
    // Cleared so a later discard(), as in the destructor, does not unlink the file now at the
    // target.
    temporary_.clear();
    QIODevice::close();
    // The rename itself reaches the disk with its folder.
    if (const int folder = ::open(folderOf(target_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

void AtomicFile::cancel() { discard(); }

void AtomicFile::discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporary_.isEmpty())
        ::unlink(temporary_.constData());
    temporary_.clear();
    buffer_.clear();
    if (isOpen())
        QIODevice::close();
}

QString saveAtomically(const QString &path, const std::function<QString(QIODevice &file)> &write)
{
    AtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QString reason = write(file);
    // Commits when write succeeded, and also when the file itself failed, so commit() gives the
    // file's reason ahead of write's and removes the temporary.
    if (file.failed() || reason.isEmpty()) {
        const QString fileReason = file.commit();
        return fileReason.isEmpty() ? reason : fileReason;
    }
    file.cancel();
    return reason;
}

QString writeFileAtomically(const QString &path, QByteArrayView bytes)
{
    return saveAtomically(path, [bytes](QIODevice &file) {
        // A short write reports the file's reason.
        return file.write(bytes.data(), bytes.size()) == bytes.size() ? QString() : file.errorString();
    });
}

namespace Testing {

void failWritesAfter(qint64 bytes, int error)
{
    failAfter = bytes;
    failError = error;
}

}  // namespace Testing

}  // namespace Files

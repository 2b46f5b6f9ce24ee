// A writer that comes to a FIFO every three seconds and goes at once, for as
// long as it lives: should the code under test open the FIFO and wait for a
// writer, the wait ends and so does a failing test. For tests only.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <QFile>
#include <QString>

namespace TestSupport {

class FifoWriter {
public:
    explicit FifoWriter(const QString &fifo)
        : path_(QFile::encodeName(fifo)), thread_([this] {
              for (int wait = 1; !done_; ++wait) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
                  if (wait % 300 != 0)
                      continue;
                  const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0)
                      ::close(fd);
              }
          })
    {
    }
    ~FifoWriter()
    {
        done_ = true;
        thread_.join();
    }
    FifoWriter(const FifoWriter &) = delete;
    FifoWriter &operator=(const FifoWriter &) = delete;

private:
    const QByteArray path_;
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

}  // namespace TestSupport

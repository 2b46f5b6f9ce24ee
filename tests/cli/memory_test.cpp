// The command line when memory runs out while it reads --spectrum (made to
// fail on demand): exit status 1, as for a failed write, with one line on
// standard error that says so, and no file written.

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "cli/run.h"
#include "tests/support/failingalloc.h"

namespace {

TEST(CommandLine, MemoryRunningOutWhileReadingIsStatusOne)
{
    QTemporaryDir dir;
    const QByteArray output = QDir(dir.path()).filePath(QStringLiteral("lines.csv")).toLocal8Bit();
    const QByteArray spectrum = VESMARQ_TEST_DATA_DIR "/jcamp/aspirin-1h.dx";
    QByteArray arguments[] = {"vesmarq", "--output", output, "--spectrum", spectrum};
    char *argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(),
                    arguments[3].data(), arguments[4].data(), nullptr};
    Cli::WindowStart start;
    std::optional<int> status;
    testing::internal::CaptureStderr();
    {
        // The file's 325 kB, or its 32 768 points, cannot be had.
        const TestSupport::LargeAllocationsFail fail(64 * 1024);
        EXPECT_NO_THROW(status = Cli::handle(5, argv, start));
    }
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(error,
              "vesmarq: --spectrum \"" + spectrum.toStdString() + "\": there is not enough memory to read the file\n");
    EXPECT_FALSE(QFileInfo::exists(QString::fromLocal8Bit(output)));

    // With memory to spare the same command writes the file.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Cli::handle(5, argv, start), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(QFileInfo::exists(QString::fromLocal8Bit(output)));
}

}  // namespace

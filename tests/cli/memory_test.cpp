// Memory running out while the command line writes a file: a message and
// status 1, never an abort, and no file. Every allocation above a limit
// fails while the test arms it.

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "cli/run.h"

namespace {

std::atomic<std::size_t> largestAllocation{0};  // 0: no limit

}  // namespace

void *operator new(std::size_t size)
{
    const std::size_t limit = largestAllocation.load(std::memory_order_relaxed);
    if (limit != 0 && size > limit)
        throw std::bad_alloc();
    if (void *memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept { std::free(memory); }
void operator delete(void *memory, std::size_t) noexcept { std::free(memory); }

namespace {

TEST(CommandLine, RunningOutOfMemoryIsAFailedWrite)
{
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("lines.csv"));
    std::vector<std::string> words = {"vesmarq", "--output", QFile::encodeName(output).toStdString(), "--spectrum",
                                      VESMARQ_TEST_DATA_DIR "/jcamp/naphtoicAcid-1h.dx"};
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    Cli::WindowStart start;
    testing::internal::CaptureStderr();
    largestAllocation = std::size_t{1} << 20;  // the spectrum's text alone is larger
    const std::optional<int> status = Cli::handle(static_cast<int>(words.size()), argv.data(), start);
    largestAllocation = 0;
    const std::string error = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, 1);
    EXPECT_NE(error.find("not enough memory"), std::string::npos) << error;
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // With the memory it needs, the same request is written.
    EXPECT_EQ(Cli::handle(static_cast<int>(words.size()), argv.data(), start), std::optional<int>(0));
    EXPECT_TRUE(QFile::exists(output));
}

}  // namespace

// Files written whole or not at all: every writer of data files reports a
// write that fails at any point (a full disk) with the system's reason and
// leaves the earlier file as it was and no temporary file; outputs that are
// not regular files are refused untouched; links and permissions are kept.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <functional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "files/atomicfile.h"
#include "files/linelist.h"
#include "files/parameterfile.h"
#include "simulation/exact.h"
#include "simulation/parameters.h"
#include "simulation/systems.h"

namespace {

// Returns a marker instead of empty bytes when the file can't be opened, so a missing file never
// compares equal to an expected empty or earlier content.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Opening for writing only truncates any existing file, so this replaces the whole earlier content
// with the given bytes.
void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Hidden and system entries are listed too, so a leftover temporary file of any name or kind shows
// up in the comparisons below.
QStringList entries(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Makes 20000 rows, from 12 ppm down in steps of 6e-4 to 0.0006 ppm, with intensities within ±1e5,
// so the CSV output is long and a failure halfway lands inside the data.
Measured::Spectrum wideSpectrum()
{
    Measured::Spectrum spectrum;
    spectrum.observeMHz = 400.13;
    for (int i = 0; i < 20000; ++i) {
        spectrum.ppm.push_back(12.0 - i * 6e-4);
        spectrum.intensity.push_back(std::sin(i * 0.01) * 1e5);
    }
    return spectrum;
}

// Pairs a test-name suffix with a write that returns an empty string on success and the failure
// reason otherwise.
struct Writer {
    const char *name;
    std::function<QString(const QString &path)> write;
};

// Solved once at start-up and shared by the JSON and CSV writers.
const Module1::LineList kLines = Module1::solve(Module1::SpinSystem::ABX, Module1::defaultParameters());

const Writer kWriters[] = {
    {"bytes", [](const QString &path) { return Files::writeFileAtomically(path, QByteArray(200000, 'x')); }},
    {"parameters",
     [](const QString &path) {
         return Files::writeFileAtomically(path, Files::parameterSetText(Files::ParameterSet{}));
     }},
    {"json",
     [](const QString &path) {
         const Module1::ExactSpectrum exact =
             Module1::solveExact(Module1::SpinSystem::ABX, Module1::defaultParameters());
         return Files::writeFileAtomically(
             path, Files::lineListJson(Module1::SpinSystem::ABX, Module1::defaultParameters(), kLines, &exact));
     }},
    {"csv_measured",
     [](const QString &path) {
         // Built on the first call only; later writes reuse the same spectrum.
         static const Measured::Spectrum spectrum = wideSpectrum();
         return Files::saveAtomically(
             path, [](QIODevice &file) { return Files::writeLineListCsv(file, kLines, 100, nullptr, &spectrum); });
     }},
};

class EveryWriter : public ::testing::TestWithParam<Writer> {
protected:
    // Switches off the injected failures even when an assertion stops a test partway, so later
    // tests write normally.
    void TearDown() override { Files::Testing::failWritesAfter(-1, 0); }
};

TEST_P(EveryWriter, ReportsAFullDiskAndKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.data"));
    // This first, unlimited write gives the complete bytes, whose size picks the failure points
    // below.
    ASSERT_TRUE(GetParam().write(path).isEmpty());
    const QByteArray complete = contents(path);
    put(path, "the earlier file");
    // The limits cover failing before any byte, after one byte, after 100, halfway, and one byte
    // short; for the 200000-byte writer the last two are 100000 and 199999.
    for (const qint64 after : {qint64{0}, qint64{1}, qint64{100}, complete.size() / 2, complete.size() - 1}) {
        Files::Testing::failWritesAfter(after, ENOSPC);
        const QString reason = GetParam().write(path);
        // Switched off before reading or listing, so the checks themselves never hit the limit.
        Files::Testing::failWritesAfter(-1, 0);
        EXPECT_EQ(reason, QStringLiteral("No space left on device")) << "after " << after;
        EXPECT_EQ(contents(path), QByteArray("the earlier file")) << "after " << after;
        EXPECT_EQ(entries(dir), QStringList{QStringLiteral("out.data")}) << "after " << after;
    }
    // Enough room: the whole file replaces the earlier one.
    Files::Testing::failWritesAfter(complete.size(), ENOSPC);
    EXPECT_TRUE(GetParam().write(path).isEmpty());
    // The same bytes as the unlimited write, so a limit that is never reached changes nothing.
    EXPECT_EQ(contents(path), complete);
}

// Each instance is named after its writer, for example Writers/EveryWriter.json.
INSTANTIATE_TEST_SUITE_P(Writers, EveryWriter, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<Writer> &info) { return std::string(info.param.name); });

TEST(AtomicFile, RefusesTargetsThatAreNotRegularFiles)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.csv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString link = dir.filePath(QStringLiteral("link.csv"));
    ASSERT_TRUE(QFile::link(fifo, link));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.csv")));
    // Covers a FIFO, a link to that FIFO, a directory, and a character device.
    for (const QString &path : {fifo, link, dir.filePath(QStringLiteral("folder.csv")), QStringLiteral("/dev/null")}) {
        const QString reason = Files::writeFileAtomically(path, "text");
        EXPECT_FALSE(reason.isEmpty()) << path.toStdString();
        EXPECT_TRUE(reason.contains(QStringLiteral("not a regular file")) || reason.contains(QStringLiteral("folder")))
            << reason.toStdString();
        // The same targets are also reported beforehand by the separate output check.
        EXPECT_FALSE(Files::outputProblem(path).isEmpty()) << path.toStdString();
    }
    struct stat status {};
    // lstat shows the FIFO itself is still a FIFO and was not replaced by a regular file.
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    ASSERT_EQ(::stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    // Nothing was added beside the three entries the test made.
    EXPECT_EQ(entries(dir),
              (QStringList{QStringLiteral("fifo.csv"), QStringLiteral("folder.csv"), QStringLiteral("link.csv")}));
}

TEST(AtomicFile, ALinkKeepsPointingAtTheReplacedFileWhichKeepsItsPermissions)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("set.vesmarq"));
    const QString link = dir.filePath(QStringLiteral("link.vesmarq"));
    put(file, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(file, link));
    // The write goes through the link's path, yet the link itself must stay a link.
    ASSERT_TRUE(Files::writeFileAtomically(link, "new").isEmpty());
    EXPECT_EQ(contents(file), QByteArray("new"));
    EXPECT_EQ(QFile::symLinkTarget(link), file);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
    // Masking with 07777 also compares the setuid, setgid and sticky bits, so the mode must stay
    // exactly 0640.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(dir), (QStringList{QStringLiteral("link.vesmarq"), QStringLiteral("set.vesmarq")}));
}

TEST(AtomicFile, AWriterThatGivesUpLeavesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.csv"));
    // The callback's own reason is returned unchanged, and the half-written bytes must not reach
    // the target path.
    EXPECT_EQ(Files::saveAtomically(path,
                                    [](QIODevice &file) {
                                        file.write("half a file");
                                        return QStringLiteral("drawing failed");
                                    }),
              QStringLiteral("drawing failed"));
    EXPECT_TRUE(entries(dir).isEmpty());
    // A path inside a directory that doesn't exist fails, and the check below shows that not even
    // the directory gets created.
    EXPECT_FALSE(Files::writeFileAtomically(dir.filePath(QStringLiteral("missing/a.csv")), "x").isEmpty());
    EXPECT_TRUE(entries(dir).isEmpty());
}

}  // namespace

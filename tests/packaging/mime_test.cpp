// The MIME types the program installs, read by Qt's own shared-mime-info
// reader as a desktop would read them: which names and which contents are
// taken for parameter sets and for JCAMP-DX spectra.

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class MimeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void typesAreDefined();
    void fileNames_data();
    void fileNames();
    void measuredSpectraAreKnownByTheirContent_data();
    void measuredSpectraAreKnownByTheirContent();
    void otherTextIsNotASpectrum_data();
    void otherTextIsNotASpectrum();

private:
    // A file holding `content` under `name` in the scratch folder.
    QString fileWith(const QString &name, const QByteArray &content);

    QTemporaryDir dataHome;
    QTemporaryDir scratch;
};

void MimeTest::initTestCase()
{
    QVERIFY(dataHome.isValid());
    QVERIFY(scratch.isValid());
    // The shipped package beside the shared database in one data folder, as
    // after installing into /usr, and no other folder: Qt 6.4 lets a later
    // folder's weaker magic override an earlier folder's ("##" of MATLAB).
    const QString shared = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                  QStringLiteral("mime/packages/freedesktop.org.xml"));
    if (shared.isEmpty())
        QSKIP("the shared MIME database (shared-mime-info) is not installed");
    const QString packages = dataHome.filePath(QStringLiteral("share/mime/packages"));
    QVERIFY(QDir().mkpath(packages));
    QVERIFY(QFile::copy(shared, packages + QStringLiteral("/freedesktop.org.xml")));
    QVERIFY(QFile::copy(QStringLiteral(VESMARQ_MIME_XML), packages + QStringLiteral("/vesmarq.xml")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dataHome.filePath(QStringLiteral("share"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.filePath(QStringLiteral("home"))));
}

void MimeTest::typesAreDefined()
{
    const QMimeDatabase db;
    const QMimeType parameters = db.mimeTypeForName(QStringLiteral("application/x-vesmarq"));
    QVERIFY(parameters.isValid());
    QVERIFY(parameters.inherits(QStringLiteral("application/json")));
    QVERIFY(!parameters.comment().isEmpty());

    const QMimeType spectrum = db.mimeTypeForName(QStringLiteral("chemical/x-jcamp-dx"));
    QVERIFY(spectrum.isValid());
    // Text, so that a text editor is offered for it too.
    QVERIFY(spectrum.inherits(QStringLiteral("text/plain")));
    QVERIFY(!spectrum.comment().isEmpty());
    QCOMPARE(spectrum.preferredSuffix(), QStringLiteral("jdx"));
}

void MimeTest::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::newRow("parameters") << "ABX example.vesmarq"
                                << "application/x-vesmarq";
    QTest::newRow("jdx") << "aspirin-1h.jdx"
                         << "chemical/x-jcamp-dx";
    QTest::newRow("dx") << "aspirin-1h.dx"
                        << "chemical/x-jcamp-dx";
    QTest::newRow("jcamp") << "aspirin-1h.jcamp"
                           << "chemical/x-jcamp-dx";
    QTest::newRow("upper case") << "ASPIRIN.JDX"
                                << "chemical/x-jcamp-dx";
    QTest::newRow("ends otherwise") << "aspirin.dx.txt"
                                    << "text/plain";
    QTest::newRow("suffix inside") << "notes.jdx.json"
                                   << "application/json";
}

void MimeTest::fileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QCOMPARE(QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension).name(), type);
}

void MimeTest::measuredSpectraAreKnownByTheirContent_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files =
        QDir(QStringLiteral(VESMARQ_TEST_DATA_DIR "/jcamp")).entryList({QStringLiteral("*.dx")}, QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << file;
}

void MimeTest::measuredSpectraAreKnownByTheirContent()
{
    QFETCH(QString, file);
    QFile spectrum(QStringLiteral(VESMARQ_TEST_DATA_DIR "/jcamp/") + file);
    QVERIFY(spectrum.open(QIODevice::ReadOnly));
    // Under a name that says nothing, as mail attachments and downloads come.
    const QString path = fileWith(QStringLiteral("spectrum"), spectrum.readAll());
    QCOMPARE(QMimeDatabase().mimeTypeForFile(path).name(), QStringLiteral("chemical/x-jcamp-dx"));
}

void MimeTest::otherTextIsNotASpectrum_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("title without hashes") << QByteArray("TITLE=1H BBI\n##JCAMPDX= 6.0\n");
    QTest::newRow("title later") << QByteArray("Spectrum notes\n##TITLE=1H BBI\n");
    QTest::newRow("one hash") << QByteArray("#TITLE=1H BBI\n");
}

void MimeTest::otherTextIsNotASpectrum()
{
    QFETCH(QByteArray, content);
    const QString path = fileWith(QStringLiteral("text"), content);
    QCOMPARE(QMimeDatabase().mimeTypeForFile(path).name(), QStringLiteral("text/plain"));
}

QString MimeTest::fileWith(const QString &name, const QByteArray &content)
{
    const QString path = scratch.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return {};
    return path;
}

QTEST_GUILESS_MAIN(MimeTest)
#include "mime_test.moc"

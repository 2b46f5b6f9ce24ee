// The windows in German, French and Spanish: the menus' titles, and no English
// left in any window's texts once a translation is installed; English (and
// the decimal point) when the desktop asks for no translated language.

#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTableWidget>
#include <QXmlStreamReader>
#include <QtTest>

#include "files/parameterfile.h"
#include "fit/documentfit.h"
#include "measured/spectrum.h"
#include "simulation/examples.h"
#include "simulation/spinsystem.h"
#include "ui/coretexts.h"
#include "ui/documentmodel.h"
#include "ui/program.h"
#include "ui/translations.h"
#include "ui/window1.h"
#include "ui/windowparameters.h"

namespace {

// Words that stay as they are in every language: the program's name, the
// spin systems' and nuclei's letters, units and symbols.
const QSet<QString> kKept = {
    QStringLiteral("Vesmarq"), QStringLiteral("NMR"), QStringLiteral("ppm"), QStringLiteral("Hz"),
    QStringLiteral("MHz"),     QStringLiteral("AB"),  QStringLiteral("ABB"), QStringLiteral("ABX"),
    QStringLiteral("AA"),      QStringLiteral("XX"),  QStringLiteral("AX"),  QStringLiteral("BX"),
    QStringLiteral("A"),       QStringLiteral("B"),   QStringLiteral("X"),   QStringLiteral("J"),
    QStringLiteral("v"),       QStringLiteral("E"),   QStringLiteral("Fz"),  QStringLiteral("OK"),
    QStringLiteral("Pseudo"),  QStringLiteral("Voigt"),
};

// Words written alike in English and in that language.
QSet<QString> sameWords(const QString &language)
{
    // Only de, es and fr have a word spelled alike in English; any other code gets an empty set.
    if (language == u"de")
        return {QStringLiteral("Name")};
    if (language == u"es")
        return {QStringLiteral("Error")};
    if (language == u"fr")
        return {QStringLiteral("Menu")};
    return {};
}

// Normalises one text before it is collected: markup tags and & mnemonic markers are stripped, and
// everything from the first tab on is dropped. For example, "&Open\tCtrl+O" becomes "Open". Texts
// left empty are not inserted.
void add(QSet<QString> &texts, QString text)
{
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.remove(u'&');
    text = text.section(u'\t', 0, 0).trimmed();  // a menu item's shortcut
    if (!text.isEmpty())
        texts.insert(text);
}

// Collects the menu's title and the texts of its visible, non-separator items; hidden items are
// not shown to the user and so are not checked.
void addMenu(QSet<QString> &texts, const QMenu *menu)
{
    add(texts, menu->title());
    for (const QAction *action : menu->actions())
        if (action->isVisible() && !action->isSeparator())
            add(texts, action->text());
}

// Every text the program's windows show or may show: titles, labels, buttons, menus and
// their items, table headings and list entries.
QSet<QString> windowTexts()
{
    // A set, so a text shown in several windows is counted once.
    QSet<QString> texts;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        // Menus are top-level widgets of their own; they are collected whether or not they are
        // open, since their items are shown when the menu drops down.
        if (const auto *menu = qobject_cast<const QMenu *>(window)) {
            addMenu(texts, menu);
            continue;
        }
        // Other top-level windows count only when shown: windows of no open document are left out.
        if (!window->isVisible())
            continue;
        add(texts, window->windowTitle());
        // Hidden ones too: the hints and notes come and go.
        for (const QWidget *widget : window->findChildren<QWidget *>()) {
            if (const auto *label = qobject_cast<const QLabel *>(widget))
                add(texts, label->text());
            else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
                add(texts, button->text());
            else if (const auto *box = qobject_cast<const QGroupBox *>(widget))
                add(texts, box->title());
            else if (const auto *combo = qobject_cast<const QComboBox *>(widget))
                for (int i = 0; i < combo->count(); ++i)
                    add(texts, combo->itemText(i));
            else if (const auto *bar = qobject_cast<const QMenuBar *>(widget))
                for (const QAction *action : bar->actions())
                    add(texts, action->text());
            // Checked apart from the chain above; it adds the table's column headings, skipping
            // columns without a heading item.
            if (const auto *table = qobject_cast<const QTableWidget *>(widget))
                for (int i = 0; i < table->columnCount(); ++i)
                    if (const QTableWidgetItem *item = table->horizontalHeaderItem(i))
                        add(texts, item->text());
        }
    }
    return texts;
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void menusInTheLanguage_data();
    void menusInTheLanguage();
    void noEnglishLeft_data();
    void noEnglishLeft();
    void desktopLanguageOrEnglish_data();
    void desktopLanguageOrEnglish();
    void coreSentencesInTheLanguage_data();
    void coreSentencesInTheLanguage();
    void placesKeptInEveryTranslation();

private:
    // Holds the document that allWindowsTexts builds; it is reset after each test so that only
    // that test's windows are found.
    std::unique_ptr<Ui::Program> program_;
    // The texts of every window in English. noEnglishLeft looks only at texts found here as well,
    // since a translated text cannot equal an English one unless it was left untranslated.
    QSet<QString> english_;

    // A document with each of its windows open, in the language installed.
    QSet<QString> allWindowsTexts();
};

void TranslationsTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
    // useLanguage returns the language it installed: the desktop's en-US gives "en".
    QCOMPARE(Ui::useLanguage({QStringLiteral("en-US")}), QStringLiteral("en"));
    english_ = allWindowsTexts();
    program_.reset();
    // Sanity checks that the collection found both a menu title and a parameter label in English.
    QVERIFY(english_.contains(QStringLiteral("File")));
    QVERIFY(english_.contains(QStringLiteral("Chemical shifts (ppm)?")));
}

void TranslationsTest::cleanup()
{
    program_.reset();
    // An empty preference list, so the next test installs its own language from scratch.
    Ui::useLanguage({});
}

QSet<QString> TranslationsTest::allWindowsTexts()
{
    // Replacing program_ deletes any earlier program's windows before the new document's windows
    // are opened.
    program_ = std::make_unique<Ui::Program>();
    Ui::Window1 &window = program_->newDocument();
    program_->about(&window);
    const Module1::Example &example = Module1::kExamples[3];  // ABX: every field and caption shown
    window.model().runCommand(example.system, example.parameters, example.scanWidth);
    window.show();
    window.parameters().show();
    window.showLineList();
    // Each action is looked up by its object name; one that is not found is skipped rather than
    // failing the collection.
    for (const char *item : {"ViewEnergyLevels", "EditSpinSystem", "ToolsFit"})
        if (auto *action = window.findChild<QAction *>(QLatin1String(item)))
            action->trigger();
    // Lets the work queued by the opened windows and triggered actions run before the texts are
    // gathered.
    QApplication::processEvents();
    return windowTexts();
}

void TranslationsTest::menusInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("menus");
    // Desktop forms with a region, an encoding or neither; each must reduce to the two-letter code
    // that names the row, which the test compares with the data tag.
    QTest::newRow("de") << "de_DE.UTF-8" << QStringList{"Datei", "Bearbeiten", "Ansicht"};
    QTest::newRow("fr") << "fr-FR" << QStringList{"Fichier", "Édition", "Affichage"};
    QTest::newRow("es") << "es" << QStringList{"Archivo", "Editar", "Ver"};
}

void TranslationsTest::menusInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, menus);
    QCOMPARE(Ui::useLanguage({language}), QString::fromLatin1(QTest::currentDataTag()));
    program_ = std::make_unique<Ui::Program>();
    Ui::Window1 &window = program_->newDocument();
    QStringList titles;
    for (const QAction *action : window.menuBar()->actions())
        titles << action->text().remove(u'&');
    // Only the first three menu titles are checked, in order.
    QCOMPARE(titles.mid(0, 3), menus);
}

void TranslationsTest::noEnglishLeft_data()
{
    QTest::addColumn<QString>("language");
    // One row per language that has a translation, so a new translation is checked with no change
    // here.
    for (const QString &language : Ui::translatedLanguages())
        QTest::newRow(language.toLatin1().constData()) << language;
}

void TranslationsTest::noEnglishLeft()
{
    QFETCH(QString, language);
    QCOMPARE(Ui::useLanguage({language}), language);
    const QSet<QString> texts = allWindowsTexts();
    // More than 100 texts guards against passing trivially because the windows failed to open and
    // nothing was collected.
    QVERIFY(texts.size() > 100);
    // Runs of letters of any script, so accented words are matched whole.
    const QRegularExpression word(QStringLiteral("\\p{L}+"));
    const QSet<QString> same = sameWords(language);
    QStringList left;
    for (const QString &text : texts) {
        // A text counts only if it is identical to an English text; translated texts never match
        // and are skipped.
        if (!english_.contains(text))
            continue;
        for (auto it = word.globalMatch(text); it.hasNext();) {
            const QString found = it.next().captured();
            // Such a text is English left over if any of its words is neither kept in every
            // language nor spelled alike in this one; "ppm" alone passes, "File" does not. The
            // break lists each text once.
            if (!kKept.contains(found) && !same.contains(found)) {
                left << text;
                break;
            }
        }
    }
    // Sorted so that the failure message lists the texts in a stable order.
    left.sort();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
}

void TranslationsTest::desktopLanguageOrEnglish_data()
{
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("used");
    QTest::newRow("German") << QStringList{"de-DE", "en-US"} << "de";
    // The first desktop language that has a translation wins, even if it is not the first in the
    // list.
    QTest::newRow("untranslated first") << QStringList{"nl-NL", "fr-FR"} << "fr";
    // English stops the search: German later in the list is not used.
    QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "en";
    QTest::newRow("none translated") << QStringList{"nl-NL", "ja-JP"} << "en";
    // The C locale names no language and falls back to English.
    QTest::newRow("C locale") << QStringList{"C"} << "en";
}

void TranslationsTest::desktopLanguageOrEnglish()
{
    QFETCH(QStringList, desktop);
    QFETCH(QString, used);
    QCOMPARE(Ui::useLanguage(desktop), used);
    // The menu text differs from its English source exactly when a translated language was
    // installed.
    QCOMPARE(QCoreApplication::translate("Ui::Window1", "&File") != QStringLiteral("&File"), used != u"en");
}

// One sentence of each kind the core builds: a measured file's refusal, a
// parameter file's error, a custom system's problem and a fit's reason, with
// the numbers and names the core put in them.
void TranslationsTest::coreSentencesInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("sentences");
    QTest::newRow("en") << "en"
                        << QStringList{"the line 3 is not a pair of numbers (ppm, intensity)",
                                       "\"parameters\" is not an object.",
                                       "The group \u201cCH3\u201d has 20 nuclei; a group holds 1 to 12.",
                                       "The AB system has no parameter Q (it has "};
    QTest::newRow("de") << "de"
                        << QStringList{"die Zeile 3 ist kein Zahlenpaar (ppm, Intensität)",
                                       "\"parameters\" ist kein Objekt.",
                                       "Die Gruppe \u201cCH3\u201d hat 20 Kerne; eine Gruppe umfasst 1 bis 12.",
                                       "Das System AB hat keinen Parameter Q (es hat "};
    QTest::newRow("fr") << "fr"
                        << QStringList{"la ligne 3 n’est pas une paire de nombres (ppm, intensité)",
                                       "\"parameters\" n’est pas un objet.",
                                       "Le groupe \u201cCH3\u201d compte 20 noyaux ; un groupe en contient de 1 à 12.",
                                       "Le système AB n’a pas de paramètre Q (il a "};
    QTest::newRow("es") << "es"
                        << QStringList{"la línea 3 no es un par de números (ppm, intensidad)",
                                       "\"parameters\" no es un objeto.",
                                       "El grupo \u201cCH3\u201d tiene 20 núcleos; un grupo contiene de 1 a 12.",
                                       "El sistema AB no tiene el parámetro Q (tiene "};
}

void TranslationsTest::coreSentencesInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, sentences);
    QCOMPARE(Ui::useLanguage({language}), language);

    // The header line is skipped and the third line holds no numbers; refused.error keeps the
    // English sentence, while coreMessage renders the message in the installed language.
    const Measured::ReadResult refused = Measured::readSpectrum("ppm intensity\n1 2\nthree four\n");
    QVERIFY(!refused.spectrum);
    QCOMPARE(Ui::coreMessage(refused.message), sentences[0]);
    QCOMPARE(refused.error, "the line 3 is not a pair of numbers (ppm, intensity)");

    const Files::ParameterRead read =
        Files::readParameterSet(R"({"format": "vesmarq-parameters", "version": 1, "parameters": []})");
    QVERIFY(!read.set);
    QCOMPARE(Ui::coreMessage(read.message), sentences[1]);
    QCOMPARE(read.error, QStringLiteral("\"parameters\" is not an object."));

    Module1::SpinModel model;
    model.mhz = 400;
    // A group of 20 nuclei is outside the allowed range of 1 to 12.
    model.addGroup({"CH3", 1.2, 20});
    QCOMPARE(Ui::coreMessage(Module1::problemMessage(model)), sentences[2]);
    QCOMPARE(QString::fromStdString(Module1::problemOf(model)),
             QStringLiteral("The group \u201cCH3\u201d has 20 nuclei; a group holds 1 to 12."));

    // Default inputs, an AB system as the expected sentence shows, are asked to fit a parameter Q
    // that the system lacks.
    const Fit::DocumentProblem posed = Fit::documentProblem(Doc::Inputs{}, Plot::lorentzian(1), {}, {"Q"});
    QVERIFY(!posed.error.empty());
    // Only the sentence's start is compared, since the list of the parameters it does have
    // follows.
    QVERIFY2(Ui::coreMessage(posed.message).startsWith(sentences[3]), qPrintable(Ui::coreMessage(posed.message)));
    QVERIFY(QString::fromStdString(posed.error).startsWith(QStringLiteral("The AB system has no parameter Q (it has ")));
}

// The %1, %2 ... of a text, each once, sorted.
QStringList placesOf(const QString &text)
{
    // Only %1 to %9 are found; for "%2 of %1, %1" the result is %1, %2.
    QStringList places;
    for (auto it = QRegularExpression(QStringLiteral("%[1-9]")).globalMatch(text); it.hasNext();)
        places << it.next().captured();
    places.removeDuplicates();
    places.sort();
    return places;
}

// A translation that drops or adds a %n would lose a number or a name the
// program puts in, or show a bare %n.
void TranslationsTest::placesKeptInEveryTranslation()
{
    // VESMARQ_TS_DIR is a build-time path; it must hold exactly three .ts files, one per
    // translated language.
    const QStringList files = QDir(QStringLiteral(VESMARQ_TS_DIR)).entryList({QStringLiteral("*.ts")}, QDir::Files);
    QCOMPARE(files.size(), 3);
    QStringList wrong;
    int checked = 0;
    for (const QString &name : files) {
        QFile file(QStringLiteral(VESMARQ_TS_DIR "/") + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString source;
        // A message's source element comes before its translation, so source holds the matching
        // source text when a translation is read.
        while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"source") {
                source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                // Child elements are included so that a translation made of several plural forms
                // is read whole.
                const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                ++checked;
                if (placesOf(source) != placesOf(translation))
                    wrong << name + QStringLiteral(": ") + source;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }
    // More than 1000 translations checked shows that the files were actually parsed and not
    // silently empty.
    QVERIFY(checked > 1000);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(" | "))));
}

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"

/*
 * Chooses and installs translators from a list of user-interface languages. Two function-local
 * static pointers hold the installed translators between calls. useLanguage removes both first,
 * then takes the first entry that is translated and whose resource loads, adding Qt's own
 * translation for that language when it is available.
 */
#include "ui/translations.h"

#include <memory>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Ui {
namespace {

// The translators in use, owned here so that a later choice removes them.
std::unique_ptr<QTranslator> &programTranslator()
{
    // Created on first use and kept for the rest of the run, so a later call can find and remove
    // what an earlier call installed.
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator> &qtTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void removeTranslators()
{
    for (std::unique_ptr<QTranslator> *translator : {&programTranslator(), &qtTranslator()})
        if (*translator) {
            // Removed from the application before it is destroyed, so no destroyed translator
            // stays installed.
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
}

// "de-DE", "de_DE.UTF-8" and "de" all name German.
QString languageOf(const QString &uiLanguage)
{
    // "de_DE.UTF-8" becomes "de_DE", then "de-DE", then "de"; a modifier such as "@latin" is cut
    // off the same way.
    QString language = uiLanguage.section(u'.', 0, 0).section(u'@', 0, 0);
    language.replace(u'_', u'-');
    return language.section(u'-', 0, 0).toLower();
}

}  // namespace

QStringList translatedLanguages() { return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")}; }

QString useLanguage(const QStringList &uiLanguages)
{
    removeTranslators();
    for (const QString &entry : uiLanguages) {
        QString language = languageOf(entry);
        // An English or C entry ends the search, so English is used even when a translated
        // language comes later in the list.
        if (language == u"en" || language == u"c")
            break;
        if (!translatedLanguages().contains(language))
            continue;
        auto translator = std::make_unique<QTranslator>();
        // A language whose resource fails to load is skipped, and the next entry is tried.
        if (!translator->load(QStringLiteral(":/i18n/vesmarq_%1.qm").arg(language)))
            continue;
        QCoreApplication::installTranslator(translator.get());
        programTranslator() = std::move(translator);
        // Qt's own words (the buttons of the standard dialogs), when Debian's
        // qt6-translations-l10n is installed.
        auto qt = std::make_unique<QTranslator>();
        // Qt's translation is optional: when it cannot be loaded, the program's own translation is
        // still used.
        if (qt->load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            qtTranslator() = std::move(qt);
        }
        return language;
    }
    // Reached when no entry matched or loaded; no translator is installed.
    return QStringLiteral("en");
}

QString useDesktopLanguage() { return useLanguage(QLocale::system().uiLanguages()); }

}  // namespace Ui

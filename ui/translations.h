// The program's languages: its own translations, compiled in as resources,
// and Qt's for its standard dialogs, chosen from the desktop's languages.
#pragma once

#include <QString>
#include <QStringList>

namespace Ui {

// The languages the program is translated into besides English ("de", "fr", "es").
QStringList translatedLanguages();

// Installs the translations for the first of these languages (the desktop's
// own, QLocale::system().uiLanguages(), by default) the program has, replacing
// those installed before; English when an English entry comes first or none is
// translated. Returns the language used ("en" for English). Numbers keep the
// decimal point: the locale for number formatting is not changed.
QString useLanguage(const QStringList &uiLanguages);
QString useDesktopLanguage();

}  // namespace Ui

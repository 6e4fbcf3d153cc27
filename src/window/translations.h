#pragma once

#include <QLocale>
#include <memory>

class QTranslator;

// Qt's own translation for `locale`'s language (its button texts, the file
// dialog), from Qt's translations folder, where Debian's
// qt6-translations-l10n puts it. Nothing under the C locale, whose texts are
// Qt's own English ones, nor when no translation is installed.
std::unique_ptr<QTranslator> loadQtTranslation(const QLocale& locale);

// At start-up: installs the translation for the user's language, when there
// is one, for the application's life.
void installQtTranslation();

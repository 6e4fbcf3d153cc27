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

// The program's own translation for `locale` (what screen readers hear, the
// command line's and start-up's texts): Japanese for a Japanese locale,
// nothing, and so the English the texts are written in, for any other.
std::unique_ptr<QTranslator> loadProgramTranslation(const QLocale& locale);

// At start-up: installs the program's translation for the user's language,
// when there is one, for the application's life.
void installProgramTranslation();

// `source` translated in `context` for the user's language, also before the
// application object exists (the command line is answered before it is
// built); the text to translate is marked with QT_TRANSLATE_NOOP.
QString translatedText(const char* context, const char* source);

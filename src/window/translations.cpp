#include "window/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// lrelease puts the translations into the program's resources here.
const QString kProgramTranslations = QStringLiteral(":/i18n");

}  // namespace

std::unique_ptr<QTranslator> loadQtTranslation(const QLocale& locale) {
    if (locale.language() == QLocale::C) return nullptr;
    auto translator = std::make_unique<QTranslator>();
    // "qt" is the catalogue of all of Qt's modules; it loads the one of each.
    if (!translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

void installQtTranslation() {
    std::unique_ptr<QTranslator> translator = loadQtTranslation(QLocale::system());
    if (!translator) return;
    QCoreApplication::installTranslator(translator.get());
    translator.release()->setParent(QCoreApplication::instance());
}

std::unique_ptr<QTranslator> loadProgramTranslation(const QLocale& locale) {
    if (locale.language() != QLocale::Japanese) return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("kovelta_ja"), kProgramTranslations)) return nullptr;
    return translator;
}

void installProgramTranslation() {
    std::unique_ptr<QTranslator> translator = loadProgramTranslation(QLocale::system());
    if (!translator) return;
    QCoreApplication::installTranslator(translator.get());
    translator.release()->setParent(QCoreApplication::instance());
}

QString translatedText(const char* context, const char* source) {
    if (QCoreApplication::instance()) return QCoreApplication::translate(context, source);
    // Translators are installed in an application object; until there is
    // one, the program's own is asked directly.
    static const std::unique_ptr<QTranslator> early = loadProgramTranslation(QLocale::system());
    const QString translated = early ? early->translate(context, source) : QString();
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

#include "window/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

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

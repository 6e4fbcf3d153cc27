#include "window/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <cstdio>

#include "window/translations.h"

namespace {

// In order of preference, with the Debian package of each free one.
const QStringList kJapaneseGothicFamilies = {
    QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
    // Monospaced, as the Windows face is.
    QStringLiteral("IPAGothic"),              // fonts-ipafont-gothic
    QStringLiteral("TakaoGothic"),            // fonts-takao-gothic
    QStringLiteral("Noto Sans Mono CJK JP"),  // fonts-noto-cjk
    QStringLiteral("VL Gothic"),              // fonts-vlgothic
    // Proportional.
    QStringLiteral("IPAexGothic"),       // fonts-ipaexfont-gothic
    QStringLiteral("IPAPGothic"),        // fonts-ipafont-gothic
    QStringLiteral("Noto Sans CJK JP"),  // fonts-noto-cjk
    QStringLiteral("VL PGothic"),        // fonts-vlgothic
    QStringLiteral("TakaoPGothic"),      // fonts-takao-gothic
};

// Looked up once: each lookup asks the font database, and start-up needs the
// answer twice (the warning, then the font).
const QStringList& installedFamilies() {
    static const QStringList installed = installedJapaneseFamilies(
        [](const QString& family) { return QFontDatabase::hasFamily(family); });
    return installed;
}

}  // namespace

QStringList installedJapaneseFamilies(const std::function<bool(const QString&)>& isInstalled) {
    QStringList installed;
    for (const QString& family : kJapaneseGothicFamilies) {
        if (isInstalled(family)) installed.append(family);
    }
    return installed;
}

QString missingJapaneseFontWarning(const QStringList& installedFamilies) {
    if (!installedFamilies.isEmpty()) return QString();
    return translatedText(
        "Startup",
        QT_TRANSLATE_NOOP("Startup",
                          "kovelta: no Japanese Gothic font is installed (ＭＳ ゴシック, or "
                          "IPAGothic in its place), so Japanese text may show as empty boxes; "
                          "install the Debian package fonts-ipafont-gothic."));
}

void warnIfNoJapaneseFont() {
    const QString warning = missingJapaneseFontWarning(installedFamilies());
    if (!warning.isEmpty()) std::fprintf(stderr, "%s\n", warning.toLocal8Bit().constData());
}

// Only installed families are named: for a missing first family Qt asks
// fontconfig for substitutes script by script, which costs milliseconds. With
// none installed, all are named, so that Qt still picks its best substitute.
QFont japaneseFont() {
    static const QStringList families = [] {
        const QStringList& installed = installedFamilies();
        return installed.isEmpty() ? kJapaneseGothicFamilies : installed;
    }();
    QFont font;
    font.setFamilies(families);
    font.setPointSize(9);
    font.setStyleHint(QFont::Monospace);
    return font;
}

QFont windowFont() {
    QFont font = QApplication::font();
    font.setPointSize(9);
    return font;
}

#include "window/fonts.h"

#include <QApplication>
#include <QFontDatabase>

namespace {

// The wanted families that are installed, in order of preference; all of them
// when none is, so that Qt still picks its best substitute.
QStringList installedJapaneseFamilies() {
    const QStringList wanted = {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                                QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")};
    QStringList installed;
    for (const QString& family : wanted) {
        if (QFontDatabase::hasFamily(family)) installed.append(family);
    }
    return installed.isEmpty() ? wanted : installed;
}

}  // namespace

// Only installed families are named: for a missing first family Qt asks
// fontconfig for substitutes script by script, which costs milliseconds.
QFont japaneseFont() {
    static const QStringList families = installedJapaneseFamilies();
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

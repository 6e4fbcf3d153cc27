#include "window/fonts.h"

#include <QApplication>

QFont japaneseFont() {
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                      QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")});
    font.setPointSize(9);
    font.setStyleHint(QFont::Monospace);
    return font;
}

QFont windowFont() {
    QFont font = QApplication::font();
    font.setPointSize(9);
    return font;
}

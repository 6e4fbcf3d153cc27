#include "layoutfile/rules/storability.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include "layoutfile/rules/cp932.h"
#include "layoutfile/rules/itemwriter.h"

namespace {

// What the file gives back for `text`, written as a text item and read again.
QString readBack(const QString& text) {
    const QString item = textItem(text);
    const auto bytes = toCp932(item);
    if (!bytes) return QString();
    const auto back = fromCp932(*bytes);
    if (!back) return QString();
    return back->mid(1, back->size() - 2);
}

}  // namespace

QString unstorableCharacters(const QString& text) {
    if (readBack(text) == text) return QString();
    // CP932 is stateless, so each character comes back on its own: one
    // conversion of the distinct characters, a line each, tells them apart.
    QStringList distinct;
    QSet<char32_t> seen;
    for (char32_t c : text.toUcs4()) {
        if (c == U'\n' || seen.contains(c)) continue;
        seen.insert(c);
        distinct.append(QString::fromUcs4(&c, 1));
    }
    const QStringList back = readBack(distinct.join(QLatin1Char('\n'))).split(QLatin1Char('\n'));
    QString unstorable;
    for (qsizetype i = 0; i < distinct.size(); ++i) {
        if (i >= back.size() || back[i] != distinct[i]) unstorable += distinct[i];
    }
    return unstorable;
}

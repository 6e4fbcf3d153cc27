/*
 * Decides whether a text looks the same in a font when shaping is switched off. The font is
 * resolved to a raw face, whose layout tables are judged once and remembered together with an
 * answer for each character met. A text passes when its face needs no shaping and every character
 * is plain and present in that face. The remembered facts are shared by all calls and changed
 * without a lock, so calls must not overlap.
 */
#include "toolkit/unshapedtext.h"

#include <QByteArray>
#include <QRawFont>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <bitset>
#include <map>
#include <optional>

namespace {

// Substitutions the shaper applies to a horizontal line only on request, or
// to sequences with combining marks (ccmp), which never pass `plainCharacter`.
constexpr std::array kHarmlessSubstitutions = {"aalt", "ccmp", "expt", "fwid", "hkna", "hwid",
                                               "jp78", "jp83", "jp90", "nlck", "pwid", "ruby",
                                               "trad", "vert", "vkna", "vrt2"};

// Does no bounds check: callers first make sure that two bytes exist at `at`.
quint16 bigEndian16(const QByteArray& table, qsizetype at) {
    return qFromBigEndian<quint16>(table.constData() + at);
}

// The feature tags of a GSUB table; nothing when the table is cut short.
std::optional<QList<QByteArray>> substitutionFeatures(const QByteArray& gsub) {
    if (gsub.size() < 10) return std::nullopt;
    // Byte 6 of the ten-byte header holds the offset of the feature list, which starts with its
    // record count.
    const qsizetype list = bigEndian16(gsub, 6);
    if (list + 2 > gsub.size()) return std::nullopt;
    const qsizetype count = bigEndian16(gsub, list);
    // A record is a four-byte tag and a two-byte offset: a list at 10 with 3 records needs 10 + 2
    // + 18 = 30 bytes, its tags at 12, 18 and 24.
    if (list + 2 + 6 * count > gsub.size()) return std::nullopt;
    QList<QByteArray> tags;
    for (qsizetype i = 0; i < count; ++i) tags.append(gsub.mid(list + 2 + 6 * i, 4));
    return tags;
}

// Errs towards shaping: positioning or kerning tables, an unreadable GSUB table or one feature not
// listed as harmless all give false.
bool faceNeedsNoShaping(const QRawFont& face) {
    if (!face.isValid()) return false;
    if (!face.fontTable("GPOS").isEmpty() || !face.fontTable("kern").isEmpty()) return false;
    const QByteArray gsub = face.fontTable("GSUB");
    if (gsub.isEmpty()) return true;
    const std::optional<QList<QByteArray>> features = substitutionFeatures(gsub);
    if (!features) return false;
    for (const QByteArray& tag : *features) {
        if (std::find(kHarmlessSubstitutions.begin(), kHarmlessSubstitutions.end(), tag) ==
            kHarmlessSubstitutions.end())
            return false;
    }
    return true;
}

// Outside printable ASCII, which always passes.
bool plainCharacter(QChar c) {
    // One UTF-16 unit is judged at a time, so half of a surrogate pair says nothing, and a mark
    // has to be placed on its base.
    if (c.isSurrogate() || c.isMark()) return false;
    switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_NotAssigned:
        case QChar::Other_PrivateUse:
            return false;
        default:
            break;
    }
    switch (c.direction()) {
        case QChar::DirL:
        case QChar::DirEN:
        case QChar::DirES:
        case QChar::DirET:
        case QChar::DirCS:
        case QChar::DirWS:
        case QChar::DirON:
            break;
        default:
            return false;
    }
    // A short list of accepted scripts: Greek or Cyrillic letters fail here as Arabic ones do,
    // which costs speed, not correctness.
    switch (c.script()) {
        case QChar::Script_Common:
        case QChar::Script_Latin:
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
            return true;
        default:
            return false;
    }
}

// What is known of one face: whether it shapes at all, and which
// characters it draws alike unshaped, each looked up once.
struct FaceFacts {
    bool needsNoShaping = false;
    bool holdsPrintableAscii = false;
    // One bit for each UTF-16 unit; a bit in `drawsAlike` means something only once its bit in
    // `looked` is set.
    std::bitset<0x10000> looked;
    std::bitset<0x10000> drawsAlike;
};

FaceFacts& factsOf(const QRawFont& face) {
    static std::map<QString, FaceFacts> known;
    // Size is not part of the key, so all sizes of a style share one entry. Map entries stay where
    // they are when others are added, which keeps the returned reference valid.
    const QString key = face.familyName() + u'/' + face.styleName();
    const auto [at, added] = known.try_emplace(key);
    if (added) {
        FaceFacts& facts = at->second;
        facts.needsNoShaping = faceNeedsNoShaping(face);
        facts.holdsPrintableAscii = true;
        // These 95 characters skip plainCharacter and need only a glyph; one missing glyph turns
        // the quick pass off for this face.
        for (char16_t code = 0x20; code < 0x7f; ++code) {
            facts.looked[code] = true;
            facts.drawsAlike[code] = face.supportsCharacter(QChar(code));
            facts.holdsPrintableAscii = facts.holdsPrintableAscii && facts.drawsAlike[code];
        }
    }
    return at->second;
}

}  // namespace

bool drawsAlikeUnshaped(const QFont& font, QStringView text) {
    const QRawFont face = QRawFont::fromFont(font);
    FaceFacts& facts = factsOf(face);
    if (!facts.needsNoShaping) return false;
    // Numbers and Latin names, in one quick pass.
    const auto printableAscii = [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; };
    if (facts.holdsPrintableAscii && std::all_of(text.begin(), text.end(), printableAscii))
        return true;
    for (QChar c : text) {
        const char16_t code = c.unicode();
        if (!facts.looked[code]) {
            facts.looked[code] = true;
            // Without a glyph in this face the character may come from a fallback font, about
            // which these facts say nothing.
            facts.drawsAlike[code] = plainCharacter(c) && face.supportsCharacter(c);
        }
        if (!facts.drawsAlike[code]) return false;
    }
    return true;
}

QFont unshapedWhereAlike(QFont font) {
    // An empty text passes every character test, so this answer rests on the face alone and does
    // not cover the characters drawn later.
    if (drawsAlikeUnshaped(font, QStringView()))
        font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

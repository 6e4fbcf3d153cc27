/*
 * Checks the conversion between Qt text and CP932 bytes in both directions. Two tables fix the
 * bytes written for given texts and the text read from given bytes, including what can't be
 * converted. A random test then compares fromCp932 with convertedWhole, a plain iconv loop that
 * serves as the reference, and the last test walks the two-byte codes and sends what it reads
 * through both functions. Both functions return an optional, so the tests check that there is a
 * value before they use it.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <random>
#include <vector>

#include "layoutfile/rules/cp932.h"

namespace {

// The expected bytes are built from a string literal, which QByteArray reads up to the first zero
// byte, so a case can't hold a 0x00.
struct EncodeCase {
    const char* name;
    const char* text;  // UTF-8
    QByteArray bytes;
};

// gtest finds this by the argument's type and prints the case name in its messages instead of the
// raw struct.
void PrintTo(const EncodeCase& c, std::ostream* os) {
    *os << c.name;
}

class Cp932EncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(Cp932EncodeTest, WritesWindowsBytes) {
    const auto bytes = toCp932(QString::fromUtf8(GetParam().text));
    ASSERT_TRUE(bytes.has_value());
    // Compared as spaced hex, so a failure shows readable byte values and not broken text.
    EXPECT_EQ(bytes->toHex(' ').toStdString(), GetParam().bytes.toHex(' ').toStdString());
}

// Some characters have a second Unicode form: 〜 (U+301C) is written as 81 60, the code that reads
// back as ～ (U+FF5E). A character CP932 lacks becomes one question mark, even when it takes two
// UTF-16 units: é, € and 😀 give three marks, not four.
INSTANTIATE_TEST_SUITE_P(
    Table, Cp932EncodeTest,
    ::testing::Values(
        EncodeCase{"Ascii", "\"Room42\",15\r\n", "\"Room42\",15\r\n"},
        EncodeCase{"Japanese", "居間のベッド", "\x8B\x8F\x8A\xD4\x82\xCC\x83\x78\x83\x62\x83\x68"},
        EncodeCase{"HalfWidthKana", "ｶﾅ", "\xB6\xC5"},
        EncodeCase{"FullWidthQuote", "＂", "\xFA\x57"},
        EncodeCase{"NecAndIbmExtensions", "①ⅰ髙", "\x87\x40\xFA\x40\xFB\xFC"},
        EncodeCase{"ControlBytesUnchanged", "\x1A\x1C\x7F\t", "\x1A\x1C\x7F\t"},
        EncodeCase{"JisFormsOfCp932Characters", "〜−‖¢£¬",
                   "\x81\x60\x81\x7C\x81\x61\x81\x91\x81\x92\x81\xCA"},
        EncodeCase{"UnrepresentableBecomeQuestionMarks", "aé€😀b", "a???b"},
        EncodeCase{"ReplacementKeepsTheRest", "Caf\xC3\xA9 居間", "Caf? \x8B\x8F\x8A\xD4"}));

// A surrogate without its partner can't come out of valid UTF-8, so the text is put together by
// hand. If the conversion gave no value, "fail" would take its place and the comparison would
// fail.
TEST(Cp932, LoneSurrogateBecomesAQuestionMark) {
    const QString text = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    EXPECT_EQ(toCp932(text).value_or("fail"), QByteArray("a?b"));
}

struct DecodeCase {
    const char* name;
    QByteArray bytes;
    const char* text;  // UTF-8
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class Cp932DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Cp932DecodeTest, ReadsWindowsBytes) {
    const auto text = fromCp932(GetParam().bytes);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->toUtf8().toStdString(), GetParam().text);
}

// A byte that can't be read costs one U+FFFD and nothing more: in 81 20 the 0x20 is no trail byte,
// so just the 0x81 is replaced and the space stays. The Unassigned literal is split before its b
// because "\xFFb" would be read as one longer hex escape.
INSTANTIATE_TEST_SUITE_P(
    Table, Cp932DecodeTest,
    ::testing::Values(DecodeCase{"Japanese", "\x8B\x8F\x8A\xD4,\xFA\x57", "居間,＂"},
                      DecodeCase{"ControlBytesUnchanged", "\x1A\x1C\x7F\t", "\x1A\x1C\x7F\t"},
                      DecodeCase{"Unassigned",
                                 "a\x80\xA0\xFD\xFE\xFF"
                                 "b",
                                 "a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDb"},
                      DecodeCase{"BadTrailByteKeepsTheNextCharacter", "\x81\x20x", "\uFFFD x"},
                      DecodeCase{"LeadByteAtTheEnd", "ab\x82", "ab\uFFFD"},
                      DecodeCase{"JisFormReadsAsTheCp932Character", "\x81\x60", "～"}));

// The converter over the whole input at once, each byte it refuses read as
// U+FFFD: what the reading must give, however it splits the bytes.
QString convertedWhole(const QByteArray& bytes) {
    // The byte order is named so that iconv writes no byte order mark; the units then go straight
    // into char16_t on a little-endian machine.
    const iconv_t cd = iconv_open("UTF-16LE", "CP932");
    // This text matches no expected reading, so a system without the converter fails the
    // comparison with a message that says why.
    if (cd == reinterpret_cast<iconv_t>(-1)) return QStringLiteral("no converter");
    // One unit per input byte is enough, since a one-byte or two-byte code gives at most one unit
    // here. The extra unit keeps the buffer from being empty when the input is.
    std::vector<char16_t> out(static_cast<size_t>(bytes.size()) + 1);
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    char* to = reinterpret_cast<char*>(out.data());
    size_t outLeft = out.size() * sizeof(char16_t);
    // iconv returns -1 with its input pointer at the byte it refused, having written what came
    // before. The loop puts U+FFFD there, steps over that one byte and carries on, so 81 20 gives
    // U+FFFD and a space. A lead byte cut off at the end takes the same path.
    while (inLeft > 0 && iconv(cd, &in, &inLeft, &to, &outLeft) == static_cast<size_t>(-1)) {
        *reinterpret_cast<char16_t*>(to) = u'\uFFFD';
        to += sizeof(char16_t);
        outLeft -= sizeof(char16_t);
        ++in;
        --inLeft;
    }
    iconv_close(cd);
    return QString::fromUtf16(out.data(), reinterpret_cast<char16_t*>(to) - out.data());
}

// ASCII is read past the converter, which reads the rest in runs that end
// where a character ends: with trail bytes in the ASCII range (the 0x5C of
// ソ), bad trail bytes, lead bytes cut off and single-byte katakana.
TEST(Cp932, ReadsMixedBytesAsTheConverterDoesOverTheWhole) {
    const std::vector<char> pieces = {'a',    ',',    '\\',   '~',    '\r',   '\n',   '\x83',
                                      '\x5C', '\x8B', '\x8F', '\x81', '\x20', '\xB1', '\xDF',
                                      '\x80', '\xFD', '\xE0', '\x40', '\xFC', '\x7F'};
    // The fixed seed gives the same inputs on each run, so a failure can be repeated.
    std::mt19937 random(2027);
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes;
        // Lengths run from 0 to 23, so empty input is covered too.
        const int length = static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i) bytes += pieces[random() % pieces.size()];
        ASSERT_EQ(fromCp932(bytes), convertedWhole(bytes)) << bytes.toHex().toStdString();
    }
}

TEST(Cp932, RoundTripsEveryCharacterItHolds) {
    // Every double-byte code CP932 assigns, read and written back unchanged.
    int assigned = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            const auto text = fromCp932(QByteArrayView(pair, 2));
            ASSERT_TRUE(text.has_value());
            // A pair that reads with a replacement character has nothing to write back, so it is
            // left out.
            if (text->contains(QChar(0xFFFD))) continue;
            ++assigned;
            const auto bytes = toCp932(*text);
            ASSERT_TRUE(bytes.has_value());
            // The texts are compared, not the bytes, because CP932 holds some characters under two
            // codes and writing has to pick one: ⅰ is at both EE EF and FA 40, and is written as
            // FA 40.
            EXPECT_EQ(fromCp932(*bytes), text) << std::hex << lead << ' ' << trail;
        }
    }
    // JIS X 0208 alone has 6879 characters; CP932 adds NEC and IBM extensions.
    EXPECT_GT(assigned, 7000);
}

}  // namespace

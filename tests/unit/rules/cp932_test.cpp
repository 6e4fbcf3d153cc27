#include <gtest/gtest.h>

#include "layoutfile/rules/cp932.h"

namespace {

struct EncodeCase {
    const char* name;
    const char* text;  // UTF-8
    QByteArray bytes;
};

void PrintTo(const EncodeCase& c, std::ostream* os) {
    *os << c.name;
}

class Cp932EncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(Cp932EncodeTest, WritesWindowsBytes) {
    const auto bytes = toCp932(QString::fromUtf8(GetParam().text));
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->toHex(' ').toStdString(), GetParam().bytes.toHex(' ').toStdString());
}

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

TEST(Cp932, RoundTripsEveryCharacterItHolds) {
    // Every double-byte code CP932 assigns, read and written back unchanged.
    int assigned = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            const auto text = fromCp932(QByteArrayView(pair, 2));
            ASSERT_TRUE(text.has_value());
            if (text->contains(QChar(0xFFFD))) continue;
            ++assigned;
            const auto bytes = toCp932(*text);
            ASSERT_TRUE(bytes.has_value());
            EXPECT_EQ(fromCp932(*bytes), text) << std::hex << lead << ' ' << trail;
        }
    }
    // JIS X 0208 alone has 6879 characters; CP932 adds NEC and IBM extensions.
    EXPECT_GT(assigned, 7000);
}

}  // namespace

/*
 * Checks how numbers, texts, truth values and colours are written as items of a layout file.
 * Tables fix the exact characters, and for numbers and texts further tests pass the written item
 * to ItemReader, so writer and reader are held to the same format. Numbers are written without an
 * exponent and independently of the locale, and texts in a form that a quote inside them can't cut
 * short.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <cfloat>
#include <cmath>
#include <limits>

#include "layoutfile/rules/itemreader.h"
#include "layoutfile/rules/itemwriter.h"

namespace {

struct NumberCase {
    double value;
    const char* written;
};

// Negative zero, infinity and NaN are all written as zero: their cases are
// named after the value instead.
void PrintTo(const NumberCase& c, std::ostream* os) {
    // NaN is tested first because it equals nothing, not even itself. -0.0 does equal 0, so it
    // takes the sign bit to tell them apart.
    if (std::isnan(c.value))
        *os << "NaN";
    else if (std::isinf(c.value))
        *os << "Infinity";
    else if (c.value == 0 && std::signbit(c.value))
        *os << "NegativeZero";
    else
        *os << c.written;
}

class NumberItemTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberItemTest, WritesPlainDecimal) {
    EXPECT_EQ(numberItem(GetParam().value).toStdString(), GetParam().written);
}

// A fraction gets as many digits as it needs to read back: 0.1 needs one, while
// 0.30000000000000004 needs seventeen. Large whole numbers are written out in full with the
// double's exact value, which is why 12345678901234567890 ends in 7168.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberItemTest,
    ::testing::Values(NumberCase{0, "0"}, NumberCase{-0.0, "0"}, NumberCase{7440, "7440"},
                      NumberCase{-615, "-615"}, NumberCase{770.4, "770.4"},
                      NumberCase{-0.1, "-0.1"},
                      NumberCase{0.30000000000000004, "0.30000000000000004"},
                      NumberCase{1.0 / 3, "0.3333333333333333"}, NumberCase{1e-5, "0.00001"},
                      NumberCase{12345678901234567890.0, "12345678901234567168"},
                      NumberCase{1e21, "1000000000000000000000"},
                      NumberCase{std::numeric_limits<double>::infinity(), "0"},
                      NumberCase{std::nan(""), "0"}));

// Whatever the value, the item reads back as a number equal to it.
TEST(NumberItem, ReadsBackAsTheSameDouble) {
    // The list reaches both ends of the range: DBL_MAX takes 309 digits without an exponent, and
    // DBL_TRUE_MIN has over 300 zeros after the point. 9007199254740993 can't be held exactly, so
    // the test is about the double nearest to it.
    for (double value : {0.1, -2.5e-7, 123456.789, 1.0 / 3, DBL_MAX, -DBL_MAX, DBL_MIN,
                         DBL_TRUE_MIN, 9007199254740993.0, 1e300, -1e-300}) {
        const QString item = numberItem(value);
        EXPECT_FALSE(item.contains(QLatin1Char('e')) || item.contains(QLatin1Char('E')) ||
                     item.contains(QLatin1Char('+')))
            << item.toStdString();
        const auto read = ItemReader(item).next();
        ASSERT_TRUE(read.has_value()) << item.toStdString();
        EXPECT_EQ(read->kind, ItemKind::Number) << item.toStdString();
        // Compared exactly, because saving and loading again must not shift a value even by its
        // last bit.
        EXPECT_EQ(read->number, value) << item.toStdString();
    }
}

TEST(NumberItem, IgnoresTheLocale) {
    const QLocale before;
    // German writes a decimal comma. An item written as "-1234,5" would be read as two items,
    // -1234 and 5, and would shift each item after it.
    QLocale::setDefault(QLocale(QLocale::German));
    const QString item = numberItem(-1234.5);
    // The default locale belongs to the whole process, so it is put back before the check and
    // later tests don't run in German.
    QLocale::setDefault(before);
    EXPECT_EQ(item, QStringLiteral("-1234.5"));
}

struct TextCase {
    const char* text;
    const char* written;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.written;
}

class TextItemTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextItemTest, QuotesTheText) {
    EXPECT_EQ(textItem(QString::fromUtf8(GetParam().text)).toUtf8().toStdString(),
              GetParam().written);
}

// The reader ends a text at the first plain quote and knows no escape for it, so a quote inside
// becomes the full-width ＂. Commas need no change, as the quotes protect them.
INSTANTIATE_TEST_SUITE_P(Table, TextItemTest,
                         ::testing::Values(TextCase{"", "\"\""}, TextCase{"Room42", "\"Room42\""},
                                           TextCase{"a,b", "\"a,b\""}, TextCase{"居間", "\"居間\""},
                                           TextCase{"say \"hi\"", "\"say ＂hi＂\""},
                                           TextCase{"\"", "\"＂\""}));

// A text with quotes, commas and line ends reads back whole, its quotes full-width.
TEST(TextItem, ReadsBackWhole) {
    const QString text = QStringLiteral("a \"b\", c\r\nd");
    // The ",1" after the item shows that the read ends at the closing quote and takes in nothing
    // of the next item.
    const auto read = ItemReader(textItem(text) + QStringLiteral(",1")).next();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->kind, ItemKind::Text);
    EXPECT_EQ(read->text, QString::fromUtf8("a ＂b＂, c\r\nd"));
}

TEST(BooleanItem, WritesHashedWords) {
    EXPECT_EQ(booleanItem(true), QStringLiteral("#TRUE#"));
    EXPECT_EQ(booleanItem(false), QStringLiteral("#FALSE#"));
}

struct ColourCase {
    std::uint32_t value;
    const char* written;
};

void PrintTo(const ColourCase& c, std::ostream* os) {
    *os << c.written;
}

class ColourItemTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourItemTest, WritesASigned32BitNumber) {
    EXPECT_EQ(colourItem(GetParam().value).toStdString(), GetParam().written);
}

// A colour with its top bit set comes out negative: 0x8000000F is 2147483663, and less 4294967296
// that is -2147483633. Colours below 0x80000000 keep their value, as with 0xC0E0FF and 12640511.
INSTANTIATE_TEST_SUITE_P(Table, ColourItemTest,
                         ::testing::Values(ColourCase{0xC0E0FF, "12640511"}, ColourCase{0, "0"},
                                           ColourCase{0xFFFFFF, "16777215"},
                                           ColourCase{0x8000000F, "-2147483633"},
                                           ColourCase{0xFFFFFFFF, "-1"}));

}  // namespace

/*
 * Checks two ways of reading a number from text. lenientNumber takes what number it finds at the
 * start and gives 0 when there is none; strictNumber accepts a text just when the whole of it is a
 * number in the given locale. Each has a table, kept as an array because the tables are run twice:
 * once as they are, and once with the C library's locale changed through BuiltLocale. A further
 * test holds strictNumber to the results of Qt's own parser for long whole numbers.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "builtlocale.h"

#include "layout/rules/numbers.h"

namespace {

struct LenientCase {
    const char* text;
    double expected;
};

// The quotes make leading and trailing blanks visible in messages.
void PrintTo(const LenientCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class LenientNumberTest : public ::testing::TestWithParam<LenientCase> {};

TEST_P(LenientNumberTest, ReadsTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(lenientNumber(QString::fromUtf8(GetParam().text)), GetParam().expected)
        << "text: [" << GetParam().text << "]";
}

// Blanks are skipped wherever they stand, so " 3 0" is 30 and "& H 1 0" is hex 10, or 16. Reading
// stops at the first character that doesn't fit: "1.2.3" gives 1.2, "1,5" gives 1, and an exponent
// without digits is ignored, so "1E+" is 1. &H starts a hex number and &O an octal one, which
// makes "&O17" 15 and "&o8" 0. Full-width digits don't count as digits. Too large a number is held
// at DBL_MAX with its sign, and too small a one becomes 0.
const LenientCase kLenientCases[] = {LenientCase{"3000", 3000},
                                     LenientCase{" 3 0", 30},
                                     LenientCase{"12abc", 12},
                                     LenientCase{"abc", 0},
                                     LenientCase{"", 0},
                                     LenientCase{"1\t2\n3", 123},
                                     LenientCase{"-61.5", -61.5},
                                     LenientCase{"+7", 7},
                                     LenientCase{".5", 0.5},
                                     LenientCase{"-.25x", -0.25},
                                     LenientCase{"1.2.3", 1.2},
                                     LenientCase{".", 0},
                                     LenientCase{"--5", 0},
                                     LenientCase{"1E3", 1000},
                                     LenientCase{"2.5e-1", 0.25},
                                     LenientCase{"1E", 1},
                                     LenientCase{"1E+", 1},
                                     LenientCase{"3E2x", 300},
                                     LenientCase{"&HFF", 255},
                                     LenientCase{"&hff", 255},
                                     LenientCase{"&H1G", 1},
                                     LenientCase{"&O17", 15},
                                     LenientCase{"&o8", 0},
                                     LenientCase{"&12", 0},
                                     LenientCase{"& H 1 0", 16},
                                     LenientCase{"1,5", 1},
                                     LenientCase{"１２", 0},
                                     LenientCase{"1E400", DBL_MAX},
                                     LenientCase{"-1E400", -DBL_MAX},
                                     LenientCase{"1E-400", 0}};

INSTANTIATE_TEST_SUITE_P(Table, LenientNumberTest, ::testing::ValuesIn(kLenientCases));

// Both the decimal and the hex path must stop at DBL_MAX: 400 nines and 5000 hex digits would each
// overflow to infinity.
TEST(LenientNumber, VeryLongInputsStayFinite) {
    EXPECT_EQ(lenientNumber(QString(400, QLatin1Char('9'))), DBL_MAX);
    EXPECT_EQ(lenientNumber(QStringLiteral("&H") + QString(5000, QLatin1Char('F'))), DBL_MAX);
}

struct StrictCase {
    const char* locale;
    const char* text;
    std::optional<double> expected;
};

void PrintTo(const StrictCase& c, std::ostream* os) {
    *os << c.locale << " \"" << c.text << '"';
}

class StrictNumberTest : public ::testing::TestWithParam<StrictCase> {};

TEST_P(StrictNumberTest, ReadsANumberOnlyWhenItIsTheWholeText) {
    const auto& c = GetParam();
    const auto value =
        strictNumber(QString::fromUtf8(c.text), QLocale(QString::fromLatin1(c.locale)));
    // This check doesn't end the test, so the next line has to make sure that both values exist
    // before comparing them.
    EXPECT_EQ(value.has_value(), c.expected.has_value()) << "text: [" << c.text << "]";
    if (value && c.expected) {
        EXPECT_DOUBLE_EQ(*value, *c.expected) << "text: [" << c.text << "]";
    }
}

// Spaces around the number are allowed, but not a tab or a space inside it. Words for infinity and
// NaN, and numbers beyond a double's range, give nothing. The locale decides what the marks mean:
// in German "1.234" is 1234, since the point groups digits by threes, and "61.5" is refused
// because 5 is no full group.
const StrictCase kStrictCases[] = {
    StrictCase{"C", "615", 615}, StrictCase{"C", "  -61.5 ", -61.5}, StrictCase{"C", "+2", 2},
    StrictCase{"C", "1e3", 1000}, StrictCase{"C", "1E-2", 0.01}, StrictCase{"C", "", std::nullopt},
    StrictCase{"C", "   ", std::nullopt}, StrictCase{"C", "abc", std::nullopt},
    StrictCase{"C", "12abc", std::nullopt}, StrictCase{"C", "1 2", std::nullopt},
    StrictCase{"C", "\t12", std::nullopt}, StrictCase{"C", "&HFF", std::nullopt},
    StrictCase{"C", "inf", std::nullopt}, StrictCase{"C", "nan", std::nullopt},
    StrictCase{"C", "1e400", std::nullopt}, StrictCase{"en_US", "1,000.5", 1000.5},
    StrictCase{"de_DE", "61,5", 61.5}, StrictCase{"de_DE", "61.5", std::nullopt},
    // Plain whole numbers read alike whatever the locale's
    // own digits and minus sign; longer ones than a double
    // holds exactly, and the locale's digits, still read.
    StrictCase{"C", "007", 7}, StrictCase{"C", " -0", 0}, StrictCase{"C", "-", std::nullopt},
    StrictCase{"C", "+", std::nullopt}, StrictCase{"C", "123456789012345", 123456789012345.0},
    StrictCase{"C", "12345678901234567890", 12345678901234567890.0},
    StrictCase{"sv_SE", "-615", -615}, StrictCase{"fa_IR", "-615", -615},
    StrictCase{"ar_EG", "+615", 615}, StrictCase{"ar_EG", "٦١٥", 615},
    StrictCase{"de_DE", "1.234", 1234}, StrictCase{"C", "6 15", std::nullopt}};

INSTANTIATE_TEST_SUITE_P(Table, StrictNumberTest, ::testing::ValuesIn(kStrictCases));

// Long and odd whole numbers take a fast path past the locale's parser; in
// every locale it must give exactly what that parser gives, or nothing when
// it gives nothing.
TEST(StrictNumber, LongWholeNumbersReadAsTheLocaleReadsThem) {
    // The lengths and values sit around the limits. With 292 zeros after them, 17976931348623157
    // still rounds to the largest double, while 17976931348623159 goes beyond it. Leading zeros
    // must not count towards a number's size, so 400 of them before 17 still give 17.
    const QString texts[] = {
        QStringLiteral("1234567890123456"),   // one digit more than a double holds exactly
        QStringLiteral("9007199254740993"),   // halfway between two doubles: the even one
        QStringLiteral("-9007199254740995"),  // halfway, the other way
        QStringLiteral("+12345678901234567890"),
        QStringLiteral("000000000000000000000000042"),
        QStringLiteral("-00000000000000000000"),
        QStringLiteral("1") + QString(308, QLatin1Char('0')),  // just within range
        QStringLiteral("1") + QString(309, QLatin1Char('0')),  // beyond it
        QStringLiteral("17976931348623157") + QString(292, QLatin1Char('0')),
        QStringLiteral("17976931348623159") + QString(292, QLatin1Char('0')),
        QStringLiteral("12345678901234567890123456789") + QString(800, QLatin1Char('1')),
        QString(65535, QLatin1Char('9')),
        QStringLiteral("-") + QString(310, QLatin1Char('9')),
        QString(400, QLatin1Char('0')) + QStringLiteral("17"),
        QString(400, QLatin1Char('0')) + QStringLiteral("12345678901234567890"),
        QStringLiteral("  98765432109876543210  "),
    };
    for (const char* name : {"C", "en_US", "de_DE", "fr_FR", "ja_JP", "sv_SE", "ar_EG"}) {
        const QLocale locale(QString::fromLatin1(name));
        for (const QString& text : texts) {
            bool ok = false;
            // The expected value comes from Qt at run time and not from a table. The text is
            // trimmed by hand here because strictNumber is given it with its spaces.
            const double slow = locale.toDouble(QStringView(text).trimmed(), &ok);
            const std::optional<double> expected =
                ok && std::isfinite(slow) ? std::optional<double>(slow) : std::nullopt;
            const std::optional<double> fast = strictNumber(text, locale);
            // Shortened for messages, as one of the texts has 65535 digits.
            const std::string shown = text.left(40).toStdString();
            ASSERT_EQ(fast.has_value(), expected.has_value()) << name << " [" << shown << "]";
            if (fast) {
                // Compared exactly and not within a few last places: the fast path must round just
                // as the parser does.
                EXPECT_EQ(*fast, *expected) << name << " [" << shown << "]";
            }
        }
    }
}

// Both tables again with the C library's locale set to one whose decimal
// mark and digit grouping differ from C's, as Qt sets it from the user's
// environment: the lenient reading gives the same numbers, and the strict
// one still reads as the locale it is given.
class NumbersUnderLocaleTest : public ::testing::TestWithParam<const char*> {};

TEST_P(NumbersUnderLocaleTest, BothTablesReadAsInTheCLocale) {
    // The changed locale lasts as long as this object, so it must be in place before the tables
    // are read and stay until the end of the test.
    BuiltLocale locale(QString::fromLatin1(GetParam()));
    // Without the locale the tables would pass and prove nothing, so a failed set-up ends the
    // test.
    ASSERT_TRUE(locale.problem().isEmpty()) << qPrintable(locale.problem());
    // The locale is really in force: C's own conversion now follows it.
    if (std::strcmp(std::localeconv()->decimal_point, ".") != 0) {
        // strtod stops at the point when it isn't the locale's decimal mark, and so reads 1 from
        // "1.5". Japanese keeps the point, which is why this is checked just for locales that
        // differ.
        EXPECT_EQ(std::strtod("1.5", nullptr), 1.0);
    }
    for (const LenientCase& c : kLenientCases) {
        EXPECT_DOUBLE_EQ(lenientNumber(QString::fromUtf8(c.text)), c.expected)
            << "text: [" << c.text << "]";
    }
    for (const StrictCase& c : kStrictCases) {
        // The C library's locale and the QLocale passed in are separate: a case for "C" must read
        // the same while German is in force around it.
        const auto value =
            strictNumber(QString::fromUtf8(c.text), QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(value.has_value(), c.expected.has_value()) << c.locale << " [" << c.text << "]";
        if (value && c.expected) {
            EXPECT_DOUBLE_EQ(*value, *c.expected) << "[" << c.text << "]";
        }
    }
}

TEST(NumbersUnderLocale, GermanAndFrenchReallyChangeTheDecimalMark) {
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
        BuiltLocale locale(QString::fromLatin1(name));
        ASSERT_TRUE(locale.problem().isEmpty()) << qPrintable(locale.problem());
        EXPECT_STREQ(std::localeconv()->decimal_point, ",") << name;
        EXPECT_DOUBLE_EQ(lenientNumber(QStringLiteral("1.5")), 1.5) << name;
        // The comma is now the C library's decimal mark, but the lenient reading still ends at it
        // and gives 1, not 1.5.
        EXPECT_DOUBLE_EQ(lenientNumber(QStringLiteral("1,5")), 1) << name;
    }
    // Both locale objects are gone by now, so this shows that the C library's earlier decimal mark
    // came back and later tests aren't affected.
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
}

INSTANTIATE_TEST_SUITE_P(Locales, NumbersUnderLocaleTest,
                         ::testing::Values("de_DE.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8",
                                           "ar_EG.UTF-8"));

}  // namespace

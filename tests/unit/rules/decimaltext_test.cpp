/*
 * Checks that decimalText gives a short text for a double and that lenientNumber reads that text
 * back as the same number. The table fixes the form of the text as well as its value, from zero to
 * the largest and smallest doubles.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

#include "layout/rules/decimaltext.h"
#include "layout/rules/numbers.h"

namespace {

struct DecimalCase {
    double value;
    const char* text;
};

void PrintTo(const DecimalCase& c, std::ostream* os) {
    *os << c.text;
}

class DecimalTextTest : public ::testing::TestWithParam<DecimalCase> {};

// The value read back is compared exactly, so a text with one digit too few fails even when it
// looks right.
TEST_P(DecimalTextTest, IsShortAndReadsBackAsTheSameNumber) {
    const QString text = decimalText(GetParam().value);
    EXPECT_EQ(text, QString::fromLatin1(GetParam().text));
    EXPECT_EQ(lenientNumber(text), GetParam().value) << text.toStdString();
}

// The cases pin where the exponent form starts: 999999999999999 is written out, while 1e15 becomes
// 1E+15. On the small side 0.00001 stays plain and 2.5e-7 becomes 2.5E-07, with at least two
// exponent digits.
INSTANTIATE_TEST_SUITE_P(
    Table, DecimalTextTest,
    ::testing::Values(DecimalCase{120, "120"}, DecimalCase{0, "0"}, DecimalCase{-120, "-120"},
                      DecimalCase{22.5, "22.5"}, DecimalCase{0.1, "0.1"},
                      DecimalCase{1.0 / 3, "0.3333333333333333"}, DecimalCase{1000000, "1000000"},
                      DecimalCase{999999999999999, "999999999999999"}, DecimalCase{1e15, "1E+15"},
                      DecimalCase{-2.5e20, "-2.5E+20"}, DecimalCase{0.00001, "0.00001"},
                      DecimalCase{2.5e-7, "2.5E-07"},
                      DecimalCase{DBL_MAX, "1.7976931348623157E+308"},
                      DecimalCase{-DBL_MAX, "-1.7976931348623157E+308"},
                      DecimalCase{std::numeric_limits<double>::denorm_min(), "5E-324"}));

// -0.0 equals 0, so a comparison of numbers can't tell them apart; the text has to be checked.
TEST(DecimalText, NegativeZeroShowsAsZero) {
    EXPECT_EQ(decimalText(-0.0), QStringLiteral("0"));
}

}  // namespace

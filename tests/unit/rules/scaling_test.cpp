/*
 * Checks how a size held as text is scaled: it is read leniently, multiplied by the factor,
 * rounded down and written in plain digits. A product that is not finite gives no text at all.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>
#include <cfloat>

#include "layout/rules/numbers.h"
#include "layout/rules/scaling.h"

namespace {

struct ScaledCase {
    const char* text;
    double factor;
    std::optional<const char*> expected;
};

void PrintTo(const ScaledCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" x " << c.factor;
}

class ScaledSizeTextTest : public ::testing::TestWithParam<ScaledCase> {};

TEST_P(ScaledSizeTextTest, IsTheWholeNumberBelowTheProduct) {
    const ScaledCase& c = GetParam();
    const auto text = scaledSizeText(QString::fromLatin1(c.text), c.factor);
    // Must stop the test on a mismatch: the check below dereferences the expected text, which is
    // empty in the rows without a result.
    ASSERT_EQ(text.has_value(), c.expected.has_value());
    if (text) {
        EXPECT_EQ(*text, QString::fromLatin1(*c.expected));
    }
}

// Rounding goes down, not towards zero: -61.5 gives -62. " 6 15x" reads as 615, as blanks are
// skipped and the x ends the number; "&H10" is hexadecimal 16, times 3 is 48. Zero times infinity
// is NaN, so it has no text.
INSTANTIATE_TEST_SUITE_P(
    Table, ScaledSizeTextTest,
    ::testing::Values(
        ScaledCase{"615", 2, "1230"}, ScaledCase{"615", 0.5, "307"}, ScaledCase{"61.5", 1, "61"},
        ScaledCase{"-61.5", 1, "-62"}, ScaledCase{"-0.3", 1, "-1"}, ScaledCase{"-0", 1, "0"},
        ScaledCase{"615", -0.0, "0"}, ScaledCase{"615", 0, "0"}, ScaledCase{" 6 15x", 1, "615"},
        ScaledCase{"&H10", 3, "48"}, ScaledCase{"1e15", 1, "1000000000000000"},
        ScaledCase{"1e22", 1, "10000000000000000000000"}, ScaledCase{"1e308", 10, std::nullopt},
        ScaledCase{"-1e308", 10, std::nullopt}, ScaledCase{"0", 1 / 0.0, std::nullopt}));

// However large, a finite result is written in plain digits that both
// readings give back exactly.
TEST(ScaledSizeText, HugeResultsAreWrittenInFull) {
    for (const double value : {1e300, -1e300, DBL_MAX, 9007199254740993.0 * 1024}) {
        // 17 significant digits are enough to give any double back exactly.
        const auto text = scaledSizeText(QString::number(value, 'g', 17), 1);
        ASSERT_TRUE(text.has_value()) << value;
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^-?[0-9]+$")).match(*text).hasMatch())
            << text->toStdString();
        EXPECT_EQ(lenientNumber(*text), value);
        EXPECT_EQ(strictNumber(*text, QLocale::c()), value);
    }
}

}  // namespace

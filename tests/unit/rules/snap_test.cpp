/*
 * Checks snapping to a grid whose spacing is first rounded to a whole number. The remainder is
 * taken from the rounded value but subtracted from the original one, so the fraction survives; a
 * spacing that rounds to 0 leaves the value as it is.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "plan/rules/snap.h"

namespace {

struct SnapCase {
    double v, g, expected;
};

void PrintTo(const SnapCase& c, std::ostream* os) {
    *os << c.v << " on " << c.g;
}

class SnapDownTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapDownTest, SnapsAsWholeNumbersKeepingTheFraction) {
    EXPECT_DOUBLE_EQ(SnapDown(GetParam().v, GetParam().g), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SnapDownTest,
    ::testing::Values(SnapCase{770, 120, 720}, SnapCase{410, 120, 360}, SnapCase{720, 120, 720},
                      SnapCase{0, 120, 0}, SnapCase{-50, 120, 0}, SnapCase{-130, 120, -120},
                      SnapCase{577.5, 120, 479.5}, SnapCase{576.5, 120, 480.5},
                      SnapCase{770.4, 120, 720.4},
                      SnapCase{719.6, 120, 719.6},  // rounds to 720, already on the grid
                      SnapCase{3100, 120, 3000}, SnapCase{40, 120, 0}, SnapCase{770, -120, 720},
                      SnapCase{-50, -120, 0}, SnapCase{770, 120.5, 720}, SnapCase{770, 121.5, 732},
                      SnapCase{770, 0.4, 770}, SnapCase{770, -0.5, 770}, SnapCase{770, 0, 770},
                      SnapCase{770.4, 0, 770.4}));

TEST(SnapRemainder, TakesTheSignOfTheRoundedValue) {
    EXPECT_DOUBLE_EQ(snapRemainder(250, 120), 10);
    EXPECT_DOUBLE_EQ(snapRemainder(-250, 120), -10);
    EXPECT_DOUBLE_EQ(snapRemainder(240, 120), 0);
    EXPECT_DOUBLE_EQ(snapRemainder(250, 0.2), 0);
    // Far beyond any integer type, so the remainder has to be taken in floating point.
    EXPECT_DOUBLE_EQ(snapRemainder(1e300, 120), std::fmod(1e300, 120));
    EXPECT_DOUBLE_EQ(snapRemainder(NAN, 120), 0);
}

}  // namespace

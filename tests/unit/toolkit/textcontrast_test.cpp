// The WCAG 2 contrast ratio, and the text colour picked for a background.
#include <gtest/gtest.h>

#include "layout/rules/palette.h"
#include "toolkit/colour.h"
#include "toolkit/textcontrast.h"

namespace {

// The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance, so white on black gives
// 1.05 / 0.05 = 21, and the order of the arguments does not matter.
TEST(ContrastRatio, RunsFromOneToTwentyOneEitherWayRound) {
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0);
    // #767676 on white is the lightest grey that passes AA.
    EXPECT_NEAR(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
}

struct PaletteRow {
    // Index into InitialPalette, counted from 0; the test name adds 1, so object 0 runs as Field1.
    int object;
    double onBlack;  // the ratio with black text, as measured by hand
    // For any colour the ratios with black and with white multiply to 21, so white wins where
    // onBlack is below the square root of 21, about 4.58. Row 3 has 3.97 with black and 21 / 3.97
    // = 5.29 with white; row 10 has 5.01 against 4.19 and keeps black.
    bool white;      // white text reads better
};

class PaletteContrast : public ::testing::TestWithParam<PaletteRow> {};

TEST_P(PaletteContrast, ThePickedTextReachesLevelAA) {
    const PaletteRow row = GetParam();
    const QColor colour = toQColor(InitialPalette[row.object]);
    EXPECT_NEAR(contrastRatio(colour, Qt::black), row.onBlack, 0.01);
    const QColor text = legibleTextColour(colour, Qt::black, Qt::white);
    EXPECT_EQ(text, row.white ? QColor(Qt::white) : QColor(Qt::black));
    // Holds for any background when the better of pure black and white is picked, as that one is
    // never below 4.58.
    EXPECT_GE(contrastRatio(colour, text), 4.5);
}

INSTANTIATE_TEST_SUITE_P(Objects, PaletteContrast,
                         ::testing::Values(PaletteRow{0, 16.68, false}, PaletteRow{1, 13.10, false},
                                           PaletteRow{2, 8.34, false}, PaletteRow{3, 3.97, true},
                                           PaletteRow{4, 2.65, true}, PaletteRow{5, 2.73, true},
                                           PaletteRow{6, 20.32, false}, PaletteRow{7, 19.87, false},
                                           PaletteRow{8, 19.56, false}, PaletteRow{9, 10.78, false},
                                           PaletteRow{10, 5.01, false}, PaletteRow{11, 1.95, true}),
                         [](const auto& info) {
                             return "Field" + std::to_string(info.param.object + 1);
                         });

}  // namespace

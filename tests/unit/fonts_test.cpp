/*
 * Tests the choice of Japanese font families and the warning shown when there is none. The choice
 * asks a predicate whether a family is installed, so the tests replace the real font database with
 * a plain list and do not depend on the machine.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "window/fonts.h"

namespace {

// The predicate only answers yes or no, so the order of the result comes from the function's own
// preference and not from the installed list.
QStringList chosenFrom(const QStringList& installed) {
    const QSet<QString> there(installed.begin(), installed.end());
    return installedJapaneseFamilies([&](const QString& family) { return there.contains(family); });
}

struct FontCase {
    QStringList installed;
    QStringList chosen;
};

void PrintTo(const FontCase& c, std::ostream* os) {
    *os << c.installed.join(QStringLiteral(", ")).toStdString();
}

class JapaneseFamilies : public ::testing::TestWithParam<FontCase> {};

// The Windows face first, then its stand-ins, monospaced before proportional;
// families that are not Japanese Gothic faces are never named.
TEST_P(JapaneseFamilies, PrefersTheClosestInstalledFaces) {
    // List equality covers order and length, so a family too many fails as well.
    EXPECT_EQ(chosenFrom(GetParam().installed), GetParam().chosen);
}

// Several inputs put the less preferred face first, such as IPAPGothic before IPAGothic, to show
// that the order is changed.
INSTANTIATE_TEST_SUITE_P(
    Table, JapaneseFamilies,
    ::testing::Values(FontCase{{"IPAPGothic", "IPAGothic"}, {"IPAGothic", "IPAPGothic"}},
                      FontCase{{"Noto Sans CJK JP", "Noto Sans Mono CJK JP"},
                               {"Noto Sans Mono CJK JP", "Noto Sans CJK JP"}},
                      FontCase{{"Noto Sans CJK JP", "IPAGothic", "MS Gothic", "ＭＳ ゴシック"},
                               {"ＭＳ ゴシック", "MS Gothic", "IPAGothic", "Noto Sans CJK JP"}},
                      FontCase{{"VL PGothic", "VL Gothic", "DejaVu Sans"},
                               {"VL Gothic", "VL PGothic"}},
                      FontCase{{"TakaoPGothic", "IPAexGothic"}, {"IPAexGothic", "TakaoPGothic"}},
                      FontCase{{"DejaVu Sans"}, {}}));

TEST(MissingJapaneseFont, OneLineNamingTheFontAndItsPackage) {
    // The argument is the list of families found: empty gives the warning.
    const QString warning = missingJapaneseFontWarning({});
    EXPECT_FALSE(warning.contains(u'\n'));
    EXPECT_TRUE(warning.contains(QStringLiteral("ＭＳ ゴシック")));
    EXPECT_TRUE(warning.contains(QStringLiteral("IPAGothic")));
    EXPECT_TRUE(warning.contains(QStringLiteral("fonts-ipafont-gothic")));
    EXPECT_TRUE(missingJapaneseFontWarning({QStringLiteral("Noto Sans CJK JP")}).isEmpty());
}

}  // namespace

/*
 * Checks how an item read from a layout file turns into a text, a whole or fractional number or a
 * truth value, and how Holders keeps items between reads. The small makers build one item of each
 * kind, and kEmpty is the item with no content. Conversions that can fail return an empty
 * optional, which the tests tell apart from zero and false.
 */
#include <gtest/gtest.h>

#include "layoutfile/rules/holders.h"

namespace {

Item text(const char* t) {
    return Item{ItemKind::Text, QString::fromUtf8(t), 0, false};
}
Item number(double n) {
    return Item{ItemKind::Number, QString(), n, false};
}
Item boolean(bool b) {
    return Item{ItemKind::Boolean, QString(), 0, b};
}
const Item kEmpty{};

TEST(HolderConversions, ToTextFields) {
    EXPECT_EQ(textOf(text("615")), QStringLiteral("615"));
    EXPECT_EQ(textOf(number(7440)), QStringLiteral("7440"));
    EXPECT_EQ(textOf(number(-61.5)), QStringLiteral("-61.5"));
    EXPECT_EQ(textOf(boolean(true)), QStringLiteral("True"));
    EXPECT_EQ(textOf(boolean(false)), QStringLiteral("False"));
    EXPECT_EQ(textOf(kEmpty), QString());
}

// An empty item counts as 0, but an empty text is no number at all. True is -1, not 1.
TEST(HolderConversions, ToNumberFields) {
    EXPECT_EQ(numberOf(text(" 615 ")), 615.0);
    EXPECT_EQ(numberOf(text("abc")), std::nullopt);
    EXPECT_EQ(numberOf(text("")), std::nullopt);
    EXPECT_EQ(numberOf(number(577.5)), 577.5);
    EXPECT_EQ(numberOf(boolean(true)), -1.0);
    EXPECT_EQ(numberOf(boolean(false)), 0.0);
    EXPECT_EQ(numberOf(kEmpty), 0.0);
    // Whole-number fields round halves to the even neighbour.
    for (auto [from, to] : {std::pair{2.5, 2.0}, std::pair{3.5, 4.0}, std::pair{-2.5, -2.0},
                            std::pair{1.4, 1.0}, std::pair{0.6, 1.0}}) {
        EXPECT_EQ(wholeNumberOf(number(from)), to) << from;
    }
    // A text is read as a number first and then rounded by the same rule, so "1.5" goes to the
    // even 2.
    EXPECT_EQ(wholeNumberOf(text("1.5")), 2.0);
}

TEST(HolderConversions, TruthTests) {
    EXPECT_EQ(equalsTruth(boolean(true), true), true);
    EXPECT_EQ(equalsTruth(boolean(false), false), true);
    EXPECT_EQ(equalsTruth(number(-1), true), true);
    // The number is compared with True's own value, -1, so 1 is not equal to True although it
    // isn't zero.
    EXPECT_EQ(equalsTruth(number(1), true), false);
    EXPECT_EQ(equalsTruth(kEmpty, false), true);
    EXPECT_EQ(equalsTruth(text("0"), false), true);
    EXPECT_EQ(equalsTruth(text("yes"), true), std::nullopt);  // cannot be compared
}

TEST(Holders, AFailedReadKeepsWhatItDidNotReach) {
    ItemReader reader(QStringLiteral("1,2\r\n3\r\n"));
    Holders h(reader);
    EXPECT_TRUE(h.read({Holders::A, Holders::B}));
    // The second read takes 3 into C and then finds no item for A. It reports failure, but C keeps
    // its new item and A and B still hold 1 and 2 from the first read.
    EXPECT_FALSE(h.read({Holders::C, Holders::A, Holders::B}));
    EXPECT_EQ(h[Holders::C], number(3));
    EXPECT_EQ(h[Holders::A], number(1));
    EXPECT_EQ(h[Holders::B], number(2));
    EXPECT_EQ(h[Holders::H], kEmpty);
}

}  // namespace

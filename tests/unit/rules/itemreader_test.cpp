/*
 * Checks how ItemReader splits a layout file's text into items and decides the kind of each. Each
 * case gives a text and the items expected from it; readAll calls next until it returns nothing,
 * and the test compares the two lists. The reader moves forward through its text with each call,
 * so a reader serves one pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "layoutfile/rules/itemreader.h"

namespace {

// These makers leave out the fields a kind doesn't use, so those hold their defaults, and the
// comparison below also checks that the reader leaves them alone.
Item text(const char* s) {
    return {ItemKind::Text, QString::fromUtf8(s)};
}
Item number(double n) {
    return {ItemKind::Number, {}, n};
}
Item boolean(bool b) {
    return {ItemKind::Boolean, {}, 0, b};
}
Item empty() {
    return {};
}

struct ReadCase {
    const char* name;
    const char* file;
    std::vector<Item> items;  // every item the file holds, then the read fails
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

// Collects items up to the first failed read. The items found before it are kept, so a case can
// check both what was read and where reading stopped.
std::vector<Item> readAll(const QString& file) {
    ItemReader reader(file);
    std::vector<Item> items;
    // A bound well above any case, so a reader that stops advancing fails
    // the test instead of hanging it.
    while (items.size() <= static_cast<size_t>(file.size())) {
        auto item = reader.next();
        if (!item) break;
        items.push_back(*item);
    }
    return items;
}

class ItemReaderTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ItemReaderTest, ReadsEveryItemThenFails) {
    const auto& c = GetParam();
    const auto items = readAll(QString::fromUtf8(c.file));
    // The sizes have to match first, because the loop uses one index for both lists.
    ASSERT_EQ(items.size(), c.items.size()) << c.name;
    for (size_t i = 0; i < items.size(); ++i) {
        // The fields are compared one by one, so a failure names the item and the field that
        // differ.
        EXPECT_EQ(items[i].kind, c.items[i].kind) << c.name << ", item " << i;
        EXPECT_EQ(items[i].text.toStdString(), c.items[i].text.toStdString())
            << c.name << ", item " << i;
        EXPECT_EQ(items[i].number, c.items[i].number) << c.name << ", item " << i;
        EXPECT_EQ(items[i].boolean, c.items[i].boolean) << c.name << ", item " << i;
    }
}

// Commas and line ends both close an item, but one at the very end opens no further item: "1,"
// holds one. In "1,,2,\r\n," the gaps before the second comma, the line end and the last comma
// each give an empty item. After a closing quote, the rest up to the next comma or line end is
// dropped. Blanks after a number are dropped, but after an unquoted text they stay, so "#TRUE# "
// is a text. A number must fill its item and fit a double: "12abc" and "1e400" stay texts.
INSTANTIATE_TEST_SUITE_P(
    Table, ItemReaderTest,
    ::testing::Values(
        ReadCase{"EmptyFile", "", {}}, ReadCase{"OnlyBlanks", "  \t ", {}},
        ReadCase{"SavedLine",
                 "\"Object\",7440,0,\"615\",\"375\",1,\"B\",12640511\r\n",
                 {text("Object"), number(7440), number(0), text("615"), text("375"), number(1),
                  text("B"), number(12640511)}},
        ReadCase{"ItemsRunAcrossLines",
                 "\"2.0\"\r\n8175,6240\r\n\"Room\",15",
                 {text("2.0"), number(8175), number(6240), text("Room"), number(15)}},
        ReadCase{"LfOnlyLines", "\"a\"\n1\n#TRUE#\n", {text("a"), number(1), boolean(true)}},
        ReadCase{"CrOnlyLines", "\"a\"\r1\r2", {text("a"), number(1), number(2)}},
        ReadCase{"QuoteThenJunk",
                 "\"ab\"junk,2\r\n\"c\" x y\r\n3",
                 {text("ab"), number(2), text("c"), number(3)}},
        ReadCase{"QuoteHoldsCommasAndLineEnds", "\"a,b\r\nc\",1", {text("a,b\r\nc"), number(1)}},
        ReadCase{"UnclosedQuoteRunsToTheEnd", "\"abc,1\r\n", {text("abc,1\r\n")}},
        ReadCase{"EmptyQuotedText", "\"\",\"\"", {text(""), text("")}},
        ReadCase{"BlanksAndTabsBeforeItems",
                 " \t\"a\", 12,\t#FALSE#,\t x",
                 {text("a"), number(12), boolean(false), text("x")}},
        ReadCase{"BlanksAfterANumber", "12  ,x\t", {number(12), text("x\t")}},
        ReadCase{"EmptyItems", "1,,2,\r\n,", {number(1), empty(), number(2), empty(), empty()}},
        ReadCase{"BlankItemIsEmpty", "1,  ,2", {number(1), empty(), number(2)}},
        ReadCase{"BlankLineIsAnEmptyItem",
                 "1\r\n\r\n2\n\n3",
                 {number(1), empty(), number(2), empty(), number(3)}},
        ReadCase{"TrailingCommaAtTheEnd", "1,", {number(1)}},
        ReadCase{"NumbersAndTexts",
                 "-61.5,+7,1e3,.5,2.0,1 2,12abc,&HFF,1.2.3,inf,1e400,1,5",
                 {number(-61.5), number(7), number(1000), number(0.5), number(2), text("1 2"),
                  text("12abc"), text("&HFF"), text("1.2.3"), text("inf"), text("1e400"), number(1),
                  number(5)}},
        ReadCase{"BooleansAreExact",
                 "#TRUE#,#FALSE#,#true#,#TRUE# ,TRUE,#TRUE#x",
                 {boolean(true), boolean(false), text("#true#"), text("#TRUE# "), text("TRUE"),
                  text("#TRUE#x")}},
        ReadCase{
            "JapaneseTextAndFullWidthQuote", "\"居間＂\",居間", {text("居間＂"), text("居間")}}));

// A failed read must not start over or give the last item again, since callers may ask once more
// after the end.
TEST(ItemReader, KeepsFailingAtTheEnd) {
    ItemReader reader(QStringLiteral("1"));
    ASSERT_TRUE(reader.next().has_value());
    EXPECT_FALSE(reader.next().has_value());
    EXPECT_FALSE(reader.next().has_value());
}

}  // namespace

#include <gtest/gtest.h>

#include <QString>

#include "layoutfile/rules/storability.h"

namespace {

struct StorabilityCase {
    const char* name;
    const char* text;  // UTF-8
    const char* unstorable;
};

void PrintTo(const StorabilityCase& c, std::ostream* os) {
    *os << c.name;
}

class StorabilityTest : public ::testing::TestWithParam<StorabilityCase> {};

// The characters named are those the file would change, each once, in the
// order they first appear; the line feed, which the file keeps, never is,
// and it does not shift which of the others are named.
TEST_P(StorabilityTest, NamesTheCharactersTheFileWouldChange) {
    const StorabilityCase& c = GetParam();
    EXPECT_EQ(unstorableCharacters(QString::fromUtf8(c.text)).toStdString(), c.unstorable);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StorabilityTest,
    ::testing::Values(
        StorabilityCase{"Ascii", "Room 1", ""}, StorabilityCase{"Japanese", "居間のテーブル", ""},
        StorabilityCase{"Empty", "", ""}, StorabilityCase{"Yen", "¥100", "¥"},
        StorabilityCase{"WaveDash", "1〜2", "〜"}, StorabilityCase{"Quote", "a\"b", "\""},
        StorabilityCase{"Korean", "한국", "한국"}, StorabilityCase{"Emoji", "🪑", "🪑"},
        StorabilityCase{"EachOnceInOrder", "한¥한¥", "한¥"},
        StorabilityCase{"LineFeedOnly", "a\nb", ""},
        StorabilityCase{"LineFeedBefore", "a\nb¥", "¥"},
        StorabilityCase{"LineFeedAfter", "¥\nab", "¥"},
        StorabilityCase{"LineFeedsBetween", "¥\n〜\n\n한", "¥〜한"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

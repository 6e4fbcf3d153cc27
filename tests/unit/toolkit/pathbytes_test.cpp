/*
 * Turns path bytes into text and back, and checks that no byte is lost even where the bytes are
 * not valid UTF-8. Valid sequences become their characters, while an invalid byte becomes a code
 * unit of its own from which the byte can be recovered.
 */
#include "toolkit/pathbytes.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, and
    // must be unique in the table.
    const char* name;
    QByteArray bytes;
};

class PathBytes : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathBytes, EveryByteComesBack) {
    EXPECT_EQ(pathBytes(pathText(GetParam().bytes)), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PathBytes,
    ::testing::Values(PathCase{"Ascii", "/home/user/Room.txt"},
                      PathCase{"Utf8Japanese", "/tmp/\xE9\x83\xA8\xE5\xB1\x8B.txt"},
                      PathCase{"ShiftJis", "/tmp/\x83\x8C\x83\x43\x83\x41\x83\x45\x83\x67/a.txt"},
                      PathCase{"Latin1", "/tmp/caf\xE9"}, PathCase{"Overlong", "/tmp/\xC0\xAF"},
                      PathCase{"EncodedSurrogate", "/tmp/\xED\xA0\x80"},
                      PathCase{"FourBytes", "/tmp/\xF0\x9F\x98\x80"},
                      PathCase{"CutShort", "/tmp/\xE9\x83"},
                      PathCase{"BeyondUnicode", "/tmp/\xF4\x90\x80\x80"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PathText, ReadsValidUtf8AsItsCharacters) {
    const QByteArray bytes = "/tmp/\xE9\x83\xA8\xE5\xB1\x8B/\xF0\x9F\x98\x80";
    EXPECT_EQ(pathText(bytes), QString::fromUtf8(bytes));
}

TEST(PathText, KeepsEachInvalidByteApart) {
    // An invalid byte maps to 0xDC00 plus its value: 0x83 gives 0xDC83, a lone low surrogate that
    // valid UTF-8 never yields.
    const char16_t expected[] = {u'a', 0xDC83, 0xDC8C};
    EXPECT_EQ(pathText("a\x83\x8C"), QStringView(expected, 3).toString());
}

}  // namespace

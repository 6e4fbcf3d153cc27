/*
 * Checks the Japanese messages shown when a layout cannot be saved. A failed write carries an
 * errno value that is turned into a phrase, while a missing converter and a vanished folder have
 * messages of their own. The tests look for fragments only, so the wording around them can change
 * freely.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "layout/rules/messages.h"

namespace {

struct ReasonCase {
    const char* name;
    int error;
    const char* reason;
};

class SaveMessageReason : public ::testing::TestWithParam<ReasonCase> {};

// The user is told what went wrong in words, never by a bare number.
TEST_P(SaveMessageReason, NamesTheCauseInWords) {
    const QString text = saveFailedMessage(QStringLiteral("/f/Room.txt"), QStringLiteral("/f/"),
                                           SaveFailure{SaveFailure::Kind::Write, GetParam().error});
    EXPECT_TRUE(text.contains(QString::fromUtf8(GetParam().reason))) << text.toStdString();
    // The path in the message must stay free of digits, or it could trip this check by itself.
    EXPECT_FALSE(text.contains(QString::number(GetParam().error))) << text.toStdString();
    // The phrase means "error number", so even a label for the number is refused.
    EXPECT_FALSE(text.contains(QString::fromUtf8("エラー番号"))) << text.toStdString();
}

// Errors that mean the same to the user share a phrase, such as EMFILE and ENFILE. The last row
// uses a number outside the named errors to reach the fallback, "unknown error", which must not
// show the 4321 either.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveMessageReason,
    ::testing::Values(ReasonCase{"TooManyOpenFiles", EMFILE, "開いているファイルが多すぎます"},
                      ReasonCase{"TooManyInTheSystem", ENFILE, "開いているファイルが多すぎます"},
                      ReasonCase{"AnotherFileSystem", EXDEV, "別のファイルシステム"},
                      ReasonCase{"NotImplemented", ENOSYS, "対応していません"},
                      ReasonCase{"NotSupported", EOPNOTSUPP, "対応していません"},
                      ReasonCase{"NameRefused", EINVAL, "この名前を受け付けません"},
                      ReasonCase{"NameNotInTheEncoding", EILSEQ, "この名前を受け付けません"},
                      ReasonCase{"NameTooLong", ENAMETOOLONG, "ファイル名が長すぎます"},
                      ReasonCase{"Unknown", 4321, "原因不明のエラー"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveMessage, NamesAMissingConverter) {
    const QString text = saveFailedMessage(QStringLiteral("/f/Room.txt"), QStringLiteral("/f/"),
                                           SaveFailure{SaveFailure::Kind::NoConverter});
    // The failure is built without an errno here; the kind alone must select the text, which names
    // the encoding that cannot be produced.
    EXPECT_TRUE(
        text.contains(QString::fromUtf8("Shift_JIS（CP932）への文字コード変換がありません")))
        << text.toStdString();
}

TEST(SaveMessage, NamesTheFolderThatHasGone) {
    const QString text = saveFolderGoneMessage(QStringLiteral("/home/user/Rooms/"));
    EXPECT_TRUE(text.contains(QStringLiteral("/home/user/Rooms/")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("見つからない")));
}

}  // namespace

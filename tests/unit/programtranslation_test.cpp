// The program's own texts in the user's language: Japanese with the
// program's Japanese translation, English without it; the usage text lists
// the keys in both.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "window/fonts.h"
#include "window/translations.h"
#include "window/usage.h"

namespace {

// Installs the Japanese translation around each test and takes it out afterwards, so tests on this
// fixture see Japanese texts and the InEnglish tests in the same process don't.
class InJapanese : public ::testing::Test {
protected:
    void SetUp() override {
        translator_ = loadProgramTranslation(QLocale(QLocale::Japanese, QLocale::Japan));
        // A fatal failure here leaves SetUp before a null translator is installed, and gtest then
        // skips the test body.
        ASSERT_NE(translator_, nullptr);
        QCoreApplication::installTranslator(translator_.get());
    }
    void TearDown() override { QCoreApplication::removeTranslator(translator_.get()); }

private:
    // installTranslator doesn't take ownership, so the fixture holds the translator until TearDown
    // has removed it.
    std::unique_ptr<QTranslator> translator_;
};

QString firstLine(const QString& text) {
    return text.section(u'\n', 0, 0);
}

// The text ends with a line end, so section -1 is the empty piece after it and -2 is the last real
// line: "a\nb\n" gives "b".
QString lastLine(const QString& text) {
    return text.section(u'\n', -2, -2);
}

// Where the usage text says this program saves.
const QString kSaveFolder = QStringLiteral("/home/u/ドキュメント/Kovelta");

TEST(InEnglish, TheCommandLineAndStartUpTexts) {
    EXPECT_EQ(firstLine(usageText(kSaveFolder)), QStringLiteral("Usage: kovelta [FILE]"));
    EXPECT_EQ(lastLine(usageText(kSaveFolder)), "This program saves them in " + kSaveFolder);
    EXPECT_EQ(versionText(), QStringLiteral("Kovelta " KOVELTA_VERSION "\n"));
    // A null QByteArray stands for a variable that isn't set and shows as "unset"; the other value
    // is shown as it was given.
    EXPECT_EQ(noDesktopMessage(QByteArray(), ":5"),
              QStringLiteral("kovelta: Kovelta needs a graphical desktop (X11 or Wayland) and "
                             "could not reach one (DISPLAY=unset, WAYLAND_DISPLAY=:5)\n"));
    EXPECT_TRUE(missingJapaneseFontWarning({}).startsWith(
        QStringLiteral("kovelta: no Japanese Gothic font is installed")));
}

TEST_F(InJapanese, TheCommandLineAndStartUpTexts) {
    EXPECT_EQ(firstLine(usageText(kSaveFolder)), QStringLiteral("使い方: kovelta [ファイル]"));
    EXPECT_EQ(lastLine(usageText(kSaveFolder)), "このプログラムの保存先: " + kSaveFolder);
    EXPECT_EQ(versionText(), QStringLiteral("Kovelta バージョン " KOVELTA_VERSION "\n"));
    EXPECT_TRUE(noDesktopMessage(QByteArray(), ":5")
                    .contains(QStringLiteral("（DISPLAY=未設定、WAYLAND_DISPLAY=:5）")));
    EXPECT_TRUE(missingJapaneseFontWarning({}).startsWith(
        QStringLiteral("kovelta: 日本語のゴシック体フォント")));
}

// Key names are the same in both languages, so one list serves both texts. The checks are EXPECT,
// so one run reports each missing key and not just the first.
void listsTheKeys(const QString& usage) {
    for (const char* key :
         {"Alt+R", "Alt+E", "Alt+V", "Alt+Shift+", "Alt+J", "Alt+Home", "Alt+End", "Alt+Page Up",
          "Alt+Page Down", "Alt+C", "Alt+M", "Alt+T", "Alt+D", "F4"})
        EXPECT_TRUE(usage.contains(QLatin1String(key))) << key;
    // No line is longer than a terminal is wide.
    for (const QString& line : usage.split(u'\n')) EXPECT_LE(line.size(), 80) << qPrintable(line);
}

TEST(InEnglish, TheUsageListsTheKeys) {
    listsTheKeys(usageText(kSaveFolder));
}

TEST_F(InJapanese, TheUsageListsTheKeys) {
    listsTheKeys(usageText(kSaveFolder));
}

}  // namespace

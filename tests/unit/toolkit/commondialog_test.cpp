/*
 * Checks, with scripted answers in place of a real dialog, that a cancelled open keeps the file
 * name and a chosen one replaces it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "scriptedprompter.h"
#include "toolkit/commondialog.h"

namespace {

TEST(CommonDialogFileName, ChangesOnlyWhenAFileIsChosen) {
    ScriptedPrompter prompter;
    CommonDialog dialog(prompter);
    dialog.setFileName(QStringLiteral("/opt/kovelta/*.txt"));
    prompter.fileAnswers.push_back(std::nullopt);
    dialog.showOpen();
    EXPECT_EQ(dialog.fileName(), QStringLiteral("/opt/kovelta/*.txt"));
    prompter.fileAnswers.push_back(QStringLiteral("/opt/kovelta/Room1.txt"));
    dialog.showOpen();
    EXPECT_EQ(dialog.fileName(), QStringLiteral("/opt/kovelta/Room1.txt"));
    ASSERT_EQ(prompter.asked.size(), 2u);
    // The name held before the call is what the prompt is given, pattern included.
    EXPECT_EQ(prompter.asked[0].text, QStringLiteral("/opt/kovelta/*.txt"));
}

}  // namespace

/*
 * Turns the harness's activation result and its count of unanswered questions into test failures.
 */
#include "formfixture.h"

void FormTest::start(const QString& commandLine) {
    ASSERT_TRUE(FormHarness::start(commandLine)) << "the window did not become active";
}

void FormTest::TearDown() {
    EXPECT_EQ(prompter.unanswered, 0) << "the program asked a question the test did not answer";
}

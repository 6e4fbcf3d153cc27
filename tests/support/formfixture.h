#pragma once

#include <gtest/gtest.h>

#include "formharness.h"

// A test on a FormHarness: the window is built and shown before each test,
// and a test fails when the program asked a question it left unanswered.
class FormTest : public ::testing::Test, protected FormHarness {
protected:
    void SetUp() override { start(QString()); }
    // Every question the program asked must have had a scripted answer.
    void TearDown() override;

    // Builds (or rebuilds) the window with this command line, and shows it;
    // the test fails when the window does not become active.
    void start(const QString& commandLine);
};

/*
 * Drives a text field from code and by simulated keys, and checks its change signal, the key codes
 * and shift state it reports, and when it can take the focus.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <utility>
#include <vector>

#include "toolkit/shiftstate.h"
#include "toolkit/textfield.h"

namespace {

TEST(TextFieldChange, RunsForADifferentTextOnlyWhetherTypedOrSet) {
    QWidget host;
    TextField field(&host);
    QSignalSpy changes(&field, &TextField::changed);
    field.setText(QStringLiteral("615"));
    // Setting the same text again must not signal a second change.
    field.setText(QStringLiteral("615"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(field.cursorPosition(), 0);  // set from code: shown from its start
    host.show();
    field.setFocus();
    // Setting the text left the cursor at 0, so without this the typed digit would give "0615".
    field.end(false);
    QTest::keyClicks(&field, QStringLiteral("0"));
    EXPECT_EQ(field.text(), QStringLiteral("6150"));
    EXPECT_EQ(changes.count(), 2);
}

TEST(TextFieldKeys, ReportKeyCodeAndShiftState) {
    QWidget host;
    TextField field(&host);
    std::vector<std::pair<int, int>> keys;
    QObject::connect(&field, &TextField::keyDown,
                     [&](int code, int shift) { keys.emplace_back(code, shift); });
    // QTest presses the modifiers before the key itself. Each one's report already includes its
    // own mask: Ctrl comes with Ctrl alone, then Alt with both.
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(&field, Qt::Key_A, Qt::ShiftModifier);
    // The modifier keys report their own key downs first, as any key does.
    const std::vector<std::pair<int, int>> expected{{17, kCtrlMask},
                                                    {18, kCtrlMask | kAltMask},
                                                    {86, kCtrlMask | kAltMask},
                                                    {16, kShiftMask},
                                                    {65, kShiftMask}};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(field.text().toUpper(), QStringLiteral("A"));  // Ctrl+Alt+V types nothing
}

TEST(TextFieldFocus, FailsWhenItsContainerIsHidden) {
    QWidget window;
    QWidget container(&window);
    TextField field(&container);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(field.takeFocus());
    // The field itself is never hidden, only its parent, yet that makes it invisible and unable to
    // take the focus.
    container.hide();
    EXPECT_FALSE(field.takeFocus());
}

}  // namespace

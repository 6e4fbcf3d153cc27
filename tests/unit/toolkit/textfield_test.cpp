/*
 * Drives a TextField through code, simulated keys, the clipboard and input method events, and
 * checks its text, caret and signals. The changed signal is expected only when the text really
 * differs, and line breaks must already be spaces by the time it is sent. Tests that type or paste
 * show the host and give the field focus first. The line break cases cross each way of entry with
 * each sample text, so a new entry or text is covered by adding it to lineBreakCases.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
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
    field.setText(QStringLiteral("615"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(field.cursorPosition(), 0);  // set from code: shown from its start
    host.show();
    field.setFocus();
    // Setting the text left the caret at the start; without this the typed 0 would give 0615.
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
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(&field, Qt::Key_A, Qt::ShiftModifier);
    // The modifier keys report their own key downs first, as any key does.
    const std::vector<std::pair<int, int>> expected{{17, kCtrlMask},
                                                    {18, kCtrlMask | kAltMask},
                                                    {86, kCtrlMask | kAltMask},
                                                    {16, kShiftMask},
                                                    {65, kShiftMask}};
    // The order matters too: a modifier's own key down already has its mask set, and comes before
    // the key it modifies.
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(field.text().toUpper(), QStringLiteral("A"));  // Ctrl+Alt+V types nothing
}

// Hiding the container makes the field invisible although the field itself was never hidden, and
// takeFocus must report that it failed.
TEST(TextFieldFocus, FailsWhenItsContainerIsHidden) {
    QWidget window;
    QWidget container(&window);
    TextField field(&container);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(field.takeFocus());
    container.hide();
    EXPECT_FALSE(field.takeFocus());
}

// A line break reaches a field in four ways; each becomes one space before
// the field takes the text, and the change is reported with that text.
enum class Entry { SetFromCode, Pasted, InputMethod, Inserted };

struct LineBreakCase {
    Entry entry;
    QString given, expected;
};

class TextFieldLineBreaks : public ::testing::TestWithParam<LineBreakCase> {};

// Hands the text to the field by the chosen route. Each route finishes before this returns, so the
// caller can check the field at once.
void enter(TextField& field, Entry entry, const QString& text) {
    switch (entry) {
        case Entry::SetFromCode:
            field.setText(text);
            break;
        case Entry::Pasted:
            QApplication::clipboard()->setText(text);
            field.paste();
            break;
        // A commit string is how an input method delivers finished text; sendEvent handles it
        // directly, without the event loop.
        case Entry::InputMethod: {
            QInputMethodEvent event;
            event.setCommitString(text);
            QApplication::sendEvent(&field, &event);
            break;
        }
        case Entry::Inserted:
            field.insert(text);
            break;
    }
}

TEST_P(TextFieldLineBreaks, BecomeOneSpaceBeforeTheChange) {
    const LineBreakCase& c = GetParam();
    QWidget host;
    TextField field(&host);
    host.show();
    field.setFocus();
    QStringList seen;
    // Records the text as a handler of the signal would read it, so a break that is removed only
    // after the signal shows up here.
    QObject::connect(&field, &TextField::changed, [&] { seen << field.text(); });
    enter(field, c.entry, c.given);
    EXPECT_EQ(field.text(), c.expected);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.last(), c.expected);
    // A route may report more than one change; none of them may show a break, not even one before
    // the last.
    for (const QString& text : seen) {
        EXPECT_FALSE(text.contains(u'\r') || text.contains(u'\n')) << text.toStdString();
    }
    // The same text again, breaks and all, is no change.
    seen.clear();
    // The given text still has its breaks while the field holds spaces, so the comparison for a
    // change must use the converted text.
    field.setText(c.given);
    EXPECT_TRUE(seen.isEmpty());
}

std::vector<LineBreakCase> lineBreakCases() {
    std::vector<LineBreakCase> cases;
    // A carriage return followed by a line feed counts as one break, but the reverse order counts
    // as two, which is why the fourth text has two spaces between its words.
    const std::vector<std::pair<QString, QString>> texts{
        {QStringLiteral("Big\nHall"), QStringLiteral("Big Hall")},
        {QStringLiteral("Big\r\nHall"), QStringLiteral("Big Hall")},
        {QStringLiteral("Big\rHall"), QStringLiteral("Big Hall")},
        {QStringLiteral("\r\nBig\n\rHall\r"), QStringLiteral(" Big  Hall ")},
        {QStringLiteral("居間\r\n"), QStringLiteral("居間 ")},
    };
    for (Entry entry : {Entry::SetFromCode, Entry::Pasted, Entry::InputMethod, Entry::Inserted})
        for (const auto& [given, expected] : texts) cases.push_back({entry, given, expected});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryWayIn, TextFieldLineBreaks, ::testing::ValuesIn(lineBreakCases()));

// A text set from code is made one line before the field cuts it to its
// length, however long it is.
TEST(TextFieldLineBreaks, AreMadeSpacesBeforeALongTextIsCut) {
    QWidget host;
    TextField field(&host);
    // 80000 characters that shrink to 40000 spaces. Cut to 65535 before the conversion, they would
    // leave 32768 spaces and none of the letters.
    const QString breaks = QStringLiteral("\r\n").repeated(40000);
    field.setText(breaks + QString(40000, u'a'));
    EXPECT_EQ(field.text(), QString(40000, u' ') + QString(65535 - 40000, u'a'));
    // Now the breaks alone make 80000 spaces, so the cut removes all the letters.
    field.setText(breaks + breaks + QString(10, u'a'));
    EXPECT_EQ(field.text(), QString(65535, u' '));
}

TEST(TextFieldLineBreaks, APasteLeavesTheCaretAfterWhatWasPasted) {
    QWidget host;
    TextField field(&host);
    field.setText(QStringLiteral("AB"));
    field.setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("x\r\ny\r\n"));
    field.paste();
    EXPECT_EQ(field.text(), QStringLiteral("Ax y B"));
    // The six pasted characters become the four of "x y ", so the caret goes from 1 to 5; counting
    // the text as it was on the clipboard would give 7.
    EXPECT_EQ(field.cursorPosition(), 5);
}

// Only carriage returns and line feeds are replaced: a tab stays, and neighbouring breaks are not
// merged into one space.
TEST(SingleLine, LeavesTextsWithoutBreaksAsTheyAre) {
    EXPECT_EQ(singleLine(QStringLiteral("Big Hall\t")), QStringLiteral("Big Hall\t"));
    EXPECT_EQ(singleLine(QString()), QString());
    EXPECT_EQ(singleLine(QStringLiteral("\n\n")), QStringLiteral("  "));
    EXPECT_EQ(singleLine(QStringLiteral("\r\n\r\n")), QStringLiteral("  "));
}

}  // namespace

/*
 * Exercises the toolkit's controls one at a time: text fields, check boxes, menu items, placement
 * in twips, key and button codes, and the file dialog. Each test builds its own objects and shares
 * no state with the others. Where signals matter, a QSignalSpy or a connected lambda records them
 * while setters or QTest events act on the control, and the test then compares the record with the
 * control's state.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <cfloat>
#include <cmath>
#include <vector>

#include "scriptedprompter.h"
#include "toolkit/checkbox.h"
#include "toolkit/commondialog.h"
#include "toolkit/menuitem.h"
#include "toolkit/shiftstate.h"
#include "toolkit/textfield.h"
#include "toolkit/twips.h"

namespace {

TEST(TextFieldChange, RunsForADifferentTextOnlyWhetherTypedOrSet) {
    QWidget host;
    TextField field(&host);
    QSignalSpy changes(&field, &TextField::changed);
    field.setText(QStringLiteral("615"));
    // Setting the same text again must not count as a change.
    field.setText(QStringLiteral("615"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(field.cursorPosition(), 0);  // set from code: shown from its start
    host.show();
    field.setFocus();
    // The cursor stands at the start after setText, so without this the typed 0 would give 0615
    // instead of 6150.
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
    // Two clicks give five reports. The mask grows as modifiers go down: Ctrl reports itself
    // alone, then Alt reports both, and V still sees both held.
    EXPECT_EQ(keys, expected);
    // Upper-cased so that the check does not depend on the case in which the letter was typed.
    EXPECT_EQ(field.text().toUpper(), QStringLiteral("A"));  // Ctrl+Alt+V types nothing
}

TEST(TextFieldFocus, FailsWhenItsContainerIsHidden) {
    QWidget window;
    QWidget container(&window);
    TextField field(&container);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(field.takeFocus());
    // The field is never hidden itself, but a hidden ancestor makes it invisible, and focus must
    // then be refused.
    container.hide();
    EXPECT_FALSE(field.takeFocus());
}

TEST(CheckBoxValue, HoldsThreeValuesAndClicksBetweenTwo) {
    QWidget host;
    CheckBox box(&host);
    box.twips().setGeometry(0, 0, 255, 255);
    host.show();
    QSignalSpy clicks(&box, &QCheckBox::stateChanged);
    EXPECT_TRUE(box.setValue(2));
    EXPECT_TRUE(box.setValue(2));
    EXPECT_FALSE(box.setValue(3));
    EXPECT_EQ(box.value(), 2);
    // The first setValue(2) is the only call so far that changed anything: the second repeats it
    // and 3 is refused.
    EXPECT_EQ(clicks.count(), 1);
    // From 2 a click goes to 1, and from there clicks alternate between 0 and 1, so 2 can only be
    // set from code.
    for (int expected : {1, 0, 1}) {
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, 8));
        EXPECT_EQ(box.value(), expected);
    }
    EXPECT_EQ(clicks.count(), 4);
}

TEST(MenuItemCheckMark, IsLeftToTheHandler) {
    MenuItem item(QStringLiteral("Grid"), nullptr);
    int clicks = 0;
    QObject::connect(&item, &MenuItem::clicked, [&] {
        ++clicks;
        EXPECT_FALSE(item.checkMark());  // the click itself did not tick it
        item.setCheckMark(true);
    });
    item.trigger();
    EXPECT_TRUE(item.checkMark());
    EXPECT_TRUE(item.isChecked());
    // Removes every handler of clicked, so the next trigger leaves both the count and the mark as
    // they were.
    QObject::disconnect(&item, &MenuItem::clicked, nullptr, nullptr);
    item.trigger();
    EXPECT_TRUE(item.checkMark());  // nothing unticks it either
    EXPECT_EQ(clicks, 1);
    item.setCheckMark(false);
    EXPECT_FALSE(item.isCheckable());  // no empty check box shown
}

TEST(TwipsPlacement, KeepsExactTwipsAndRoundsThePixels) {
    QWidget host;
    CheckBox box(&host);
    EXPECT_TRUE(box.twips().setGeometry(770.4, 577.5, 615, 375));
    EXPECT_DOUBLE_EQ(box.twips().left(), 770.4);
    EXPECT_DOUBLE_EQ(box.twips().top(), 577.5);
    // At 15 twips to the pixel, 770.4 / 15 = 51.36 gives 51 and 577.5 / 15 = 38.5 gives 39, while
    // the twips above keep their fractions.
    EXPECT_EQ(box.geometry(), QRect(51, 39, 41, 25));
    EXPECT_TRUE(box.twips().move(-50, -7.5));
    // -50 / 15 = -3.33 gives -3, and -7.5 / 15 = -0.5 gives -1.
    EXPECT_EQ(box.pos(), QPoint(-3, -1));  // half a pixel rounds away from zero
}

TEST(TwipsPlacement, RefusesSizesAControlCannotTake) {
    QWidget host;
    CheckBox box(&host);
    box.twips().setGeometry(15, 30, 255, 255);
    // A negative size is refused, though a negative position is allowed.
    for (double bad : {-1.0, double(NAN), double(INFINITY)}) {
        EXPECT_FALSE(box.twips().setWidth(bad));
        EXPECT_FALSE(box.twips().setHeight(bad));
    }
    EXPECT_FALSE(box.twips().setLeft(NAN));
    // A refused call leaves the earlier value in place.
    EXPECT_DOUBLE_EQ(box.twips().width(), 255);
    EXPECT_DOUBLE_EQ(box.twips().left(), 15);
    EXPECT_TRUE(box.twips().setLeft(DBL_MAX));  // far off, but placed without overflow
    // DBL_MAX / 15 is far beyond the range of int, so the pixel position stops at this limit.
    EXPECT_EQ(box.x(), 16777215);
}

TEST(ShiftState, MapsModifiersAndButtons) {
    EXPECT_EQ(shiftState(Qt::NoModifier), 0);
    // Each modifier has its own bit, so all three together fill the lowest three.
    EXPECT_EQ(shiftState(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
    EXPECT_EQ(buttonCode(Qt::LeftButton), 1);
    EXPECT_EQ(buttonCode(Qt::RightButton), 2);
    EXPECT_EQ(buttonCode(Qt::MiddleButton), 4);
    // Held buttons add up: 1 for the left and 4 for the middle.
    EXPECT_EQ(buttonCode(Qt::LeftButton | Qt::MiddleButton), 5);  // held during a move
    // A button without a code gives 0, the same as none.
    EXPECT_EQ(buttonCode(Qt::BackButton), 0);
    EXPECT_EQ(keyCode(Qt::Key_Return), 13);
    EXPECT_EQ(keyCode(Qt::Key_F1), 112);
}

TEST(CommonDialogFileName, ChangesOnlyWhenAFileIsChosen) {
    ScriptedPrompter prompter;
    CommonDialog dialog(prompter);
    dialog.setFileName(QStringLiteral("/opt/kovelta/*.txt"));
    // The scripted cancel must leave the pattern untouched.
    prompter.fileAnswers.push_back(std::nullopt);
    dialog.showOpen();
    EXPECT_EQ(dialog.fileName(), QStringLiteral("/opt/kovelta/*.txt"));
    prompter.fileAnswers.push_back(QStringLiteral("/opt/kovelta/Room1.txt"));
    dialog.showOpen();
    EXPECT_EQ(dialog.fileName(), QStringLiteral("/opt/kovelta/Room1.txt"));
    ASSERT_EQ(prompter.asked.size(), 2u);
    EXPECT_EQ(prompter.asked[0].text, QStringLiteral("/opt/kovelta/*.txt"));
}

}  // namespace

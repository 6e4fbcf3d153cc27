/*
 * Drives the form by focus changes and key events and checks where the focus goes, what is
 * selected and what a key alters. Tests that press keys first put the focus on a known control,
 * since the next Tab stop depends on where the focus was before. The test on panels, check boxes
 * and the frame presses nothing and reads focus policies instead.
 */
#include <QApplication>
#include <QTest>

#include "formfixture.h"

namespace {

using Keyboard = FormTest;

TEST_F(Keyboard, TabVisitsEveryStopInOrderAndWrapsFromRun) {
    // Names come first as one run, then width and height alternate object by object, then the
    // remaining fields. Of the option buttons only Option1 is listed, as the group is a single
    // stop.
    std::vector<QWidget*> expected;
    for (TextField* name : form->Text1) expected.push_back(name);
    for (int i = 0; i < Form1::kObjectCount; ++i) {
        expected.push_back(form->Text2[i]);
        expected.push_back(form->Text3[i]);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{form->Text7, form->Text4, form->Text5,
                                                      form->Option1, form->Text6, form->Command1})
        expected.push_back(w);
    // The first stop again at the end proves the wrap from Command1.
    expected.push_back(form->Text1[0]);

    form->Text1[0]->setFocus(Qt::OtherFocusReason);
    processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form->Text1[0]);
    for (size_t i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        processEvents();
        ASSERT_EQ(QApplication::focusWidget(), expected[i])
            << "stop " << i << ": got " << QApplication::focusWidget()->objectName().toStdString();
    }
}

TEST_F(Keyboard, OptionButtonsAreOneStopAtTheSelectedOne) {
    form->Option2->setChecked(true);
    form->Text5->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(form->Text5, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Option2);
    QTest::keyClick(form->Option2, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Text6);
}

TEST_F(Keyboard, NameAndSizeFieldsSelectAllOnFocus) {
    form->Text1[2]->setText(QStringLiteral("Desk"));
    form->Text4->setText(QStringLiteral("3600"));
    for (TextField* field :
         {form->Text1[2], form->Text2[5], form->Text3[11], form->Text4, form->Text5}) {
        SCOPED_TRACE(field->objectName().toStdString());
        // Focus has to leave the field first, or setFocus on it would cause no focus-in event;
        // placing the caret at 1 clears any earlier selection.
        form->Command1->setFocus(Qt::OtherFocusReason);
        field->setCursorPosition(1);
        field->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(field->selectionStart(), 0);
        EXPECT_EQ(field->selectionLength(), field->text().size());
    }
}

TEST_F(Keyboard, RoomNameAndFactorKeepTheirCaretOnFocus) {
    for (TextField* field : {form->Text7, form->Text6}) {
        SCOPED_TRACE(field->objectName().toStdString());
        form->Command1->setFocus(Qt::OtherFocusReason);
        field->setCursorPosition(1);
        field->setFocus(Qt::TabFocusReason);  // not even Tab selects here
        EXPECT_FALSE(field->hasSelectedText());
        EXPECT_EQ(field->cursorPosition(), 1);
    }
}

TEST_F(Keyboard, TypingIntoATabbedWidthReplacesIt) {
    form->Text3[0]->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(form->Text3[0], Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->Text2[1]);
    // keyClicks types over a selection but inserts beside a bare caret, so 700 alone shows that
    // Tab had selected the old width.
    QTest::keyClicks(form->Text2[1], QStringLiteral("700"));
    EXPECT_EQ(form->Text2[1]->text(), QStringLiteral("700"));
}

TEST_F(Keyboard, EnterAndEscapeInAFieldDoNotPressRun) {
    // In a dialog Qt lets Enter press a default or auto-default button, so both flags must be off.
    EXPECT_FALSE(form->Command1->isDefault());
    EXPECT_FALSE(form->Command1->autoDefault());
    int presses = 0;
    QObject::connect(form->Command1, &QPushButton::clicked, [&] { ++presses; });
    form->Text6->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(form->Text6, Qt::Key_Return);
    QTest::keyClick(form->Text6, Qt::Key_Escape);
    EXPECT_EQ(presses, 0);
}

TEST_F(Keyboard, PanelsCheckBoxesAndTheFrameAreNotTabStops) {
    EXPECT_EQ(form->Picture1[0]->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(form->Frame1->focusPolicy(), Qt::NoFocus);
    // Only the Tab bit is tested; a check box may still take the focus by a click or from code.
    EXPECT_FALSE(form->Check1[0]->focusPolicy() & Qt::TabFocus);
}

}  // namespace

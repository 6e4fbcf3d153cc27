#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <functional>
#include <optional>

#include "formfixture.h"

// How the data panel's fields and its Run button take real clicks and keys:
// each sequence goes through QTest's mouse and key events on a shown Form1,
// so the toolkit's own focus and key handling run as they do for a user.
namespace {

// A press and release of the primary button, at a point of the widget (its
// own pixels) or at its middle.
void click(QWidget* w, std::optional<QPoint> at = std::nullopt) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at.value_or(w->rect().center()));
}

// A click just inside a field's left edge, before its first character.
void clickAtStart(TextField* field) {
    click(field, QPoint(2, field->height() / 2));
}

// Drags a panel from its middle to the client area's left edge, with the
// pointer resting on the panel before the press, as a user's would.
void dragPanel(Panel* panel) {
    const QPoint middle = panel->rect().center();
    QTest::mouseMove(panel, middle);
    QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, middle);
    const QPoint away = middle - QPoint(panel->x() / 2 + 1, -40);
    QTest::mouseMove(panel, away);
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, away);
}

void typeText(const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// A sequence of clicks, keys or drags that ends with the focus in one field,
// then "700" typed there: the field's text afterwards tells whether the whole
// text was selected (replaced) or where the caret was.
struct FocusCase {
    const char* name;
    std::function<TextField*(Form1&)> sequence;
    const char* textAfterTyping;
};

void PrintTo(const FocusCase& c, std::ostream* os) {
    *os << c.name;
}

class FocusSequences : public FormTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusSequences, TypingAfterwardsGivesTheExpectedText) {
    const FocusCase& c = GetParam();
    TextField* field = c.sequence(*form);
    processEvents();
    ASSERT_EQ(QApplication::focusWidget(), field)
        << "focus is in " << QApplication::focusWidget()->objectName().toStdString();
    typeText(QStringLiteral("700"));
    EXPECT_EQ(field->text().toStdString(), c.textAfterTyping);
}

const FocusCase kFocusCases[] = {
    {"FirstClickIntoAWidth",
     [](Form1& f) {
         click(f.Text2[1]);
         return f.Text2[1];
     },
     "700"},
    {"SecondClickIntoAnotherField",
     [](Form1& f) {
         click(f.Text2[1]);
         click(f.Text3[4]);
         return f.Text3[4];
     },
     "700"},
    {"ThirdClickIntoAName",
     [](Form1& f) {
         click(f.Text2[1]);
         click(f.Text3[4]);
         click(f.Text1[6]);
         return f.Text1[6];
     },
     "700"},
    {"ClicksIntoTheRoomWidthThenHeight",
     [](Form1& f) {
         click(f.Text4);
         click(f.Text5);
         return f.Text5;
     },
     "700"},
    {"ClickAfterTheRoomNameWhichSelectsNothing",
     [](Form1& f) {
         click(f.Text7);
         click(f.Text4);
         return f.Text4;
     },
     "700"},
    {"ClickIntoTheFocusedFieldPlacesTheCaret",
     [](Form1& f) {
         click(f.Text2[1]);
         clickAtStart(f.Text2[1]);
         return f.Text2[1];
     },
     "700615"},
    {"ClickIntoAFieldTabbedInto",
     [](Form1& f) {
         f.Text2[0]->takeFocus();
         QTest::keyClick(f.Text2[0], Qt::Key_Tab);
         clickAtStart(f.Text3[0]);
         return f.Text3[0];
     },
     "700375"},
    {"TabAfterAClick",
     [](Form1& f) {
         click(f.Text2[0]);
         QTest::keyClick(f.Text2[0], Qt::Key_Tab);
         return f.Text3[0];
     },
     "700"},
    {"BacktabAfterAClick",
     [](Form1& f) {
         click(f.Text3[0]);
         QTest::keyClick(f.Text3[0], Qt::Key_Backtab, Qt::ShiftModifier);
         return f.Text2[0];
     },
     "700"},
    {"FocusFromTheProgramAfterAClick",
     [](Form1& f) {
         click(f.Text2[2]);
         f.Text3[9]->takeFocus();
         return f.Text3[9];
     },
     "700"},
    {"DragOfAPanelAfterAClick",
     [](Form1& f) {
         click(f.Text2[1]);
         dragPanel(f.Picture1[2]);
         return f.Text1[2];
     },
     "700"},
    {"ClickIntoTheRoomNameKeepsTheCaret",
     [](Form1& f) {
         f.Text7->setText(QStringLiteral("Room72"));
         click(f.Text2[1]);
         clickAtStart(f.Text7);
         return f.Text7;
     },
     "700Room72"},
    {"ClickIntoTheFactorKeepsTheCaret",
     [](Form1& f) {
         click(f.Text2[1]);
         clickAtStart(f.Text6);
         return f.Text6;
     },
     "7002"},
};

INSTANTIATE_TEST_SUITE_P(FieldInput, FocusSequences, ::testing::ValuesIn(kFocusCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What a caption written as mnemonic text shows: "&&" is one "&", and a
// single "&" only underlines the character after it.
QString shownText(const QString& mnemonicText) {
    QString shown;
    for (qsizetype i = 0; i < mnemonicText.size(); ++i) {
        if (mnemonicText[i] == QLatin1Char('&') && ++i == mnemonicText.size()) break;
        shown += mnemonicText[i];
    }
    return shown;
}

// A room name typed into the room name field, the caption the data panel
// then shows, and the key that an "&" in it would have made an access key
// with Alt (the characters after the first "&").
struct CaptionCase {
    const char* roomName;
    const char* caption;
    Qt::Key wouldBeAccessKey;
};

void PrintTo(const CaptionCase& c, std::ostream* os) {
    *os << '"' << c.roomName << '"';
}

class CaptionFromRoomName : public FormTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(CaptionFromRoomName, ShowsTheNameAsTypedAndMakesNoAccessKey) {
    const CaptionCase& c = GetParam();
    form->Text7->takeFocus();
    form->Text7->selectAll();
    QTest::keyClick(form->Text7, Qt::Key_Delete);
    typeText(QString::fromUtf8(c.roomName));
    ASSERT_EQ(form->Text7->text().toStdString(), c.roomName);

    EXPECT_EQ(form->Frame1->caption().toStdString(), c.caption);
    EXPECT_EQ(shownText(form->Frame1->title()).toStdString(), c.caption)
        << "title " << form->Frame1->title().toStdString();
    EXPECT_TRUE(QKeySequence::mnemonic(form->Frame1->title()).isEmpty());

    // Alt with that letter in an object's name neither jumps into the data
    // panel nor types anything.
    form->Text1[3]->setText(QStringLiteral("Bed"));
    clickAtStart(form->Text1[3]);
    clickAtStart(form->Text1[3]);
    QTest::keyClick(form->Text1[3], c.wouldBeAccessKey, Qt::AltModifier);
    processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form->Text1[3]);
    EXPECT_EQ(form->Text1[3]->text(), QStringLiteral("Bed"));
    EXPECT_EQ(form->Text7->text().toStdString(), c.roomName);
}

const CaptionCase kCaptionCases[] = {
    {"Tom&Jerry", "[Tom&Jerry's Data]", Qt::Key_J},
    {"Bed & Bath", "[Bed & Bath's Data]", Qt::Key_Space},
    {"&", "[&'s Data]", Qt::Key_Apostrophe},
    {"&&", "[&&'s Data]", Qt::Key_Ampersand},
    {"", "['s Data]", Qt::Key_J},
};

INSTANTIATE_TEST_SUITE_P(FieldInput, CaptionFromRoomName, ::testing::ValuesIn(kCaptionCases));

// A key pressed with the caret inside a field's text, with the text and the
// modifiers the X server delivers for it.
struct KeyCase {
    const char* name;
    std::function<TextField*(Form1&)> field;
    Qt::Key key;
    const char* keyText;
    Qt::KeyboardModifiers modifiers;
    const char* textAfter;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class KeysInAField : public FormTest, public ::testing::WithParamInterface<KeyCase> {};

// Each field starts as "Room72" with the caret before the "2".
TEST_P(KeysInAField, TypeOnlyWhatIsText) {
    const KeyCase& c = GetParam();
    TextField* field = c.field(*form);
    field->setText(QStringLiteral("Room72"));
    field->takeFocus();
    field->setCursorPosition(5);
    QTest::sendKeyEvent(QTest::Click, field, c.key, QString::fromUtf8(c.keyText), c.modifiers);
    EXPECT_EQ(field->text().toStdString(), c.textAfter);
    EXPECT_TRUE(prompter.asked.empty());
}

constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers kAltGr = Qt::GroupSwitchModifier;
TextField* roomName(Form1& f) {
    return f.Text7;
}
TextField* objectName(Form1& f) {
    return f.Text1[0];
}
TextField* objectWidth(Form1& f) {
    return f.Text2[0];
}
TextField* factor(Form1& f) {
    return f.Text6;
}

const KeyCase kKeyCases[] = {
    {"AltMInTheRoomName", roomName, Qt::Key_M, "m", kAlt, "Room72"},
    {"AltShiftMInTheRoomName", roomName, Qt::Key_M, "M", kAlt | Qt::ShiftModifier, "Room72"},
    {"Alt5InTheRoomName", roomName, Qt::Key_5, "5", kAlt, "Room72"},
    {"AltVInAnObjectName", objectName, Qt::Key_V, "v", kAlt, "Room72"},
    {"AltShiftVInAnObjectName", objectName, Qt::Key_V, "V", kAlt | Qt::ShiftModifier, "Room72"},
    {"CtrlAltMInAnObjectName", objectName, Qt::Key_M, "m", kAlt | Qt::ControlModifier, "Room72"},
    {"Alt5InAWidth", objectWidth, Qt::Key_5, "5", kAlt, "Room72"},
    {"AltSpaceInTheFactor", factor, Qt::Key_Space, " ", kAlt, "Room72"},
    {"AltGrQInTheRoomName", roomName, Qt::Key_At, "@", kAltGr, "Room7@2"},
    {"AltGrEInAnObjectName", objectName, Qt::Key(0x20AC), "€", kAltGr, "Room7€2"},
    {"AltGrShiftInAWidth", objectWidth, Qt::Key_Backslash, "\\", kAltGr | Qt::ShiftModifier,
     "Room7\\2"},
    {"PlainMInTheRoomName", roomName, Qt::Key_M, "m", Qt::NoModifier, "Room7m2"},
    {"ShiftMInAnObjectName", objectName, Qt::Key_M, "M", Qt::ShiftModifier, "Room7M2"},
};

INSTANTIATE_TEST_SUITE_P(FieldInput, KeysInAField, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Ctrl+Alt+V stays the size copy's key, whether the X server gives it no
// text (as it does) or a "v".
using FieldInput = FormTest;

TEST_F(FieldInput, CtrlAltVStillAsksToCopyTheSizeAndTypesNothing) {
    form->Text1[0]->setText(QStringLiteral("Bed"));
    form->Text1[2]->setText(QStringLiteral("Bed"));
    prompter.messageAnswers = {kAnswerNo, kAnswerNo};
    clickAtStart(form->Text1[2]);
    clickAtStart(form->Text1[2]);
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    QTest::sendKeyEvent(QTest::Click, form->Text1[2], Qt::Key_V, QString(), ctrlAlt);
    QTest::sendKeyEvent(QTest::Click, form->Text1[2], Qt::Key_V, QStringLiteral("v"), ctrlAlt);
    EXPECT_EQ(prompter.asked.size(), 2u);
    EXPECT_EQ(form->Text1[2]->text(), QStringLiteral("Bed"));
}

// A key on the focused widget and whether it runs the scaling: Run doubles
// object 0's width when pressed.
struct PressCase {
    const char* name;
    std::function<QWidget*(Form1&)> focus;
    std::function<void(QWidget*)> keys;
    int presses;
};

void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name;
}

class KeysOnTheRunButton : public FormTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(KeysOnTheRunButton, PressItOnlyWhenItHasTheFocus) {
    const PressCase& c = GetParam();
    int presses = 0;
    QObject::connect(form->Command1, &QPushButton::clicked, [&] { ++presses; });
    QWidget* focused = c.focus(*form);
    processEvents();
    ASSERT_EQ(QApplication::focusWidget(), focused);
    c.keys(focused);
    processEvents();
    EXPECT_EQ(presses, c.presses);
    EXPECT_EQ(form->Text2[0]->text(),
              c.presses == 1 ? QStringLiteral("1230") : QStringLiteral("615"));
}

// The Run button takes the focus as a user gives it: Tab from the factor.
QWidget* runButton(Form1& f) {
    f.Text6->takeFocus();
    QTest::keyClick(f.Text6, Qt::Key_Tab);
    return f.Command1;
}
QWidget* clickedWidth(Form1& f) {
    click(f.Text2[3]);
    return f.Text2[3];
}
QWidget* clickedRoomHeight(Form1& f) {
    click(f.Text5);
    return f.Text5;
}

void pressReturn(QWidget* w) {
    QTest::keyClick(w, Qt::Key_Return);
}
void pressEnter(QWidget* w) {
    QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
}
void pressSpace(QWidget* w) {
    QTest::keyClick(w, Qt::Key_Space);
}
// Return held down: the key repeats twice before it is let go.
void holdReturn(QWidget* w) {
    QTest::simulateEvent(w, true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
    QTest::simulateEvent(w, true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QTest::simulateEvent(w, true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QTest::simulateEvent(w, false, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
}

const PressCase kPressCases[] = {
    {"ReturnOnRun", runButton, pressReturn, 1},
    {"EnterOnRun", runButton, pressEnter, 1},
    {"SpaceOnRun", runButton, pressSpace, 1},
    {"ReturnHeldOnRun", runButton, holdReturn, 1},
    {"ReturnInAWidth", clickedWidth, pressReturn, 0},
    {"EnterInAWidth", clickedWidth, pressEnter, 0},
    {"ReturnInTheRoomHeight", clickedRoomHeight, pressReturn, 0},
};

INSTANTIATE_TEST_SUITE_P(FieldInput, KeysOnTheRunButton, ::testing::ValuesIn(kPressCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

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

}  // namespace

/*
 * Checks that an edit made through the form's own fields reaches the panels, the captions and the
 * changed flag. Some tests set a field's text or value directly, others send keys or clicks, so
 * both routes into the same handlers are covered. Tables supply the size texts and check box
 * values, and one test body runs per row. Where a test must prove that one particular step marks
 * the layout as changed, it first sets the flag back to false.
 */
#include <QTest>

#include "formfixture.h"
#include "testprobe.h"

namespace {

using Edits = FormTest;

TEST_F(Edits, DataPanelCaptionFollowsTheRoomName) {
    // Holds before any edit, so the caption already agrees with the field at the start.
    EXPECT_EQ(form->Frame1->caption(),
              QStringLiteral("[") + form->Text7->text() + QStringLiteral("'s Data]"));

    form->Text7->setText(QStringLiteral("Study"));
    EXPECT_EQ(form->Frame1->caption(), QStringLiteral("[Study's Data]"));
    EXPECT_TRUE(form->changed);

    form->Text7->setText(QString());
    EXPECT_EQ(form->Frame1->caption(), QStringLiteral("['s Data]"));
}

TEST_F(Edits, TypingARoomNameRetitlesTheDataPanel) {
    form->Text7->clear();
    // Clearing the field is an edit too; without this reset the last check could pass on that
    // alone.
    form->changed = false;
    QTest::keyClicks(form->Text7, QStringLiteral("Den"));
    EXPECT_EQ(form->Frame1->caption(), QStringLiteral("[Den's Data]"));
    EXPECT_TRUE(form->changed);
}

struct SizeCase {
    const char* text;
    std::optional<double> size;  // the panel's size afterwards; none: unchanged
};

// The quotes keep the empty text and the padded " 61.5 " readable in a failure message.
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class SizeTextTest : public FormTest, public ::testing::WithParamInterface<SizeCase> {};

// A text with no strict number, or a negative one, leaves the panel at its
// last valid size; the text stays as typed either way.
TEST_P(SizeTextTest, WidthAndHeightTextsSizeThePanel) {
    const SizeCase& c = GetParam();
    const QString text = QString::fromLatin1(c.text);
    Panel* panel = form->Picture1[6];
    form->Text2[6]->setText(text);
    EXPECT_EQ(form->Text2[6]->text(), text);
    EXPECT_DOUBLE_EQ(panel->twips().width(), c.size.value_or(615));
    EXPECT_DOUBLE_EQ(panel->twips().height(), 375);
    // Expected for rejected texts as well: "abc" leaves the width at 615 yet still counts as a
    // change.
    EXPECT_TRUE(form->changed);

    form->changed = false;
    form->Text3[6]->setText(text);
    EXPECT_EQ(form->Text3[6]->text(), text);
    EXPECT_DOUBLE_EQ(panel->twips().height(), c.size.value_or(375));
    EXPECT_TRUE(form->changed);
}

// The tests run in the C locale, where "," groups digits.
INSTANTIATE_TEST_SUITE_P(Table, SizeTextTest,
                         ::testing::Values(SizeCase{"900", 900}, SizeCase{" 61.5 ", 61.5},
                                           SizeCase{"0", 0}, SizeCase{"1e3", 1000},
                                           SizeCase{"1,200", 1200}, SizeCase{"", {}},
                                           SizeCase{"abc", {}}, SizeCase{"12abc", {}},
                                           SizeCase{"-100", {}}, SizeCase{"1e400", {}}));

TEST_F(Edits, TypingKeepsTheLastValidSizeWhileTheTextIsNoNumber) {
    TextField* width = form->Text2[0];
    width->selectAll();
    // Replaces the selected text key by key: "-" is no number and "-8" is negative, so neither
    // moves the width from 615.
    QTest::keyClicks(width, QStringLiteral("-8"));
    EXPECT_EQ(width->text(), QStringLiteral("-8"));
    EXPECT_DOUBLE_EQ(form->Picture1[0]->twips().width(), 615);

    QTest::keyClick(width, Qt::Key_Home);
    QTest::keyClick(width, Qt::Key_Delete);
    // Delete has removed the minus sign and left the cursor in front of "8", so the zero lands
    // first; "08" still reads as 8.
    QTest::keyClicks(width, QStringLiteral("0"));
    EXPECT_EQ(width->text(), QStringLiteral("08"));
    EXPECT_DOUBLE_EQ(form->Picture1[0]->twips().width(), 8);
}

TEST_F(Edits, SizeChangeRedrawsAnEllipseToTheNewSize) {
    QTest::mousePress(form->Picture1[0], Qt::RightButton, Qt::ShiftModifier, QPoint(5, 5));
    form->Text2[0]->setText(QStringLiteral("1215"));
    // Half of the size less 30 twips: (1215 - 30) / 2 = 592.5 across, and (375 - 30) / 2 = 172.5
    // down for the untouched height.
    EXPECT_DOUBLE_EQ(form->grabx, 592.5);
    EXPECT_DOUBLE_EQ(form->graby, 172.5);
    // The redraw must replace the earlier ellipse; a second item would mean the old outline
    // stayed.
    EXPECT_EQ(TestProbe::drawingItemCount(*form->Picture1[0]), 1);
}

struct VisibilityCase {
    int value;
    bool shown;
};

void PrintTo(const VisibilityCase& c, std::ostream* os) {
    *os << c.value;
}

class VisibilityTest : public FormTest, public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(VisibilityTest, HidesOnlyWhenUnchecked) {
    const int i = 9;
    // Going through 0 to 1 runs a real change whatever the starting value, and leaves the object
    // shown.
    form->Check1[i]->setValue(0);
    form->Check1[i]->setValue(1);
    form->changed = false;

    form->Check1[i]->setValue(GetParam().value);

    const bool hidden = !GetParam().shown;
    EXPECT_EQ(form->Picture1[i]->isHidden(), hidden);
    EXPECT_EQ(form->Text1[i]->isHidden(), hidden);
    EXPECT_EQ(form->Text2[i]->isHidden(), hidden);
    EXPECT_EQ(form->Text3[i]->isHidden(), hidden);
    // The box itself must stay, or a hidden object could not be brought back with it.
    EXPECT_FALSE(form->Check1[i]->isHidden());
    EXPECT_EQ(form->changed, GetParam().value != 1) << "only a different value runs the click";
}

INSTANTIATE_TEST_SUITE_P(Table, VisibilityTest,
                         ::testing::Values(VisibilityCase{0, false}, VisibilityCase{1, true},
                                           VisibilityCase{2, true}));

TEST_F(Edits, ClickingTheCheckBoxHidesAndShowsTheObject) {
    CheckBox* check = form->Check1[3];
    QTest::mouseClick(check, Qt::LeftButton, {}, check->rect().center());
    EXPECT_EQ(check->value(), 0);
    EXPECT_TRUE(form->Picture1[3]->isHidden());
    EXPECT_TRUE(form->changed);

    QTest::mouseClick(check, Qt::LeftButton, {}, check->rect().center());
    EXPECT_EQ(check->value(), 1);
    EXPECT_FALSE(form->Picture1[3]->isHidden());
    EXPECT_FALSE(form->Text1[3]->isHidden());
}

}  // namespace

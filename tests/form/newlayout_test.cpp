/*
 * Checks what the m_new menu item does to a form that has been edited. The first test moves texts,
 * a panel, colours, check marks and the room away from their defaults, triggers m_new once, then
 * expects each default back. The second sets options that are no part of the layout and expects
 * them to survive the same trigger. The last looks at the scripted prompter's record to show that
 * nothing was asked.
 */
#include "formfixture.h"
#include "layout/rules/palette.h"
#include "testprobe.h"

namespace {

using NewLayout = FormTest;

TEST_F(NewLayout, RebuildsTheDefaultsAfterEdits) {
    form->Text4->setText(QStringLiteral("4000"));
    form->Text1[3]->setText(QStringLiteral("Bed"));
    form->Text2[3]->setText(QStringLiteral("1000"));
    form->Check1[4]->setValue(0);
    form->Picture1[2]->twips().move(100, 200);
    form->Picture1[2]->setTag(QStringLiteral("C"));
    form->Picture1[2]->setBackgroundColour(kWhiteColour);
    form->Text1[2]->setBackgroundColour(kWhiteColour);
    form->roomx = 300;
    form->picpath = QStringLiteral("/tmp/floor.png");
    form->m_pict->setCheckMark(true);
    form->m_datavis->setCheckMark(false);
    form->Frame1->setVisible(false);
    form->m_outline->setCheckMark(false);
    form->Line2->setVisible(false);
    form->m_capt->setCheckMark(true);
    // Set last, so the edits above cannot be what decides its value; the trigger has to clear it.
    form->changed = true;

    form->m_new->trigger();

    EXPECT_EQ(form->Text4->text(), QStringLiteral("3000"));
    EXPECT_EQ(form->Text1[3]->text(), QStringLiteral("Object"));
    EXPECT_EQ(form->Text2[3]->text(), QStringLiteral("615"));
    EXPECT_EQ(form->Check1[4]->value(), 1);
    // Works out to 6210 twips: 8055 less three default widths of 615, for the panel at index 2.
    EXPECT_DOUBLE_EQ(form->Picture1[2]->twips().left(), 8055 - 3 * 615);
    EXPECT_DOUBLE_EQ(form->Picture1[2]->twips().top(), 0);
    EXPECT_EQ(form->Picture1[2]->tag(), QStringLiteral("B"));
    EXPECT_EQ(form->Picture1[2]->backgroundColour(), InitialPalette[2]);
    EXPECT_EQ(form->Text1[2]->backgroundColour(), InitialPalette[2]);
    EXPECT_DOUBLE_EQ(form->roomx, 15);
    // The wall follows from the restored values: roomx 15 plus the 3000 in Text4 gives 3015.
    EXPECT_DOUBLE_EQ(form->Line1->x1(), 3015);
    EXPECT_TRUE(form->picpath.isEmpty());
    EXPECT_FALSE(form->m_pict->checkMark());
    EXPECT_TRUE(form->m_datavis->checkMark());
    EXPECT_FALSE(form->Frame1->isHidden());
    EXPECT_TRUE(form->m_outline->checkMark());
    EXPECT_TRUE(form->Line2->isVisible());
    EXPECT_FALSE(form->m_capt->checkMark());
    EXPECT_FALSE(form->changed);
}

TEST_F(NewLayout, LeavesWhatTheLayoutDoesNotHold) {
    form->m_grid->setCheckMark(true);
    form->m_snap->setCheckMark(true);
    form->gridrange = 60;
    form->printmodeused = true;
    form->Text6->setText(QStringLiteral("3"));
    form->Option2->setChecked(true);
    form->Picture1[1]->setBorderStyle(BorderStyle::None);
    form->Picture1[1]->setFillStyle(FillStyle::Solid);
    form->clientArea().drawLine(0, 0, 3000, 0);
    // Without proof that a drawing exists beforehand, the check for its absence after the trigger
    // would pass even if nothing were erased.
    ASSERT_TRUE(TestProbe::hasDrawing(form->clientArea()));

    form->m_new->trigger();

    EXPECT_FALSE(TestProbe::hasDrawing(form->clientArea()));  // the grid is erased...
    EXPECT_TRUE(form->m_grid->checkMark());                   // ...but Grid stays checked
    EXPECT_TRUE(form->m_snap->checkMark());
    EXPECT_DOUBLE_EQ(form->gridrange, 60);
    EXPECT_TRUE(form->printmodeused);
    EXPECT_EQ(form->Text6->text(), QStringLiteral("3"));
    EXPECT_TRUE(form->Option2->isChecked());
    EXPECT_EQ(form->Picture1[1]->borderStyle(), BorderStyle::None);
    EXPECT_EQ(form->Picture1[1]->fillStyle(), FillStyle::Solid);
}

TEST_F(NewLayout, NeverAsksAQuestion) {
    // An unsaved change is the state in which a question would be likeliest, so the empty record
    // means more here.
    form->changed = true;
    form->m_new->trigger();
    EXPECT_TRUE(prompter.asked.empty());
}

}  // namespace

/*
 * Runs the print mode command, which asks first and on Yes takes the colours out of the plan. A
 * test dresses the plan up if it needs to, queues the user's reply in the prompter and triggers
 * the menu item, then reads the question back from prompter.asked or inspects the form and its
 * pixels. The form's changed flag only words the question and must come through untouched, while
 * printmodeused records that the colours were stripped.
 */
#include <QFontMetrics>
#include <QImage>
#include <QTest>

#include "formfixture.h"
#include "grabbed.h"
#include "layout/rules/palette.h"
#include "testprobe.h"
#include "toolkit/shiftstate.h"

namespace {

constexpr QRgb kWhite = 0xffffffff;
// Indices from 0 into the form's control arrays, not the numbers shown to the user.
constexpr int kEllipse = 2, kHidden = 4;

class PrintMode : public FormTest {
protected:
    void answer(int reply) {
        // The reply has to be queued before the trigger, because the question is asked while the
        // command runs.
        prompter.messageAnswers = {reply};
        form->m_printmode->trigger();
        processEvents();
    }
    // Object 2 an ellipse, object 4 hidden, the grid and a picture shown.
    void dressUp() {
        // A press of the secondary button with Shift held switches the object from box to ellipse.
        form->Picture1_MouseDown(kEllipse, kSecondaryButton, kShiftMask, 0, 0);
        form->Check1[kHidden]->setValue(0);
        form->m_grid->trigger();
        // A failed ASSERT here leaves only dressUp, not the test that called it.
        ASSERT_TRUE(
            form->clientArea().loadPicture(QStringLiteral(KOVELTA_TEST_DATA "/picture.gif")));
    }
    // Pixels of a panel below its caption's line and inside its border.
    std::vector<QRgb> belowCaption(int index) {
        Panel* panel = form->Picture1[index];
        const int border = panel->borderStyle() == BorderStyle::Sunken ? 2 : 0;
        // Skips the caption's line, so that its letters are not taken for leftovers of the panel's
        // colour or for the outline.
        const int top = border + QFontMetrics(panel->font()).height();
        const QImage image = grabbed(panel);
        std::vector<QRgb> pixels;
        for (int y = top; y < image.height() - border; ++y)
            for (int x = border; x < image.width() - border; ++x)
                pixels.push_back(image.pixel(x, y));
        return pixels;
    }
};

class QuestionTest : public PrintMode, public ::testing::WithParamInterface<bool> {};

TEST_P(QuestionTest, NamesTheLayoutAsModifiedOrNot) {
    form->changed = GetParam();
    // Cancel ends the command after the question, so only the wording is under test.
    answer(kAnswerCancel);

    // Stops the test if nothing was asked, since the next line reads the first entry.
    ASSERT_EQ(prompter.asked.size(), 1u);
    const auto& question = prompter.asked[0];
    const QByteArray status = GetParam() ? "変更されています（保存する必要があるかもしれません）。"
                                         : "変更されていません（保存する必要はありません）。";
    EXPECT_EQ(question.text.toUtf8(),
              "印刷用に色抜きをします。\r\n"
              "設定そのものを変更してしまうので、これ以降は保存をしないことを推奨します。\r\n"
              "また、現在保存されていない場合は、一度キャンセルし、ファイルを保存してください。\r\n"
              "ちなみにこのファイルは" +
                  status + "\r\n色抜きを実行しますか？");
    EXPECT_EQ(question.title.toUtf8(), "注意！");
    EXPECT_EQ(question.buttons, MessageButtons::YesNoCancel);
}

INSTANTIATE_TEST_SUITE_P(Changed, QuestionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Modified" : "Unmodified"; });

class DeclinedTest : public PrintMode, public ::testing::WithParamInterface<int> {};

TEST_P(DeclinedTest, LeavesEverythingAsItWas) {
    dressUp();
    const QImage before = grabbed(form.get());
    // Set after dressUp, so the last check concerns the answer alone and not the changes made
    // while dressing up.
    form->changed = false;
    answer(GetParam());

    EXPECT_EQ(grabbed(form.get()), before);
    EXPECT_TRUE(form->m_datavis->checkMark());
    EXPECT_FALSE(form->m_capt->checkMark());
    EXPECT_FALSE(form->printmodeused);
    EXPECT_FALSE(form->changed);
}

INSTANTIATE_TEST_SUITE_P(NoAndCancel, DeclinedTest, ::testing::Values(kAnswerNo, kAnswerCancel));

class StrippedTest : public PrintMode, public ::testing::WithParamInterface<bool> {};

TEST_P(StrippedTest, WhitePanelsWithCaptionsAndNoDataPanel) {
    dressUp();
    form->changed = GetParam();
    answer(kAnswerYes);

    EXPECT_FALSE(form->m_datavis->checkMark());
    EXPECT_TRUE(form->m_capt->checkMark());
    EXPECT_TRUE(form->Frame1->isHidden());
    EXPECT_EQ(form->clientArea().backgroundColour(), kWhiteColour);
    // The drawing goes but the menu's check mark stays, so the grid is still switched on and
    // returns with the next resize.
    EXPECT_FALSE(TestProbe::hasDrawing(form->clientArea())) << "the grid is erased";
    EXPECT_TRUE(form->m_grid->checkMark());
    EXPECT_TRUE(TestProbe::hasPicture(form->clientArea()));
    EXPECT_TRUE(form->printmodeused);
    // Whichever value the flag had is kept: stripping neither marks the layout as modified nor
    // clears an earlier mark.
    EXPECT_EQ(form->changed, GetParam());

    for (int i = 0; i < Form1::kObjectCount; ++i) {
        SCOPED_TRACE(i);
        Panel* panel = form->Picture1[i];
        EXPECT_EQ(panel->backgroundColour(), kWhiteColour);
        EXPECT_EQ(panel->fillColour(), kWhiteColour);
        EXPECT_EQ(panel->borderStyle(), i == kEllipse ? BorderStyle::None : BorderStyle::Sunken);
        // The caption, after the ellipse on an ellipse panel.
        EXPECT_EQ(TestProbe::drawingItemCount(*panel), i == kEllipse ? 2 : 1);
        // The panels turn white, but the name fields keep each object's own colour.
        EXPECT_EQ(form->Text1[i]->backgroundColour(), InitialPalette[i]) << "colour of record";
    }
    EXPECT_TRUE(form->Line1->isVisible());
    // The wall line is still in place: the room's left at 15 plus its width of 3000.
    EXPECT_DOUBLE_EQ(form->Line1->x1(), 3015);
}

INSTANTIATE_TEST_SUITE_P(Changed, StrippedTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Modified" : "Unmodified"; });

TEST_F(PrintMode, BoxesShowWhiteInsideTheirBorderAndEllipsesAnOutlineOnWhite) {
    dressUp();
    answer(kAnswerYes);
    const QRgb ink = toQColor(kButtonTextColour).rgb();

    for (const QRgb pixel : belowCaption(0)) ASSERT_EQ(pixel, kWhite);
    // Halfway down the left edge, where the sunken border must still show against the white.
    EXPECT_NE(grabbed(form->Picture1[0]).pixel(0, 12), kWhite) << "the sunken edge";

    int outline = 0;
    for (const QRgb pixel : belowCaption(kEllipse)) {
        // Exact colours: a pixel of any other shade, even a blended one, fails the test.
        ASSERT_TRUE(pixel == kWhite || pixel == ink) << std::hex << pixel;
        outline += pixel == ink;
    }
    EXPECT_GT(outline, 20);
    // Near the bottom, clear of the caption's letters, yet inside the ellipse, which ends at row
    // 23. White here shows that the fill is gone and only the outline is left.
    EXPECT_EQ(grabbed(form->Picture1[kEllipse]).pixel(20, 20), kWhite) << "inside the ellipse";
}

TEST_F(PrintMode, ResizingDrawsTheGridAgain) {
    dressUp();
    answer(kAnswerYes);
    form->setClientSize(9000, 6000);
    // The new size may take effect only after some events, so the test waits for it before looking
    // for the grid.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->clientHeight() == 6000; }));
    processEvents();
    EXPECT_TRUE(TestProbe::hasDrawing(form->clientArea()));
}

}  // namespace

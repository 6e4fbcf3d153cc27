/*
 * Triggers the window's menu marks and its grid spacing question on a form, then judges the
 * outcome from grabbed pixels, the form's fields and the questions the scripted prompter recorded.
 * The grid tests reduce an image to the ink columns along one row and compare them with the
 * multiples of a pixel spacing, 15 twips making one pixel. A marker line at a column that is no
 * multiple of 6 or 8 tells whether a step wiped the earlier drawing or drew over it. Answers are
 * queued in the prompter before the item that asks is triggered.
 */
#include <QImage>
#include <functional>

#include "formfixture.h"
#include "grabbed.h"
#include "testprobe.h"

namespace {

// Open ground of the default window (pixels): no panel, wall or data panel.
constexpr int kRow = 151;  // on no grid line of 6, 8 or 10 pixels
// Both ends are inclusive. With a spacing of 8 the expected columns run from 216 to 344, with 6
// from 210 to 348.
constexpr int kFirstColumn = 210, kLastColumn = 350;

class ViewMarks : public FormTest {
protected:
    QRgb ink() const { return toQColor(kButtonTextColour).rgb(); }
    // Columns of the open ground's row kRow that show the drawing colour.
    std::vector<int> inkedColumns() {
        const QImage image = grabbed(&form->clientArea());
        std::vector<int> columns;
        for (int x = kFirstColumn; x <= kLastColumn; ++x)
            if (image.pixel(x, kRow) == ink()) columns.push_back(x);
        return columns;
    }
    // Every n pixels across the open ground's row.
    static std::vector<int> everyNth(int n) {
        std::vector<int> columns;
        for (int x = kFirstColumn; x <= kLastColumn; ++x)
            if (x % n == 0) columns.push_back(x);
        return columns;
    }
    // A short line where no grid of 8 or 6 pixels has one.
    void drawMarker() { form->clientArea().drawLine(221 * 15, 100 * 15, 221 * 15, 200 * 15); }
    // Looks at the one pixel where the marker, running from y = 100 to 200, crosses kRow. A grid
    // line at column 221 would read the same, so the spacing in pixels must not divide 221.
    bool markerShown() { return grabbed(&form->clientArea()).pixel(221, kRow) == ink(); }
};

struct ToggleCase {
    const char* name;
    // A pointer to member, because the table has no form to point into; the test applies it to its
    // own form.
    MenuItem* Form1::*item;
    // Whether the window shows what the mark stands for.
    std::function<bool(Form1&)> shows;
};

void PrintTo(const ToggleCase& c, std::ostream* os) {
    *os << c.name;
}

class ToggleTest : public ViewMarks, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(ToggleTest, TurnsItsMarkOverShowsWhatItSaysAndMarksTheLayoutChanged) {
    MenuItem* item = (*form).*GetParam().item;
    form->Check1[4]->setValue(0);  // hidden objects follow the captions mark too
    const bool before = item->checkMark();
    ASSERT_EQ(GetParam().shows(*form), before);

    // Two rounds lead back to the start: a mark that begins checked is expected unchecked, then
    // checked. The flag is reset in each round so that the second trigger has to set it by itself.
    for (const bool expected : {!before, before}) {
        form->changed = false;
        item->trigger();
        processEvents();
        EXPECT_EQ(item->checkMark(), expected);
        EXPECT_EQ(GetParam().shows(*form), expected);
        EXPECT_TRUE(form->changed);
        EXPECT_TRUE(prompter.asked.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ToggleTest,
    ::testing::Values(ToggleCase{"DataVisible", &Form1::m_datavis,
                                 [](Form1& f) { return !f.Frame1->isHidden(); }},
                      ToggleCase{"CaptionVisible", &Form1::m_capt,
                                 [](Form1& f) {
                                     // Boxes hold nothing in their drawing but the caption.
                                     for (Panel* panel : f.Picture1)
                                         if (TestProbe::drawingItemCount(*panel) != 1) return false;
                                     return true;
                                 }},
                      ToggleCase{"UsedOutLine", &Form1::m_outline,
                                 [](Form1& f) {
                                     // One hidden wall is enough to count the outline as not
                                     // shown.
                                     for (LineShape* line : {f.Line1, f.Line2, f.Line3, f.Line4})
                                         if (!line->isVisible()) return false;
                                     return true;
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewMarks, HiddenOutlineIsNotPainted) {
    const QImage shown = grabbed(&form->clientArea());
    form->m_outline->trigger();
    const QImage hidden = grabbed(&form->clientArea());
    // The left wall runs down x = 1 pixel, the top wall along y = 1.
    EXPECT_EQ(shown.pixel(1, 60), ink());
    EXPECT_NE(hidden.pixel(1, 60), ink());
    EXPECT_NE(hidden.pixel(60, 1), ink());
}

TEST_F(ViewMarks, GridDrawsThenClearsWithoutChangingTheLayout) {
    // The picture lets the end of the test tell two layers apart: unchecking the grid removes the
    // drawing and keeps the picture.
    ASSERT_TRUE(form->clientArea().loadPicture(QStringLiteral(KOVELTA_TEST_DATA "/picture.gif")));

    form->m_grid->trigger();
    EXPECT_TRUE(form->m_grid->checkMark());
    EXPECT_EQ(inkedColumns(), everyNth(8));  // 120 twips

    form->m_grid->trigger();
    EXPECT_FALSE(form->m_grid->checkMark());
    EXPECT_TRUE(inkedColumns().empty());
    EXPECT_FALSE(TestProbe::hasDrawing(form->clientArea()));
    EXPECT_TRUE(TestProbe::hasPicture(form->clientArea()));
    EXPECT_FALSE(form->changed);
}

TEST_F(ViewMarks, GridrangeAsksForTheSpacingShowingTheCurrentOne) {
    prompter.inputAnswers = {QStringLiteral("90")};
    form->m_gridrange->trigger();

    ASSERT_EQ(prompter.asked.size(), 1u);
    const auto& question = prompter.asked[0];
    EXPECT_EQ(question.kind, ScriptedPrompter::Question::Input);
    EXPECT_EQ(
        question.text,
        QStringLiteral("どのくらいの間隔でグリッドを表示しますか？（スナップもこれに準じます）。"
                       "初期値は120。"));
    EXPECT_EQ(question.defaultText, QStringLiteral("120"));
    EXPECT_TRUE(question.title.isEmpty());
    EXPECT_DOUBLE_EQ(form->gridrange, 90);
}

struct ShownSpacing {
    double spacing;
    const char* text;
};

void PrintTo(const ShownSpacing& c, std::ostream* os) {
    *os << c.text;
}

class ShownSpacingTest : public ViewMarks, public ::testing::WithParamInterface<ShownSpacing> {};

TEST_P(ShownSpacingTest, DefaultTextIsTheSpacingInDecimal) {
    // Set directly, past the lenient reading of answers, so that only the formatting of the
    // default text is tested. The queued answer just ends the question.
    form->gridrange = GetParam().spacing;
    prompter.inputAnswers = {QStringLiteral("120")};
    form->m_gridrange->trigger();
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].defaultText, QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Table, ShownSpacingTest,
                         ::testing::Values(ShownSpacing{120, "120"}, ShownSpacing{22.5, "22.5"},
                                           ShownSpacing{0, "0"}, ShownSpacing{-7, "-7"},
                                           ShownSpacing{1e300, "1E+300"}));

TEST_F(ViewMarks, GridrangeWithGridUncheckedDrawsThenGridDrawsAgainAndClears) {
    ASSERT_FALSE(form->m_grid->checkMark());
    prompter.inputAnswers = {QStringLiteral("90")};
    form->m_gridrange->trigger();
    EXPECT_FALSE(form->m_grid->checkMark());
    EXPECT_EQ(inkedColumns(), everyNth(6));

    drawMarker();
    form->m_grid->trigger();
    EXPECT_TRUE(form->m_grid->checkMark());
    EXPECT_TRUE(markerShown()) << "the grid is drawn again without clearing";
    // 221 falls between the grid columns 216 and 222, so it has to be sorted in to match the
    // ascending order of inkedColumns.
    auto expected = everyNth(6);
    expected.push_back(221);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(inkedColumns(), expected);

    form->m_grid->trigger();
    EXPECT_FALSE(form->m_grid->checkMark());
    EXPECT_TRUE(inkedColumns().empty());
    EXPECT_FALSE(form->changed);
}

TEST_F(ViewMarks, GridrangeClearsFirstAndLeavesGridCheckedAsItWas) {
    // Puts up lines every 8 pixels, which must go as well as the marker: column 224 is a multiple
    // of 8 but not of 6, and would break the last comparison if it stayed.
    form->m_grid->trigger();
    drawMarker();
    prompter.inputAnswers = {QStringLiteral("90")};
    form->m_gridrange->trigger();
    EXPECT_TRUE(form->m_grid->checkMark());
    EXPECT_FALSE(markerShown());
    EXPECT_EQ(inkedColumns(), everyNth(6));
}

struct SpacingAnswer {
    const char* answer;  // nullptr: the question is cancelled
    double spacing;
    int everyPixels;  // 0: no grid at all
};

void PrintTo(const SpacingAnswer& c, std::ostream* os) {
    *os << (c.answer ? c.answer : "(cancelled)");
}

class SpacingAnswerTest : public ViewMarks, public ::testing::WithParamInterface<SpacingAnswer> {};

// The answer is read leniently; a cancelled question gives "", so 0, and no
// spacing of 0 or below draws a line (or hangs).
TEST_P(SpacingAnswerTest, SpacingIsTheLenientNumberOfTheAnswer) {
    const SpacingAnswer& c = GetParam();
    // A cancelled input box answers "".
    prompter.inputAnswers = {c.answer ? QString::fromUtf8(c.answer) : QString()};
    // Drawn first so that there is something to clear even for answers that yield no grid.
    drawMarker();
    form->m_gridrange->trigger();

    EXPECT_DOUBLE_EQ(form->gridrange, c.spacing);
    EXPECT_FALSE(markerShown());
    // Without a grid the whole drawing must be gone, which is stricter than finding no ink along
    // one row.
    if (c.everyPixels > 0)
        EXPECT_EQ(inkedColumns(), everyNth(c.everyPixels));
    else
        EXPECT_FALSE(TestProbe::hasDrawing(form->clientArea()));
    EXPECT_FALSE(form->changed);
}

// Blanks inside a number are skipped, so " 1 5 0" gives 150 twips and 10 pixels. Reading stops at
// the first letter of 90mm, and &H78 is hexadecimal, 7 * 16 + 8 = 120, hence 8 pixels.
INSTANTIATE_TEST_SUITE_P(
    Table, SpacingAnswerTest,
    ::testing::Values(SpacingAnswer{nullptr, 0, 0}, SpacingAnswer{"", 0, 0},
                      SpacingAnswer{"0", 0, 0}, SpacingAnswer{"abc", 0, 0},
                      SpacingAnswer{"-120", -120, 0}, SpacingAnswer{"-0.5", -0.5, 0},
                      SpacingAnswer{" 1 5 0", 150, 10}, SpacingAnswer{"90mm", 90, 6},
                      SpacingAnswer{"&H78", 120, 8}, SpacingAnswer{"1.5E2", 150, 10}));

}  // namespace

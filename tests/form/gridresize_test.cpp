#include <QImage>
#include <QSize>

#include "formfixture.h"
#include "grabbed.h"

namespace {

struct ResizeCase {
    const char* name;
    double spacing;
    std::vector<QSize> sizes;  // the window's successive sizes
};

void PrintTo(const ResizeCase& c, std::ostream* os) {
    *os << c.name;
}

// A resize with the grid on draws only what is new; the window must look
// exactly as when the whole grid is drawn again over the old lines at every
// step, which a second window with Grid's mark off does by hand.
class GridResize : public FormTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(GridResize, LooksAsTheWholeGridDrawnAgainAtEveryStep) {
    const ResizeCase& c = GetParam();
    FormHarness reference;
    ASSERT_TRUE(reference.start());
    // Without the data panel, whose focused field differs between an active
    // window and one that is not.
    form->m_datavis_Click();
    reference.form->m_datavis_Click();
    form->gridrange = c.spacing;
    reference.form->gridrange = c.spacing;
    form->m_grid_Click();
    reference.form->drawgrid();
    int step = 0;
    for (const QSize size : c.sizes) {
        SCOPED_TRACE(step++);
        form->resize(size);
        reference.form->resize(size);
        processEvents();
        reference.form->drawgrid();
        processEvents();
        ASSERT_EQ(form->clientArea().size(), reference.form->clientArea().size());
        ASSERT_EQ(grabbed(&form->clientArea()), grabbed(&reference.form->clientArea()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, GridResize,
    ::testing::Values(
        ResizeCase{"growing_by_steps", 120, {{560, 420}, {568, 428}, {576, 436}, {700, 500}}},
        ResizeCase{"wider_then_taller", 75, {{640, 400}, {640, 520}, {700, 520}}},
        ResizeCase{"shrinking_then_growing_past", 120, {{400, 300}, {380, 280}, {720, 560}}},
        ResizeCase{"a_spacing_off_the_pixels", 37.5, {{551, 431}, {563, 440}, {600, 470}}},
        ResizeCase{"below_a_pixel", 7, {{560, 420}, {600, 500}}},
        ResizeCase{"a_line_on_the_old_edge", 60, {{540, 424}, {548, 432}, {556, 440}}}));

// Another spacing, or the drawing cleared in between, draws the whole grid.
TEST_F(FormTest, AfterANewSpacingAResizeDrawsTheNewGridWhole) {
    FormHarness reference;
    ASSERT_TRUE(reference.start());
    form->m_datavis_Click();
    reference.form->m_datavis_Click();
    form->m_grid_Click();
    form->resize(600, 450);
    processEvents();
    form->gridrange = 90;  // changed without a redraw, as a load may leave it
    form->resize(620, 470);
    reference.form->resize(600, 450);
    processEvents();
    reference.form->drawgrid();
    reference.form->gridrange = 90;
    reference.form->resize(620, 470);
    processEvents();
    reference.form->drawgrid();
    processEvents();
    EXPECT_EQ(grabbed(&form->clientArea()), grabbed(&reference.form->clientArea()));
}

}  // namespace

#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <functional>

#include "formfixture.h"
#include "grabbed.h"

namespace {

// What the window's backing store holds: the pixels its repaints left, as
// the screen is given them.
QImage onScreen(QWidget* window) {
    QPaintDevice* device = window->backingStore()->paintDevice();
    if (device->devType() != QInternal::Image) return QImage();
    return static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
}

// A picture whose every pixel differs from its neighbours', so that a part
// copied to the wrong place shows.
QImage gradientPicture() {
    QImage picture(700, 500, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, 90));
    return picture;
}

struct RepaintCase {
    const char* name;
    std::function<void(Form1&)> view;  // what the window shows before the Runs
};

void PrintTo(const RepaintCase& c, std::ostream* os) {
    *os << c.name;
}

// A Run repaints only the places its changes touched (each field, each panel
// where it was and where it is): the window must then look exactly as when it
// is painted whole.
class RunRepaint : public FormTest, public ::testing::WithParamInterface<RepaintCase> {};

TEST_P(RunRepaint, LeavesTheWindowAsAWholeRepaintShowsIt) {
    GetParam().view(*form);
    processEvents();
    ASSERT_TRUE(samePicture(onScreen(form.get()), grabbed(form.get()))) << "before any Run";
    form->Text6->setText(QStringLiteral("2"));
    for (OptionButton* operation : {form->Option1, form->Option2, form->Option1}) {
        operation->setChecked(true);
        form->Command1_Click();
        processEvents();
        ASSERT_TRUE(samePicture(onScreen(form.get()), grabbed(form.get())))
            << "after a Run with " << operation->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunRepaint,
    ::testing::Values(RepaintCase{"default_layout", [](Form1&) {}},
                      RepaintCase{"with_the_grid", [](Form1& f) { f.m_grid_Click(); }},
                      RepaintCase{"with_a_picture",
                                  [](Form1& f) { f.clientArea().setPicture(gradientPicture()); }},
                      RepaintCase{"with_a_picture_and_the_grid",
                                  [](Form1& f) {
                                      f.clientArea().setPicture(gradientPicture());
                                      f.m_grid_Click();
                                  }},
                      RepaintCase{"with_captions", [](Form1& f) { f.m_capt_Click(); }}),
    [](const ::testing::TestParamInfo<RepaintCase>& info) { return std::string(info.param.name); });

}  // namespace

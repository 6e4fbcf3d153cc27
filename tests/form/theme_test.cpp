// The plan is dark ink on a light ground whatever the desktop's theme, on
// screen and in print mode; the data panel follows the theme, but the name
// fields keep dark text on the objects' colours.
#include <QApplication>
#include <QImage>
#include <cstdio>
#include <tuple>

#include "formfixture.h"
#include "grabbed.h"
#include "layout/rules/palette.h"
#include "toolkit/shiftstate.h"
#include "toolkit/textcontrast.h"

namespace {

bool isDark(QRgb pixel) {
    return qGray(pixel) < 96;
}

bool isLight(QRgb pixel) {
    return qGray(pixel) > 160;
}

int countPixels(const QImage& image, const QRect& area, bool (*test)(QRgb)) {
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) count += test(image.pixel(x, y));
    return count;
}

// A dark desktop theme: light text on dark grounds.
QPalette darkPalette() {
    QPalette p;
    const QColor window(0x2b, 0x2b, 0x2b), base(0x1e, 0x1e, 0x1e), button(0x35, 0x35, 0x35);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x42, 0x42, 0x42));
    p.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::Mid, QColor(0x2a, 0x2a, 0x2a));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

class DarkTheme : public FormTest {
protected:
    void SetUp() override {
        before_ = QApplication::palette();
        QApplication::setPalette(darkPalette());
        FormTest::SetUp();
    }
    void TearDown() override {
        form.reset();
        QApplication::setPalette(before_);
    }
    QImage plan() { return grabbed(&form->clientArea()); }

private:
    QPalette before_;
};

TEST_F(DarkTheme, ThePlanIsDarkOnLight) {
    const QImage image = plan();
    // Inside the room, away from the panels: the light button face.
    EXPECT_TRUE(isLight(image.pixel(60, 150))) << std::hex << image.pixel(60, 150);
    // The top wall runs along y = 15 twips, 3 pixels wide.
    EXPECT_TRUE(isDark(image.pixel(60, 1))) << std::hex << image.pixel(60, 1);
    // The left wall at x = 15 twips.
    EXPECT_TRUE(isDark(image.pixel(1, 60))) << std::hex << image.pixel(1, 60);
}

TEST_F(DarkTheme, TheGridIsDarkOnLight) {
    form->gridrange = 150;  // every 10 pixels
    form->m_grid->trigger();
    processEvents();
    const QImage image = plan();
    EXPECT_TRUE(isDark(image.pixel(50, 155))) << "a vertical grid line";
    EXPECT_TRUE(isLight(image.pixel(55, 155))) << "between the lines";
}

TEST_F(DarkTheme, CaptionsAndEllipseOutlinesAreDark) {
    constexpr int kEllipse = 2;
    form->Picture1_MouseDown(kEllipse, kSecondaryButton, kShiftMask, 0, 0);
    form->m_capt->trigger();
    processEvents();
    const QImage box = grabbed(form->Picture1[0]);
    // The caption "Object" in the box's top-left corner, inside the edge.
    EXPECT_GT(countPixels(box, QRect(2, 2, 37, 12), isDark), 10);
    // Nothing in it is lighter than its pastel colour, as light text would be.
    const int pastel = qGray(toQColor(InitialPalette[0]).rgb());
    int lighter = 0;
    for (int y = 2; y < 23; ++y)
        for (int x = 2; x < 39; ++x) lighter += qGray(box.pixel(x, y)) > pastel + 8;
    EXPECT_EQ(lighter, 0);

    const QImage ellipse = grabbed(form->Picture1[kEllipse]);
    // The outline where the ellipse touches the panel's left edge, and the
    // light window background in the corner outside it.
    EXPECT_TRUE(isDark(ellipse.pixel(0, 13))) << std::hex << ellipse.pixel(0, 13);
    EXPECT_TRUE(isLight(ellipse.pixel(40, 24))) << std::hex << ellipse.pixel(40, 24);
}

TEST_F(DarkTheme, PrintModeLeavesDarkCaptionsAndOutlinesOnWhite) {
    constexpr int kEllipse = 2;
    form->Picture1_MouseDown(kEllipse, kSecondaryButton, kShiftMask, 0, 0);
    prompter.messageAnswers = {kAnswerYes};
    form->m_printmode->trigger();
    processEvents();
    const QImage image = plan();
    // The walls, and in each panel its caption.
    EXPECT_TRUE(isDark(image.pixel(60, 1)));
    for (int i : {0, kEllipse, 7}) {
        const QImage panel = grabbed(form->Picture1[i]);
        EXPECT_GT(countPixels(panel, QRect(2, 2, 37, 12), isDark), 10) << "caption of " << i;
    }
    const QImage ellipse = grabbed(form->Picture1[kEllipse]);
    EXPECT_TRUE(isDark(ellipse.pixel(0, 13))) << std::hex << ellipse.pixel(0, 13);
}

TEST_F(DarkTheme, NameFieldsKeepLegibleTextWhileTheOtherFieldsFollowTheTheme) {
    for (int i = 0; i < Form1::kObjectCount; ++i) {
        const QPalette name = form->Text1[i]->palette();
        EXPECT_EQ(name.color(QPalette::Base), toQColor(InitialPalette[i])) << i;
        EXPECT_GE(contrastRatio(name.color(QPalette::Text), name.color(QPalette::Base)), 4.5) << i;
    }
    EXPECT_EQ(form->Text2[0]->palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_EQ(form->Text7->palette().color(QPalette::Base), darkPalette().color(QPalette::Base));
    // "Object" in dark letters on object 0's pastel colour.
    const QImage field = grabbed(form->Text1[0]);
    EXPECT_GT(countPixels(field, field.rect().adjusted(2, 2, -2, -2), isDark), 10);
    // The data panel shows the theme's dark window colour beside its caption.
    const QImage panel = grabbed(form->Frame1);
    EXPECT_EQ(panel.pixel(160, 5), darkPalette().color(QPalette::Window).rgb());
}

// Each name field's text against its object's colour, in the light theme and
// the dark one: dark ink on the light colours, white on the dark ones, and
// never below WCAG AA's 4.5:1.
struct NameFieldContrast {
    int object;
    bool lightText;
};

class NameFieldContrastInTheme
    : public FormTest,
      public ::testing::WithParamInterface<std::tuple<bool, NameFieldContrast>> {
protected:
    void SetUp() override {
        before_ = QApplication::palette();
        if (std::get<0>(GetParam())) QApplication::setPalette(darkPalette());
        FormTest::SetUp();
    }
    void TearDown() override {
        form.reset();
        QApplication::setPalette(before_);
    }

private:
    QPalette before_;
};

TEST_P(NameFieldContrastInTheme, TextStandsOutOnTheObjectsColour) {
    const auto& [dark, row] = GetParam();
    const QPalette p = form->Text1[row.object]->palette();
    const QColor text = p.color(QPalette::Text), base = p.color(QPalette::Base);
    EXPECT_EQ(base, toQColor(InitialPalette[row.object]));
    const double ratio = contrastRatio(text, base);
    std::printf("%s theme, field %d: %s on %s, %.2f:1\n", dark ? "dark" : "light", row.object + 1,
                qPrintable(text.name()), qPrintable(base.name()), ratio);
    EXPECT_GE(ratio, 4.5);
    EXPECT_EQ(text, row.lightText ? QColor(Qt::white) : QColor(Qt::black));
    // What is painted: the letters of "Object" in the chosen colour.
    const QImage field = grabbed(form->Text1[row.object]);
    const auto isText = [&](QRgb pixel) { return contrastRatio(QColor(pixel), base) >= 4.5; };
    int letters = 0;
    for (int y = 3; y < field.height() - 3; ++y)
        for (int x = 3; x < field.width() - 3; ++x) letters += isText(field.pixel(x, y));
    EXPECT_GT(letters, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Palette, NameFieldContrastInTheme,
    ::testing::Combine(::testing::Bool(),
                       ::testing::Values(NameFieldContrast{0, false}, NameFieldContrast{1, false},
                                         NameFieldContrast{2, false}, NameFieldContrast{3, true},
                                         NameFieldContrast{4, true}, NameFieldContrast{5, true},
                                         NameFieldContrast{6, false}, NameFieldContrast{7, false},
                                         NameFieldContrast{8, false}, NameFieldContrast{9, false},
                                         NameFieldContrast{10, false},
                                         NameFieldContrast{11, true})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) ? "Dark" : "Light") + "Field" +
               std::to_string(std::get<1>(info.param).object + 1);
    });

}  // namespace

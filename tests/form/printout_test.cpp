#include <QFile>
#include <QImage>
#include <QPrinterInfo>
#include <QProcess>
#include <QTest>
#include <functional>

#include "formfixture.h"
#include "grabbed.h"
#include "layout/rules/palette.h"

namespace {

bool near(QRgb a, QRgb b, int tolerance = 3) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

bool isWhite(QRgb pixel) {
    return qRed(pixel) > 250 && qGreen(pixel) > 250 && qBlue(pixel) > 250;
}

// The smallest rectangle holding every pixel that is not white.
QRect inkedArea(const QImage& page) {
    QRect area;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (!isWhite(page.pixel(x, y))) area |= QRect(x, y, 1, 1);
    return area;
}

const QString kQuestion =
    QStringLiteral("印刷しますか？（印刷の設定はコントロールパネルで行っておいてください）");

class Printout : public FormTest {
protected:
    void answer(int reply) {
        prompter.messageAnswers = {reply};
        form->m_printout->trigger();
        processEvents();
    }
    // The PDF's one page as poppler draws it at 96 dots to the inch, where a
    // pixel of the window printed at its true size is a pixel of the page.
    QImage page() {
        QProcess pdftoppm;
        const QString prefix = folder() + QStringLiteral("page");
        pdftoppm.start(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                        QStringLiteral("-singlefile"), pdfFile(), prefix});
        if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0) {
            ADD_FAILURE() << "pdftoppm: " << pdftoppm.errorString().toStdString()
                          << pdftoppm.readAllStandardError().toStdString();
            return {};
        }
        return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }
    // Points in the window well inside areas of one colour: a wall, the
    // picture, bare ground, the middle of each shown panel and the right end of
    // each name field of the data panel (past its text).
    std::vector<QPoint> samples() {
        ClientArea& area = form->clientArea();
        std::vector<QPoint> points{{1, 60}, {50, 30}, {100, 200}};  // wall, picture, ground
        for (Panel* panel : form->Picture1)
            if (panel->isVisible()) points.push_back(panel->geometry().center());
        if (form->Frame1->isVisible())
            for (TextField* field : form->Text1)
                points.push_back(
                    field->mapTo(&area, QPoint(field->width() - 6, field->height() / 2)));
        return points;
    }
};

TEST_F(Printout, AsksFirst) {
    answer(kAnswerNo);
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].text, kQuestion);
    EXPECT_EQ(prompter.asked[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(prompter.asked[0].title.isEmpty());
}

struct AnswerCase {
    int answer;
    bool prints;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << (c.answer == kAnswerYes ? "Yes" : c.answer == kAnswerNo ? "No" : "Cancel");
}

class AnswerTest : public Printout, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerTest, OnlyNoStopsIt) {
    form->changed = false;
    answer(GetParam().answer);
    EXPECT_EQ(QFile::exists(pdfFile()), GetParam().prints);
    EXPECT_EQ(prompter.asked.size(), 1u) << "no message after the question";
    EXPECT_FALSE(form->changed);
}

INSTANTIATE_TEST_SUITE_P(Table, AnswerTest,
                         ::testing::Values(AnswerCase{kAnswerYes, true},
                                           AnswerCase{kAnswerNo, false},
                                           AnswerCase{kAnswerCancel, true}));

class PageTest : public Printout, public ::testing::WithParamInterface<bool> {};

// At its true size a pixel of the window is a pixel of the page at 96 dpi;
// the page shows the plan as the window does, the data panel when shown.
TEST_P(PageTest, ShowsThePlanAtItsTrueSize) {
    if (!GetParam()) form->m_datavis->trigger();
    ASSERT_TRUE(form->clientArea().loadPicture(QStringLiteral(KOVELTA_TEST_DATA "/picture.gif")));
    processEvents();
    const QImage window = grabbed(&form->clientArea());
    answer(kAnswerYes);
    const QImage printed = page();
    ASSERT_FALSE(printed.isNull());

    const QRect plan = inkedArea(printed);
    EXPECT_NEAR(plan.width(), window.width(), 1);
    EXPECT_NEAR(plan.height(), window.height(), 1);
    for (const QPoint& p : samples()) {
        const QRgb expected = window.pixel(p), seen = printed.pixel(plan.topLeft() + p);
        EXPECT_TRUE(near(seen, expected))
            << "at " << p.x() << "," << p.y() << ": " << std::hex << seen << " for " << expected;
    }
    // Where the data panel stands, its fields in their colours or the bare ground.
    const QPoint field = form->Text1[5]->mapTo(&form->clientArea(), QPoint(60, 8));
    EXPECT_EQ(near(printed.pixel(plan.topLeft() + field), toQColor(InitialPalette[5]).rgb()),
              GetParam());
}

INSTANTIATE_TEST_SUITE_P(DataPanel, PageTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Shown" : "Hidden"; });

// A plan wider than the paper is scaled down to the printable width, keeping
// its aspect, with the same margin on either side.
TEST_F(Printout, ScalesALargePlanDownToFit) {
    form->setClientSize(24000, 6000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->clientWidth() == 24000; }));
    processEvents();
    answer(kAnswerYes);
    const QImage printed = page();
    ASSERT_FALSE(printed.isNull());

    const QRect plan = inkedArea(printed);
    EXPECT_LT(plan.width(), 1600);
    EXPECT_NEAR(plan.left(), printed.width() - 1 - plan.right(), 2);
    EXPECT_NEAR(double(plan.height()) / plan.width(), 6000.0 / 24000, 0.01);
}

TEST_F(Printout, PrintModePageHasNoColour) {
    prompter.messageAnswers = {kAnswerYes};
    form->m_printmode->trigger();
    answer(kAnswerYes);
    const QImage printed = page();
    ASSERT_FALSE(printed.isNull());

    int dark = 0;
    for (int y = 0; y < printed.height(); ++y) {
        for (int x = 0; x < printed.width(); ++x) {
            const QRgb p = printed.pixel(x, y);
            const int spread =
                std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
            ASSERT_LE(spread, 8) << "colour at " << x << "," << y;
            dark += qGray(p) < 100;
        }
    }
    EXPECT_GT(dark, 1000) << "the walls, borders and captions";
}

struct FailureCase {
    const char* name;
    std::function<std::unique_ptr<QtPrinter>(const QString& folder)> printer;
    const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class FailureTest : public Printout, public ::testing::WithParamInterface<FailureCase> {};

// Nothing printed is never taken for a printout: the user reads why.
TEST_P(FailureTest, TellsTheUser) {
    ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull()) << "tests must never reach a printer";
    const auto failing = GetParam().printer(folder());
    Form1 window(prompter, *failing, *platform);
    prompter.messageAnswers = {kAnswerYes, kAnswerOk};
    window.m_printout->trigger();

    ASSERT_EQ(prompter.asked.size(), 2u);
    const auto& message = prompter.asked[1];
    EXPECT_EQ(message.text.toUtf8(), QByteArray(GetParam().message));
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    EXPECT_TRUE(message.title.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailureTest,
    ::testing::Values(FailureCase{"NoDefaultPrinter",
                                  [](const QString&) { return std::make_unique<QtPrinter>(); },
                                  "既定のプリンターが見つからないため、印刷できませんでした。\r\n"
                                  "プリンターを追加し、既定のプリンターに設定してください。"},
                      FailureCase{"UnwritablePage",
                                  [](const QString& folder) {
                                      return std::make_unique<QtPrinter>(folder +
                                                                         "no such folder/page.pdf");
                                  },
                                  "印刷用のページを作れないため、印刷できませんでした。"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

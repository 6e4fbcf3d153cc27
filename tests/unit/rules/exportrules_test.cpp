/*
 * Checks the rules behind an export, from the command line to the printed sheet. The tests follow
 * the steps in turn: the format from a file name, the arguments, the scale and paper, the places
 * of the plan and title block, the scale bar and the title block's texts. Each rule is called with
 * plain values and judged by what it returns, so no file is written and the tests don't depend on
 * each other's order.
 */
#include <gtest/gtest.h>

#include "export/rules/exportarguments.h"
#include "export/rules/exportformat.h"
#include "export/rules/sheetlayout.h"
#include "export/rules/titleblock.h"

namespace {

TEST(ExportFormat, TheExtensionNamesTheFormat) {
    // Just the last extension counts, in either case, so plan.tar.png is a PNG and plan.pdf.txt is
    // nothing known. A bare "pdf" has no extension, and a dot in a folder's name doesn't count.
    const struct {
        const char* name;
        std::optional<ExportFormat> format;
    } cases[] = {
        {"plan.pdf", ExportFormat::Pdf},   {"/home/u/Plan.PDF", ExportFormat::Pdf},
        {"plan.svg", ExportFormat::Svg},   {"plan.tar.png", ExportFormat::Png},
        {"plan.jpg", std::nullopt},        {"pdf", std::nullopt},
        {"folder.pdf/plan", std::nullopt}, {"plan.pdf.txt", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exportFormatOf(QString::fromUtf8(c.name)), c.format) << c.name;
}

TEST(ExportArguments, ReadsOutScaleAndTheLayoutAsTheRestOfTheLine) {
    const auto parse = [](const QString& line) {
        // Splitting at spaces imitates a command line where the file name wasn't quoted: "my
        // room.txt" arrives as two arguments and has to come back as one name.
        return parseExportArguments(line.split(QLatin1Char(' ')));
    };
    const auto request = [](const QString& line, const QString& parsedOut, int scale,
                            const QString& layout) {
        // The result has two layers: no value means the line asks for no export, and a value holds
        // either the arguments or an error. Both layers are checked before anything is read from
        // them.
        const auto parsed = parseExportArguments(line.split(QLatin1Char(' ')));
        ASSERT_TRUE(parsed.has_value()) << line.toStdString();
        const auto* arguments = std::get_if<ExportArguments>(&*parsed);
        ASSERT_NE(arguments, nullptr) << line.toStdString();
        EXPECT_EQ(arguments->out, parsedOut);
        EXPECT_EQ(arguments->scale, scale);
        EXPECT_EQ(arguments->layout, layout);
    };
    // Without --scale the scale is 1.
    request(QStringLiteral("--export a.pdf b.txt"), QStringLiteral("a.pdf"), 1,
            QStringLiteral("b.txt"));
    request(QStringLiteral("--export a.png --scale 4 my room.txt"), QStringLiteral("a.png"), 4,
            QStringLiteral("my room.txt"));
    // A line that doesn't start an export, or an empty one, is not an error; it gives no value, so
    // the caller can treat it as something else.
    EXPECT_FALSE(parse(QStringLiteral("room.txt")).has_value());
    EXPECT_FALSE(parseExportArguments({}).has_value());
    // Where the line breaks off decides the error: after "--scale" the scale is bad, but after
    // "--scale 2" it is the layout that is missing. 0, 9 and 1.5 are refused as scales, while 4 is
    // accepted above.
    const struct {
        const char* line;
        ExportArgumentsError error;
    } errors[] = {
        {"--export", ExportArgumentsError::MissingOperand},
        {"--export a.pdf", ExportArgumentsError::MissingOperand},
        {"--export a.png --scale 2", ExportArgumentsError::MissingOperand},
        {"--export a.png --scale", ExportArgumentsError::BadScale},
        {"--export a.png --scale 0 b.txt", ExportArgumentsError::BadScale},
        {"--export a.png --scale 9 b.txt", ExportArgumentsError::BadScale},
        {"--export a.png --scale 1.5 b.txt", ExportArgumentsError::BadScale},
    };
    for (const auto& e : errors) {
        const auto parsed = parse(QString::fromUtf8(e.line));
        ASSERT_TRUE(parsed.has_value()) << e.line;
        const auto* error = std::get_if<ExportArgumentsError>(&*parsed);
        ASSERT_NE(error, nullptr) << e.line;
        EXPECT_EQ(*error, e.error) << e.line;
    }
}

TEST(SheetLayout, ScalesComeFromTheStandardSeries) {
    // The answer is the largest scale of the series that is not above the fit, so 0.39 drops to
    // 1/3 while 0.4 stays as it is. A plan is never enlarged: a fit of 5 still gives 1.
    const struct {
        double fit, scale;
    } cases[] = {{5, 1},           {1, 1},         {0.9, 0.8},       {0.39, 1 / 3.0},
                 {0.05, 1 / 20.0}, {0.0123, 0.01}, {0.07, 1 / 15.0}, {0.4, 0.4}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(standardScaleAtMost(c.fit), c.scale) << c.fit;
}

// The sizes are in millimetres and may come either way up. An unknown size of 0 by 0 falls back to
// A4.
TEST(SheetLayout, LetterOnlyForLetterPaper) {
    EXPECT_EQ(paperForSize(216, 279), Paper::Letter);
    EXPECT_EQ(paperForSize(279, 216), Paper::Letter);
    EXPECT_EQ(paperForSize(210, 297), Paper::A4);
    EXPECT_EQ(paperForSize(0, 0), Paper::A4);
}

// The plan at true size when it fits the page either way up, turned when
// only landscape holds it, scaled to a standard scale otherwise; always on
// the page with the title block beside or below it, neither overlapping.
TEST(SheetLayout, APageHoldsThePlanAtTheLargestStandardScale) {
    const QSizeF title(4000, 3000);
    // The widths step through the choices on A4: 10000 fits upright at true size, 15000 needs the
    // page turned, and 40000 is turned and also scaled by 1/3, to about 13333.
    const struct {
        double planWidth;
        Paper paper;
        bool landscape;
        double scale;
    } cases[] = {
        {3000, Paper::A4, false, 1},     {10000, Paper::A4, false, 1},
        {15000, Paper::A4, true, 1},     {40000, Paper::A4, true, 1 / 3.0},
        {11000, Paper::Letter, true, 1}, {3000, Paper::Letter, false, 1},
    };
    for (const auto& c : cases) {
        // The plan starts at -20 and not at 0, so a layout that took the origin for its corner
        // would show up here.
        const QRectF plan(-20, -20, c.planWidth, 2040);
        const SheetLayout layout = pageSheet(plan, title, c.paper);
        const QSizeF paper = paperSize(c.paper);
        EXPECT_EQ(layout.landscape, c.landscape) << c.planWidth;
        EXPECT_DOUBLE_EQ(layout.planScale, c.scale) << c.planWidth;
        // paperSize gives the upright page, so a turned sheet has its width and height swapped.
        EXPECT_EQ(layout.sheet.size(), c.landscape ? paper.transposed() : paper);
        const QRectF titleRect(layout.titleBlock, title);
        EXPECT_TRUE(layout.sheet.contains(layout.planArea)) << c.planWidth;
        EXPECT_TRUE(layout.sheet.contains(titleRect)) << c.planWidth;
        // QRectF::intersects is false for rectangles that merely share an edge, so touching would
        // pass and overlapping would not.
        EXPECT_FALSE(layout.planArea.intersects(titleRect)) << c.planWidth;
        EXPECT_DOUBLE_EQ(layout.planArea.width(), c.planWidth * c.scale);
    }
}

// Without a page the plan keeps the window's twips, with a margin around it
// and the title block below a wide plan, beside a tall one.
TEST(SheetLayout, WithoutAPageThePlanKeepsTheWindowsTwips) {
    const QSizeF title(4000, 3000);
    // The plan's bottom edge is at -20 + 2000 = 1980, and the title block starts one gap below it.
    // The sheet's width comes from the plan, as 8000 is more than the title's 4000; its height
    // adds plan, gap and title, with a margin on both sides.
    const SheetLayout wide = unboundedSheet(QRectF(-20, -20, 8000, 2000), title);
    EXPECT_EQ(wide.planArea, QRectF(-20, -20, 8000, 2000));
    EXPECT_EQ(wide.planScale, 1);
    EXPECT_EQ(wide.titleBlock, QPointF(-20, 1980 + kSheetGap));
    EXPECT_EQ(wide.sheet, QRectF(-20 - kSheetMargin, -20 - kSheetMargin, 8000 + 2 * kSheetMargin,
                                 2000 + kSheetGap + 3000 + 2 * kSheetMargin));
    // Here the title block goes one gap to the right of the plan's edge at 2000, level with its
    // top.
    const SheetLayout tall = unboundedSheet(QRectF(0, 0, 2000, 8000), title);
    EXPECT_EQ(tall.titleBlock, QPointF(2000 + kSheetGap, 0));
}

// The first argument is the plan's scale and the second the room on paper; the result is in the
// plan's own measure. At 0.5, 2160 on paper covers 4320, and the largest length of the form 1, 2
// or 5 times a power of ten within that is 2000. At 0.1 it covers 21600, which gives 20000.
TEST(SheetLayout, AScaleBarIsARoundLengthThatFits) {
    EXPECT_EQ(scaleBarLength(1, 2160), 2000);
    EXPECT_EQ(scaleBarLength(1, 1999), 1000);
    EXPECT_EQ(scaleBarLength(0.5, 2160), 2000);
    EXPECT_EQ(scaleBarLength(0.1, 2160), 20000);
    EXPECT_EQ(scaleBarLength(1, 6000), 5000);
}

TEST(TitleBlock, PositionsCountFromTheRoomsCornerAndSizesAreTheFieldsTexts) {
    // 15, 15 is the room's corner and is taken off each position: 7440 becomes 7425, and 0 becomes
    // -15, as a piece may lie outside the room. Sizes are passed on as typed, so "1e3" stays
    // "1e3".
    const TitleBlockText text = titleBlockText(
        QStringLiteral("Study"), QStringLiteral("3000"), QStringLiteral("2000.5"), 15, 15,
        {{QStringLiteral("Desk"), QStringLiteral("1200"), QStringLiteral("600"), 7440, 0},
         {QStringLiteral("Bed"), QStringLiteral("1e3"), QStringLiteral("2000"), 15.5, 2015}},
        QDate(2027, 1, 2), 0.4);
    EXPECT_EQ(text.roomName, QStringLiteral("Study"));
    EXPECT_EQ(text.roomSize, QStringLiteral("Width × depth: 3000 × 2000.5 twips"));
    EXPECT_EQ(text.date, QStringLiteral("Date: 2027-01-02"));
    // The text shows the inverse of the scale: 1 / 0.4 = 2.5.
    EXPECT_EQ(text.scale, QStringLiteral("Scale 1 : 2.5"));
    // Must hold before the rows are indexed below, so it ends the test if it fails.
    ASSERT_EQ(text.rows.size(), 2u);
    const auto row = [](const TitleBlockRow& r) {
        return QStringList{r.name, r.width, r.depth, r.left, r.top};
    };
    EXPECT_EQ(row(text.rows[0]),
              (QStringList{QStringLiteral("Desk"), QStringLiteral("1200"), QStringLiteral("600"),
                           QStringLiteral("7425"), QStringLiteral("-15")}));
    EXPECT_EQ(row(text.rows[1]),
              (QStringList{QStringLiteral("Bed"), QStringLiteral("1e3"), QStringLiteral("2000"),
                           QStringLiteral("0.5"), QStringLiteral("2000")}));
    EXPECT_EQ(scaleText(1), QStringLiteral("Scale 1 : 1 (true size)"));
    // 1 / 3.0 is not exact in a double, yet its inverse has to show as a plain 3.
    EXPECT_EQ(scaleText(1 / 3.0), QStringLiteral("Scale 1 : 3"));
}

}  // namespace

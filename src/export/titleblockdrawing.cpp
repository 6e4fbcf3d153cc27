/*
 * Measures and paints the framed title block in sheet twips. The constructor fixes the texts and
 * three fonts; size() works out the frame from them, and paint() calls size() again and draws
 * downwards from the top with a running y. Both take the table's dimensions from columnWidths(),
 * so the frame and the columns follow the same measurements. The plan's scale affects the length
 * of the scale bar, not the type or the spacing.
 */
#include "export/titleblockdrawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "export/rules/sheetlayout.h"

namespace {

// Twips: 12 pt and 8 pt type, padding, the columns' spacing, the bar.
constexpr int kTitleSize = 240;
constexpr int kTextSize = 160;
constexpr double kPadding = 180;
constexpr double kColumnGap = 180;
constexpr double kBarHeight = 180;
constexpr double kRuleWidth = 15;
// The room the rule under the table's header takes.
constexpr double kRuleGap = 45;
// The scale bar needs at least this much room.
constexpr double kLeastBarRoom = 2880;

// The size is set in pixels, which are painter units and here twips, so 240 is 12 pt whatever the
// device's resolution. A point size would be converted through that resolution.
QFont sized(QFont font, int twips, bool bold) {
    font.setPixelSize(twips);
    font.setBold(bold);
    return font;
}

double lineHeight(const QFont& font) {
    return QFontMetricsF(font).lineSpacing();
}

}  // namespace

TitleBlockDrawing::TitleBlockDrawing(TitleBlockText text, double planScale, const QFont& font)
    : text_(std::move(text)),
      planScale_(planScale),
      titleFont_(sized(font, kTitleSize, true)),
      textFont_(sized(font, kTextSize, false)),
      headerFont_(sized(font, kTextSize, true)) {}

// Header cells are measured in bold and body cells in the regular font, as paint() draws them, and
// the wider one sets the column. The cells stand in the header's order.
std::vector<double> TitleBlockDrawing::columnWidths() const {
    const QFontMetricsF header(headerFont_), body(textFont_);
    std::vector<double> widths;
    for (const QString& title : text_.header) widths.push_back(header.horizontalAdvance(title));
    for (const TitleBlockRow& row : text_.rows) {
        const QString cells[] = {row.name, row.width, row.depth, row.left, row.top};
        for (std::size_t c = 0; c < widths.size() && c < std::size(cells); ++c)
            widths[c] = std::max(widths[c], body.horizontalAdvance(cells[c]));
    }
    return widths;
}

// Gaps lie between columns, so five columns have four, 720 twips in all. The lower bound of 1
// keeps the unsigned subtraction from wrapping when there is no header.
double TitleBlockDrawing::tableWidth() const {
    const std::vector<double> widths = columnWidths();
    double width = 0;
    for (double w : widths) width += w;
    return width + kColumnGap * double(std::max<std::size_t>(widths.size(), 1) - 1);
}

double TitleBlockDrawing::textLinesWidth() const {
    const QFontMetricsF title(titleFont_), body(textFont_);
    double width = title.horizontalAdvance(text_.roomName);
    for (const QString& line : {text_.roomSize, text_.date, text_.scale, text_.units})
        width = std::max(width, body.horizontalAdvance(line));
    return width;
}

// The heights follow the steps of paint(), including one and a half lines for the bar's labels, so
// a line added there needs its height here too.
QSizeF TitleBlockDrawing::size() const {
    const double inner = std::max({tableWidth(), textLinesWidth(), kLeastBarRoom});
    const double text = lineHeight(textFont_);
    // Title, three lines, the bar with its labels, the units, the header and
    // the rows.
    const double height = lineHeight(titleFont_) + 3 * text + kBarHeight + text + text / 2 + text +
                          text + text * double(text_.rows.size());
    return {inner + 2 * kPadding, height + 2 * kPadding};
}

void TitleBlockDrawing::paint(QPainter& painter, QPointF topLeft) const {
    const QSizeF block = size();
    const QColor ink(Qt::black);
    painter.save();
    painter.translate(topLeft);
    painter.setPen(QPen(ink, kRuleWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(QPointF(0, 0), block));

    const double left = kPadding;
    const double inner = block.width() - 2 * kPadding;
    double y = kPadding;
    // drawText places the baseline, so the ascent is added to y, which stands for the top of the
    // line; y then moves on by the full line spacing.
    const auto line = [&](const QFont& font, const QString& text) {
        const QFontMetricsF metrics(font);
        painter.setFont(font);
        painter.drawText(QPointF(left, y + metrics.ascent()), text);
        y += metrics.lineSpacing();
    };
    line(titleFont_, text_.roomName);
    line(textFont_, text_.roomSize);
    line(textFont_, text_.date);
    line(textFont_, text_.scale);

    // The scale bar: two halves, dark and light, of a round length of the
    // plan's twips, drawn at the plan's scale.
    const double length = scaleBarLength(planScale_, inner * 0.75);
    // With 2880 twips inside the padding the bar may take 2160. At scale 0.5 that is 4320 plan
    // twips, so the length is 2000 and the bar is 1000 wide on the sheet.
    const double barWidth = length * planScale_;
    const QRectF bar(left, y + kBarHeight / 4, barWidth, kBarHeight / 2);
    painter.fillRect(QRectF(bar.left(), bar.top(), bar.width() / 2, bar.height()), ink);
    painter.drawRect(bar);
    y += kBarHeight;
    {
        // The end label is centred under the bar's right end, but is pushed right when the bar is
        // so short that it would run into the "0".
        const QFontMetricsF metrics(textFont_);
        painter.setFont(textFont_);
        const QString end = scaleBarLabel(length);
        painter.drawText(QPointF(left, y + metrics.ascent()), QStringLiteral("0"));
        painter.drawText(QPointF(std::max(left + metrics.horizontalAdvance(QStringLiteral("0 ")),
                                          bar.right() - metrics.horizontalAdvance(end) / 2),
                                 y + metrics.ascent()),
                         end);
        y += metrics.lineSpacing() * 1.5;
    }
    line(textFont_, text_.units);

    // The table: the name on the left, the numbers right-aligned.
    const std::vector<double> widths = columnWidths();
    const auto row = [&](const QFont& font, const QStringList& cells) {
        const QFontMetricsF metrics(font);
        painter.setFont(font);
        double x = left;
        for (qsizetype c = 0; c < cells.size() && c < qsizetype(widths.size()); ++c) {
            const double w = widths[std::size_t(c)];
            // The shift is the cell's unused width, so numbers end at the column's right edge;
            // column 0, the name, starts at its left.
            const double shift = c == 0 ? 0 : w - metrics.horizontalAdvance(cells[c]);
            painter.drawText(QPointF(x + shift, y + metrics.ascent()), cells[c]);
            x += w + kColumnGap;
        }
        y += metrics.lineSpacing();
    };
    row(headerFont_, text_.header);
    painter.drawLine(QLineF(left, y + kRuleWidth, left + tableWidth(), y + kRuleWidth));
    y += kRuleGap;
    for (const TitleBlockRow& r : text_.rows)
        row(textFont_, {r.name, r.width, r.depth, r.left, r.top});
    // Gives the caller back its origin, pen, brush and font.
    painter.restore();
}

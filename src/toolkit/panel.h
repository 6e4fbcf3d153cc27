#pragma once

#include <QWidget>
#include <optional>
#include <variant>
#include <vector>

#include "toolkit/colour.h"
#include "toolkit/twipsgeometry.h"

enum class FillStyle { Solid, Transparent };
enum class BorderStyle { None, Sunken };

// A drawing panel. Its drawing is retained (kept as a list of what was drawn
// and repainted from it), so it survives being covered and prints sharply at
// any resolution. Drawing and pointer coordinates are twips from the top-left
// corner of the inner area, inside the border.
//
// A primary-button press starts the automatic drag of the panel. The panel
// leaves that press to its parent, the client area, which runs the drag and
// tells the panels under the pointer through deliverDragOver and
// deliverDrop.
class Panel : public QWidget {
    Q_OBJECT
public:
    // The sunken edge: 2 pixels a side.
    static constexpr double kBorderTwips = 30;
    // Drag-over states, as the program codes them.
    static constexpr int kDragEnter = 0;
    static constexpr int kDragLeave = 1;
    static constexpr int kDragOver = 2;

    explicit Panel(QWidget* parent);

    TwipsGeometry& twips() { return twips_; }
    const TwipsGeometry& twips() const { return twips_; }
    double innerWidth() const;
    double innerHeight() const;

    ColourValue backgroundColour() const { return background_; }
    // Also erases the drawing, as painting a new background does.
    void setBackgroundColour(ColourValue colour);
    ColourValue fillColour() const { return fill_; }
    void setFillColour(ColourValue colour) { fill_ = colour; }
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle style) { fillStyle_ = style; }
    BorderStyle borderStyle() const { return border_; }
    void setBorderStyle(BorderStyle style);
    QString tag() const { return tag_; }
    void setTag(const QString& tag);

    void bringToFront() { raise(); }

    // Retained drawing. Clearing also puts the text position at (0, 0).
    void clearDrawing();
    void setTextPosition(double x, double y);
    // An ellipse centred at (x, y). `radius` is the horizontal half-axis when
    // `aspect` (height over width) is below 1, the vertical one otherwise.
    // Outlined in the drawing colour and filled by the current fill style and
    // colour. Draws nothing and returns false when a half-axis would not be
    // positive or a value is not finite.
    bool drawEllipse(double x, double y, double radius, double aspect);
    // One line of text at the text position, in the panel's font and drawing
    // colour, with no background behind the letters; the text position then
    // moves to the start of the next line.
    void printText(const QString& text);
    // The retained ellipses on `painter`, whose units are twips, with the
    // inner area's top-left corner at `inner`, outlined `penTwips` wide: the
    // panel's drawing where it is not on the screen (an export).
    void paintEllipsesInTwips(QPainter& painter, QPointF inner, double penTwips) const;

    // Twips inside the inner area for a point in the panel's own pixels.
    QPointF innerPointFromPixels(QPointF widgetPixels) const;

    // A dragged panel passes over this one, or is dropped on it, with the
    // pointer at `widgetPixels` in this panel's own pixels: emits dragOver
    // or dragDrop with the point inside the inner area.
    void deliverDragOver(Panel* source, QPointF widgetPixels, int state);
    void deliverDrop(Panel* source, QPointF widgetPixels);

signals:
    // x and y in twips inside the inner area; button and shift as the
    // program codes them (see shiftstate.h).
    void mouseMove(int button, int shift, double x, double y);
    // Presses of any button but the primary one, which starts a drag instead.
    // While the panel is dragged, pointer moves are not reported.
    void mouseDown(int button, int shift, double x, double y);
    // A dragged panel passes over this one (state: kDragEnter, kDragLeave,
    // kDragOver) or is dropped on it; x, y in twips inside this panel's inner
    // area.
    void dragOver(Panel* source, double x, double y, int state);
    void dragDrop(Panel* source, double x, double y);
    // The tag text became another.
    void tagChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Read by the tests alone (tests/support/testprobe.h).
    friend struct TestProbe;
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    int drawingItemCount() const { return static_cast<int>(items_.size()); }

    struct Ellipse {
        double x, y, halfWidth, halfHeight;
        FillStyle fillStyle;
        ColourValue fill;
    };
    struct Text {
        double x, y;
        QString text;
    };

    double borderTwips() const { return border_ == BorderStyle::Sunken ? kBorderTwips : 0; }
    void reportMove(QPointF widgetPixels, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);

    TwipsGeometry twips_{*this};
    ColourValue background_ = kButtonFaceColour;
    ColourValue fill_ = 0;
    FillStyle fillStyle_ = FillStyle::Transparent;
    BorderStyle border_ = BorderStyle::Sunken;
    QString tag_;
    std::vector<std::variant<Ellipse, Text>> items_;
    double currentX_ = 0, currentY_ = 0;
    std::optional<QPointF> lastMove_;
};

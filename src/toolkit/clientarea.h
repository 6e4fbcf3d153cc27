#pragma once

#include <QImage>
#include <QLineF>
#include <QList>
#include <QRgb>
#include <QWidget>

#include "toolkit/colour.h"

class LineShape;
class Panel;

// The window's client area. Its colours are the plan's (planpalette.h). From
// back to front it paints its background colour, the background picture (unscaled, from the
// top-left corner), its retained drawing of one-pixel lines, then the line shapes; child controls
// come above all of that. Coordinates are twips from its top-left corner.
class ClientArea : public QWidget {
    Q_OBJECT
public:
    explicit ClientArea(QWidget* parent);

    double widthTwips() const;
    double heightTwips() const;

    ColourValue backgroundColour() const { return background_; }
    // Also erases the retained drawing.
    void setBackgroundColour(ColourValue colour);

    // Loads the background picture; false, with nothing changed, when the file
    // is not a picture that can be read.
    bool loadPicture(const QString& fileName);
    void clearPicture();
    bool hasPicture() const { return !picture_.isNull(); }

    // Retained drawing: one-pixel lines in the drawing colour. Kept as pixels,
    // allocated only once something is drawn, and grown with the area. With
    // no picture under it, the drawing holds the background colour too, so
    // that a repaint copies it rather than blending a layer over the
    // background, which on a large screen takes longer than a frame; it is
    // made a layer of its own again when a picture comes.
    // drawLines() gives the same pixels faster; this one is kept as the
    // reference the tests compare it with.
    void drawLine(double x1, double y1, double x2, double y2);
    // Many such lines at once, end points in twips: the same pixels as
    // drawing them one by one, at the cost of one.
    void drawLines(const QList<QLineF>& lines);
    void clearDrawing();
    bool hasDrawing() const { return !drawing_.isNull(); }

    void addLineShape(LineShape* line);

signals:
    // Button and shift as the program codes them; x, y in twips.
    void mouseDown(int button, int shift, double x, double y);
    void resized();
    // A dragged panel is dropped on the background (or on the picture or a
    // line shape, which count as background); x, y in twips.
    void dragDrop(Panel* source, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The plan's drawing colour, dark whatever the desktop's theme.
    QColor ink() const;
    void growDrawingToFit();
    bool drawingIsOpaque() const;
    // Before drawing in `ink`: opaque or layered as the picture and ink allow.
    void prepareDrawing(const QColor& ink);
    void separateDrawing();
    void flattenDrawing(QRgb background);

    ColourValue background_ = kButtonFaceColour;
    QImage picture_;
    QImage drawing_;
    // The background colour an opaque drawing holds.
    QRgb drawingBackground_ = 0;
    // Ink that was not opaque would blend differently flattened, so a drawing
    // with any stays a layer until it is cleared.
    bool translucentInk_ = false;
    QList<LineShape*> lines_;
};

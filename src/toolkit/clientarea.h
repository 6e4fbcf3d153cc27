#pragma once

#include <QImage>
#include <QLineF>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QRgb>
#include <QWidget>
#include <functional>
#include <optional>

#include "toolkit/colour.h"
#include "toolkit/panel.h"

class LineShape;
class DragLabel;
class QPainter;

// The window's client area. Its colours are the plan's (planpalette.h). From
// back to front it paints its background colour, the background picture (unscaled, from the
// top-left corner), its retained drawing of one-pixel lines, then the line shapes; child controls
// come above all of that. Coordinates are twips from its top-left corner.
//
// It also runs the automatic drag of its panels (clientareadrag.cpp), from
// the primary-button press a panel leaves to it to the release that drops
// the panel. The drag never leaves the window, so it is kept here rather
// than built on QDrag: a dashed outline of the panel follows the pointer at
// the grab offset while the panel stays put; panels under the pointer are
// told the drag passes over them; the release drops on what lies under the
// pointer (a panel, or the background). Escape, the window losing
// activation, the dragged panel hidden, or the button found up without a
// release cancels it and nothing is dropped.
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
    // The picture shown, and one shown again as it was (a null one clears it).
    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);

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
    // Counts every change of the drawing (lines drawn, cleared), so that
    // whoever drew it last can tell that it is still as they left it.
    quint64 drawingGeneration() const { return drawingGeneration_; }
    // The pixels the drawing holds, from the top-left corner: the largest the
    // area has been while lines were drawn; lines beyond were cut off.
    QSize drawingSize() const { return drawing_.deviceIndependentSize().toSize(); }

    void addLineShape(LineShape* line);

    // The panel being dragged, if any.
    Panel* draggedPanel() const { return dragged_; }

    // The text of the small label shown beside the outline while a panel is
    // dragged: what a drop where the pointer is would do. It is asked with
    // the panel under the pointer and the point in that panel's inner area in
    // twips, or with none and the point in this area's twips over the
    // background. An empty text, or none set, shows no label.
    using DragLabelText = std::function<QString(Panel* target, QPointF at)>;
    void setDragLabelText(DragLabelText text);
    // The label's text while it shows, else nothing; for tests.
    std::optional<QString> shownDragLabel() const;

signals:
    // A press on the background (a primary press on a panel starts its drag
    // instead). Button and shift as the program codes them; x, y in twips.
    void mouseDown(int button, int shift, double x, double y);
    void resized();
    // A dragged panel is dropped on the background (or on the picture or a
    // line shape, which count as background); x, y in twips.
    void dragDrop(Panel* source, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Read by the tests alone (tests/support/testprobe.h).
    friend struct TestProbe;
    bool hasPicture() const { return !picture_.isNull(); }
    bool hasDrawing() const { return !drawing_.isNull(); }

    QSize largestShownSize() const;
    QImage readPicture(const QString& fileName, QSize shown) const;
    void readMoreOfPictureIfNeeded();
    // The background colour, the picture and the drawing as one opaque image.
    const QImage& pictureLayer(QRgb background);
    // What lies under the line shapes, within `area`.
    void paintBackground(QPainter& painter, const QRect& area, const QColor& background);
    // The plan's drawing colour, dark whatever the desktop's theme.
    QColor ink() const;
    void growDrawingToFit();
    bool drawingIsOpaque() const;
    // Before drawing in `ink`: opaque or layered as the picture and ink allow.
    void prepareDrawing(const QColor& ink);
    void separateDrawing();
    void flattenDrawing(QRgb background);

    // The drag. Points are in the dragged panel's own pixels: the pressed
    // panel keeps the pointer until the release, and mapping within the
    // window keeps the fractions a global position would round away.
    void makeDragWidgets();
    void startDrag(Panel* source, QPointF areaPixels);
    void dragTo(QPointF sourcePixels);
    void dropAt(QPointF sourcePixels);
    void cancelDrag();
    void endDrag();
    void passOverPanelAt(QPointF areaPixels);
    void showDragLabel(QPointF areaPixels);
    void placeOutline(const QRect& areaRect);
    Panel* panelAt(QPointF areaPixels) const;
    bool onBackground(QPointF areaPixels) const;

    ColourValue background_ = kButtonFaceColour;
    QImage picture_;
    // The file the picture was read from and the area it was read for, when
    // it was read from a file: only what that area can show of it is kept.
    QString pictureFile_;
    QSize pictureReadFor_;
    // What pictureLayer() made last, and whether the picture or the drawing
    // changed since.
    QImage layer_;
    QRgb layerBackground_ = 0;
    bool layerStale_ = true;
    QImage drawing_;
    // The background colour an opaque drawing holds.
    QRgb drawingBackground_ = 0;
    // Ink that was not opaque would blend differently flattened, so a drawing
    // with any stays a layer until it is cleared.
    bool translucentInk_ = false;
    quint64 drawingGeneration_ = 0;
    QList<LineShape*> lines_;

    QPointer<Panel> dragged_;
    // The press point in the dragged panel's own pixels.
    QPointF grab_;
    QPointer<Panel> over_;
    bool dragging_ = false;
    // Made with the area, hidden between drags.
    // The outline's rectangle in this area's pixels.
    QRect outlineRect_;
    QWidget* outline_ = nullptr;
    DragLabel* dragLabel_ = nullptr;
    DragLabelText dragLabelText_;
    QMetaObject::Connection draggedGone_;
};

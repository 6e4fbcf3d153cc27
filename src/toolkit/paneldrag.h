#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class ClientArea;
class Panel;
class QWidget;

// The automatic drag of a panel, from the primary-button press that starts it
// to the release that drops it. It never leaves the window, so it is kept
// here rather than built on QDrag: a dashed outline of the panel follows the
// pointer at the grab offset while the panel stays put; panels under the
// pointer are told the drag passes over them; the release drops on what lies
// under the pointer (a panel, or the client area's background). Escape, the
// window losing activation, or the button found up without a release cancels
// it and nothing is dropped.
class PanelDrag : public QObject {
    Q_OBJECT
public:
    // Drag-over states, as the program codes them.
    static constexpr int kEnter = 0;
    static constexpr int kLeave = 1;
    static constexpr int kOver = 2;

    // `grab` is the press point in the panel's own pixels.
    PanelDrag(Panel& source, ClientArea& area, QPointF grab);
    ~PanelDrag() override;

    // Points are in the source panel's own pixels: the pressed panel keeps
    // the pointer until the release, and mapping within the window keeps the
    // fractions a global position would round away.
    void moveTo(QPointF sourcePixels);
    void dropAt(QPointF sourcePixels);
    void cancel();

signals:
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void overPanelAt(QPointF areaPixels);
    Panel* panelAt(QPointF areaPixels) const;
    bool onBackground(QPointF areaPixels) const;
    void finish();

    Panel& source_;
    ClientArea& area_;
    QPointF grab_;
    QPointer<Panel> over_;
    QWidget* outline_;
    bool active_ = true;
};

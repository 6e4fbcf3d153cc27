#include "toolkit/frame.h"

#include <QMouseEvent>

Frame::Frame(QWidget* parent) : QGroupBox(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void Frame::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

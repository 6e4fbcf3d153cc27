#include "toolkit/frame.h"

#include <QMouseEvent>

Frame::Frame(QWidget* parent) : QGroupBox(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void Frame::setCaption(const QString& caption) {
    caption_ = caption;
    // QGroupBox reads its title as mnemonic text, where "&&" shows one "&".
    setTitle(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void Frame::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

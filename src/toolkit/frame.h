#pragma once

#include <QGroupBox>

#include "toolkit/twipsgeometry.h"

// A captioned frame grouping controls; hiding it hides its contents. Its
// children are placed relative to its outer top-left corner. It never takes
// the focus, and presses on it stay with it rather than reaching the window.
// Its caption is shown as given: an "&" in it is a character, never the mark
// of an access key.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent);

    TwipsGeometry& twips() { return twips_; }
    const TwipsGeometry& twips() const { return twips_; }

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    TwipsGeometry twips_{*this};
    QString caption_;
};

#pragma once

#include <QImage>
#include <QStringList>
#include <vector>

class Form1;

// What the window shows of the layout, read from its controls one by one:
// every field's text, each panel's geometry, shape, colours, visibility and
// drawing, the check boxes, the walls, the view marks, the data panel, the
// picture and the stacking order. Tests compare two of them entry by entry,
// so that a difference names the field or panel it is in.
struct LayoutState {
    QStringList entries;
    std::vector<QImage> panelImages;
    QImage picture;

    static LayoutState of(Form1& form);
};

// Fails the current test at each entry, panel drawing or picture that differs.
void expectSameLayout(const LayoutState& actual, const LayoutState& expected);

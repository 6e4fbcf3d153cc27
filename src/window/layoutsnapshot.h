#pragma once

#include <QImage>
#include <QString>
#include <array>

#include "layout/rules/colourvalue.h"
#include "layout/rules/defaults.h"
#include "toolkit/panel.h"

class Form1;

// One object as the user edits it: its row of fields and its panel.
struct ObjectSnapshot {
    QString name, width, height;
    int visibility = 1;
    double left = 0, top = 0, panelWidth = 0, panelHeight = 0;
    QString marker;
    ColourValue colour = 0, background = 0, fill = 0;
    FillStyle fillStyle = FillStyle::Transparent;
    BorderStyle border = BorderStyle::Sunken;

    bool operator==(const ObjectSnapshot&) const = default;
};

// Everything a change to the layout can alter, read from the controls that
// hold it: what one undo step goes back to. Texts and the picture are
// implicitly shared with the controls and with the neighbouring snapshots,
// so a step that moves one panel costs little more than the numbers.
// Grid, Snap, the grid spacing, the factor field and its options, the
// window's size and the print-mode warning are settings of the run, not of the
// layout, and are left out.
struct LayoutSnapshot {
    // Stacking from back to front: panel indexes, and kFrame for the data panel.
    static constexpr int kFrame = kObjectCount;
    using Stacking = std::array<int, kObjectCount + 1>;

    QString roomName, roomWidth, roomHeight;
    double roomx = 0, roomy = 0;
    std::array<ObjectSnapshot, kObjectCount> objects;
    Stacking stacking{};
    bool datavis = true, capt = false, outline = true, pict = false;
    QString picpath;
    QImage picture;
    ColourValue windowColour = kButtonFaceColour;

    bool operator==(const LayoutSnapshot&) const = default;
};

LayoutSnapshot captureLayout(const Form1& form);

// Puts the layout back as it was captured, through the controls: texts are
// set again, so the fields' handlers resize and redraw their panels, and the
// captions', data panel's and outline's marks go through their menu
// handlers; the picture's mark with `picpath`, the window's colour, each
// panel's appearance, geometry and stacking are set on the controls
// directly. Panels, captions, the outline and the fields agree with one
// another afterwards. Leaves `changed` to the caller.
void restoreLayout(Form1& form, const LayoutSnapshot& snapshot);

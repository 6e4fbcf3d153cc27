#pragma once

#include <QString>

class Form1;

// What hovering over an object shows: its name, corner and size, and the
// clear space to each of the room's walls (negative where it reaches into or
// past a wall), in twips. The text is made when the tooltip is asked for,
// so moves and edits never build it.
QString objectToolTip(const Form1& form, int index);
void showPlacementToolTips(Form1& form);

// The object's title as the screen-reader texts give it: its number, and its
// own name once it has one.
QString objectTitleOf(const Form1& form, int index);

#pragma once

#include <QString>

class Form1;

// The sixteen lines of a version 2.0 layout file for what the window holds
// now, each ending with CR LF; line 2 holds the window's outer size given.
QString layoutLines(const Form1& form, double outerWidth, double outerHeight);

#pragma once

#include <QString>

// Numbers written as texts. (Reading them is layout/rules/numbers.h.)

// A number as the shortest decimal text that reads back (leniently) as exactly
// that number: plain digits with "." between 0.00001 and 1E+15 in size (and
// for 0), otherwise with an exponent, as in 1E+15 or 2.5E-07.
QString decimalText(double value);

// A number in plain fixed notation, every digit written out, "-" for
// negatives, no exponent and no decimal part when it is whole: the form
// layout files hold, which both readings give back exactly. Not finite, or
// zero of either sign: "0".
QString plainDecimalText(double value);

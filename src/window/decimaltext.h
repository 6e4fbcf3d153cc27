#pragma once

#include <QString>

// A number as the shortest decimal text that reads back (leniently) as exactly
// that number: plain digits with "." between 0.00001 and 1E+15 in size (and
// for 0), otherwise with an exponent, as in 1E+15 or 2.5E-07.
QString decimalText(double value);

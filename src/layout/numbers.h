#pragma once

#include <QLocale>
#include <QString>
#include <optional>

// The two ways the program reads a number from a text.

// Lenient: blanks, tabs and line feeds anywhere are ignored; "&H" or "&O"
// (either case) starts a hexadecimal or octal whole number; otherwise an
// optional sign, digits with at most one ".", and an optional exponent
// (E or e, an optional sign, digits) are read up to the first character that
// does not fit. The decimal mark is "." in every locale. A text with no
// leading number reads as 0. A number beyond the range of a double reads as
// the largest finite double of its sign.
double lenientNumber(const QString& text);

// Strict: the whole text, apart from surrounding blanks, must be a finite
// number as `locale` writes it (its decimal mark and digit grouping, an
// optional sign and exponent); otherwise nothing.
std::optional<double> strictNumber(const QString& text, const QLocale& locale = QLocale::system());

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

// The system's number settings (its decimal mark, grouping and digits): the
// same symbols as QLocale::system(), which takes them from the locale that
// LC_ALL, LC_NUMERIC or LANG names. QLocale::system() asks for each symbol
// afresh at each character it reads, so that a long text would take long.
QLocale systemNumbers();

// Strict: the whole text, apart from surrounding blanks, must be a finite
// number as `locale` writes it (its decimal mark and digit grouping, an
// optional sign and exponent); otherwise nothing.
std::optional<double> strictNumber(const QString& text, const QLocale& locale = systemNumbers());

#pragma once

#include <QString>
#include <optional>

// The size text a scaling by `factor` gives a size text: the decimal text of
// the largest whole number not above factor × the text's lenient number, in
// plain digits with a leading "-" when negative and no blanks. Every finite
// result is written out in full, so that both number readings give it back
// exactly. A product beyond the range of a double has no such text, and then
// there is nothing.
std::optional<QString> scaledSizeText(const QString& sizeText, double factor);

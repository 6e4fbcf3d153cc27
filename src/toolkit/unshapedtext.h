#pragma once

#include <QFont>
#include <QStringView>

// True when `font` draws `text` exactly the same with shaping as without it,
// so that laying it out can skip the shaper (QFont::PreferNoShaping), which
// takes two thirds of the time a long text's layout takes. That holds for a
// face with no positioning and no substitution a horizontal line applies,
// and a text of left-to-right characters of the scripts such a face covers,
// with no combining marks or format characters, every one of them in the
// face itself (a fallback face may shape).
bool drawsAlikeUnshaped(const QFont& font, QStringView text);

// `font`, to lay text out without shaping unless the text needs it: a field
// given it before its first text does not change its font for that text.
QFont unshapedWhereAlike(QFont font);

#pragma once

#include <QString>

// The distinct characters of `text`, in order of first appearance, that a
// layout file does not give back as themselves: those CP932 cannot hold
// (written as "?"), those it reads back as another character (¥ comes back
// as "\", 〜 as "～"), and the double quote, which is written as "＂".
// Empty when the whole text reads back as it is.
QString unstorableCharacters(const QString& text);

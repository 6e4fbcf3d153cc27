/*
 * Swaps characters one for one, so "a/b" becomes "a_b" and the length stays the same.
 */
#include "layoutfile/rules/proposedname.h"

QString proposedFileName(const QString& roomName) {
    QString name = roomName;
    for (QChar& c : name) {
        if (c == u'/' || c == u'\\' || c == QChar(0)) c = u'_';
    }
    return name;
}

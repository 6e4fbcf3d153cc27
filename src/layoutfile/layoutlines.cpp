/*
 * Builds a layout file's text from a snapshot, line by line in the order loading reads it back,
 * then converts the whole text to the file's encoding in one go.
 */
#include "layoutfile/layoutlines.h"

#include <QStringList>

#include "layoutfile/rules/cp932.h"
#include "layoutfile/rules/itemwriter.h"
#include "window/layoutsnapshot.h"

namespace {

void addLine(QString& lines, const QStringList& items) {
    lines += items.join(QLatin1Char(','));
    lines += QLatin1String("\r\n");
}

}  // namespace

QString layoutLines(const LayoutSnapshot& layout, double outerWidth, double outerHeight) {
    QString lines;
    // Quoted on purpose: loading compares a text item with 2.0, and anything else is taken for the
    // old format.
    addLine(lines, {textItem(QStringLiteral("2.0"))});
    addLine(lines, {numberItem(outerWidth), numberItem(outerHeight)});
    addLine(lines, {textItem(layout.roomName), numberItem(layout.roomx), numberItem(layout.roomy),
                    textItem(layout.roomWidth), textItem(layout.roomHeight)});
    for (const ObjectSnapshot& object : layout.objects) {
        // Loading takes these eight by position, so a new or moved item here needs the same change
        // there.
        addLine(lines,
                {textItem(object.name), numberItem(object.left), numberItem(object.top),
                 textItem(object.width), textItem(object.height), numberItem(object.visibility),
                 textItem(object.marker), colourItem(object.colour)});
    }
    // The picture path comes last and is written even when the picture is off.
    addLine(lines,
            {booleanItem(layout.datavis), booleanItem(layout.capt), booleanItem(layout.outline),
             booleanItem(layout.pict), textItem(layout.picpath)});
    return lines;
}

std::optional<QByteArray> layoutFileBytesOf(const LayoutSnapshot& layout, double outerWidth,
                                            double outerHeight) {
    return toCp932(layoutLines(layout, outerWidth, outerHeight));
}

#include "layoutfile/layoutlines.h"

#include <QStringList>

#include "layoutfile/rules/itemwriter.h"
#include "window/form1.h"

namespace {

void addLine(QString& lines, const QStringList& items) {
    lines += items.join(QLatin1Char(','));
    lines += QLatin1String("\r\n");
}

}  // namespace

QString layoutLines(const Form1& form, double outerWidth, double outerHeight) {
    QString lines;
    addLine(lines, {textItem(QStringLiteral("2.0"))});
    addLine(lines, {numberItem(outerWidth), numberItem(outerHeight)});
    addLine(lines, {textItem(form.Text7->text()), numberItem(form.roomx), numberItem(form.roomy),
                    textItem(form.Text4->text()), textItem(form.Text5->text())});
    for (int i = 0; i < Form1::kObjectCount; ++i) {
        const Panel& panel = *form.Picture1[i];
        addLine(lines, {textItem(form.Text1[i]->text()), numberItem(panel.twips().left()),
                        numberItem(panel.twips().top()), textItem(form.Text2[i]->text()),
                        textItem(form.Text3[i]->text()), numberItem(form.Check1[i]->value()),
                        textItem(panel.tag()), colourItem(form.Text1[i]->backgroundColour())});
    }
    addLine(lines, {booleanItem(form.m_datavis->checkMark()), booleanItem(form.m_capt->checkMark()),
                    booleanItem(form.m_outline->checkMark()), booleanItem(form.m_pict->checkMark()),
                    textItem(form.picpath)});
    return lines;
}

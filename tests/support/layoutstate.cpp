/*
 * Writes the state of the form's controls into a list of labelled texts, with images for what text
 * cannot hold, and compares two such snapshots. LayoutState::of adds the room, the walls and then
 * the objects in a fixed order, so an index means the same thing in both snapshots.
 * expectSameLayout relies on that and pairs entries by index. The label at the start of a text
 * tells which control a failure is about.
 */
#include "layoutstate.h"

#include <gtest/gtest.h>

#include "grabbed.h"
#include "testprobe.h"
#include "window/form1.h"

namespace {

// 17 significant digits tell any two different doubles apart, so even a drift in the last bit
// shows: 0.1 becomes 0.10000000000000001.
QString number(double v) {
    return QString::number(v, 'g', 17);
}

QString describeColour(ColourValue value) {
    return QString::number(value, 16);
}

// Objects count from 0 in the arrays and from 1 in the labels. The visibility of the three fields
// is run together, so 101 means name and height shown, width hidden. It is asked relative to
// Frame1, so hiding the whole data panel does not change it.
void addObject(QStringList& out, Form1& form, int i) {
    const Panel& p = *form.Picture1[i];
    const QString o = QStringLiteral("object %1 ").arg(i + 1);
    out << o + QStringLiteral("name ") + form.Text1[i]->text()
        << o + QStringLiteral("width text ") + form.Text2[i]->text()
        << o + QStringLiteral("height text ") + form.Text3[i]->text()
        << o + QStringLiteral("check ") + QString::number(form.Check1[i]->value())
        << o + QStringLiteral("fields shown ") +
               QString::number(form.Text1[i]->isVisibleTo(form.Frame1)) +
               QString::number(form.Text2[i]->isVisibleTo(form.Frame1)) +
               QString::number(form.Text3[i]->isVisibleTo(form.Frame1))
        << o + QStringLiteral("colour ") + describeColour(form.Text1[i]->backgroundColour())
        << o + QStringLiteral("panel at ") + number(p.twips().left()) + QLatin1Char(',') +
               number(p.twips().top())
        << o + QStringLiteral("panel size ") + number(p.twips().width()) + QLatin1Char('x') +
               number(p.twips().height())
        << o + QStringLiteral("panel shown ") + QString::number(p.isVisibleTo(&form.clientArea()))
        << o + QStringLiteral("marker ") + p.tag()
        << o + QStringLiteral("panel colours ") + describeColour(p.backgroundColour()) +
               QLatin1Char('/') + describeColour(p.fillColour())
        << o + QStringLiteral("fill solid ") + QString::number(p.fillStyle() == FillStyle::Solid)
        << o + QStringLiteral("border ") + QString::number(p.borderStyle() == BorderStyle::Sunken)
        << o + QStringLiteral("drawn items ") + QString::number(TestProbe::drawingItemCount(p));
}

void addWalls(QStringList& out, Form1& form) {
    int n = 1;
    for (const LineShape* line : {form.Line1, form.Line2, form.Line3, form.Line4}) {
        out << QStringLiteral("Line%1 ").arg(n++) + number(line->x1()) + QLatin1Char(',') +
                   number(line->y1()) + QStringLiteral(" to ") + number(line->x2()) +
                   QLatin1Char(',') + number(line->y2()) + QStringLiteral(" shown ") +
                   QString::number(line->isVisible());
    }
}

// Qt keeps sibling widgets in children() from back to front and moves one when it is raised or
// lowered, so the list order is the stacking order. "1 F 2 " means that Frame1 lies in front of
// object 1 and behind object 2; other children are left out.
QString stacking(Form1& form) {
    QString order;
    for (QObject* child : form.clientArea().children()) {
        if (child == form.Frame1) order += QStringLiteral("F ");
        for (int i = 0; i < kObjectCount; ++i)
            if (child == form.Picture1[i]) order += QString::number(i + 1) + QLatin1Char(' ');
    }
    return order;
}

}  // namespace

LayoutState LayoutState::of(Form1& form) {
    LayoutState s;
    QStringList& out = s.entries;
    out << QStringLiteral("room name ") + form.Text7->text()
        << QStringLiteral("room width text ") + form.Text4->text()
        << QStringLiteral("room height text ") + form.Text5->text()
        << QStringLiteral("room corner ") + number(form.roomx) + QLatin1Char(',') +
               number(form.roomy)
        << QStringLiteral("data panel caption ") + form.Frame1->caption()
        << QStringLiteral("data panel shown ") + QString::number(form.Frame1->isVisibleTo(&form))
        << QStringLiteral("marks datavis capt outline pict ") +
               QString::number(form.m_datavis->checkMark()) +
               QString::number(form.m_capt->checkMark()) +
               QString::number(form.m_outline->checkMark()) +
               QString::number(form.m_pict->checkMark())
        << QStringLiteral("picpath ") + form.picpath
        << QStringLiteral("window colour ") + describeColour(form.clientArea().backgroundColour())
        << QStringLiteral("stacking ") + stacking(form);
    addWalls(out, form);
    for (int i = 0; i < kObjectCount; ++i) {
        addObject(out, form, i);
        // A grab paints the panel anew, so a hidden or covered one is compared too.
        s.panelImages.push_back(grabbed(form.Picture1[i]));
    }
    s.picture = form.clientArea().picture();
    return s;
}

void expectSameLayout(const LayoutState& actual, const LayoutState& expected) {
    // A different count ends the comparison here, because the loop below indexes both lists by the
    // actual one's size.
    ASSERT_EQ(actual.entries.size(), expected.entries.size());
    for (qsizetype i = 0; i < actual.entries.size(); ++i)
        EXPECT_EQ(actual.entries[i].toStdString(), expected.entries[i].toStdString());
    // LayoutState::of stores kObjectCount images each time, so two snapshots made by it have
    // equally many.
    for (std::size_t i = 0; i < actual.panelImages.size(); ++i)
        EXPECT_TRUE(actual.panelImages[i] == expected.panelImages[i])
            << "object " << i + 1 << "'s panel is drawn differently";
    EXPECT_TRUE(actual.picture == expected.picture) << "the background picture differs";
}

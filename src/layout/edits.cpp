#include "layout/rules/messages.h"
#include "layout/rules/numbers.h"
#include "layout/rules/scaling.h"
#include "toolkit/prompter.h"
#include "toolkit/shiftstate.h"
#include "window/form1.h"

void Form1::Text7_Change() {
    Frame1->setCaption(QStringLiteral("[") + Text7->text() + QStringLiteral("'s Data]"));
    changed = true;
}

// A size text sizes its panel when it reads strictly as a number the panel
// can take, fractions included; while it is empty, half typed or negative
// the panel keeps its last size, and the text stays as typed.
void Form1::Text2_Change(int Index) {
    if (const auto width = strictNumber(Text2[Index]->text()))
        Picture1[Index]->twips().setWidth(*width);
    ObjRefresh(Index);
    changed = true;
}

void Form1::Text3_Change(int Index) {
    if (const auto height = strictNumber(Text3[Index]->text()))
        Picture1[Index]->twips().setHeight(*height);
    ObjRefresh(Index);
    changed = true;
}

// Unchecking hides the object and its row of fields; checked and greyed both
// show them. The check box itself stays, so the object can be shown again.
void Form1::Check1_Click(int Index) {
    LayoutStep step(*this);
    const bool shown = Check1[Index]->value() != 0;
    Picture1[Index]->setVisible(shown);
    Text1[Index]->setVisible(shown);
    Text2[Index]->setVisible(shown);
    Text3[Index]->setVisible(shown);
    changed = true;
}

// A secondary press rotates the object; with Shift it switches the object
// between box and ellipse. Any press that gets here redraws the panel.
void Form1::Picture1_MouseDown(int Index, int Button, int Shift, [[maybe_unused]] double X,
                               [[maybe_unused]] double Y) {
    LayoutStep step(*this);
    Panel* panel = Picture1[Index];
    if (Button == kSecondaryButton && Shift == 0) {
        // Each assignment resizes the panel through its change handler.
        const QString width = Text2[Index]->text();
        Text2[Index]->setText(Text3[Index]->text());
        Text3[Index]->setText(width);
    }
    if (Button == kSecondaryButton && Shift == kShiftMask) {
        // A box shows the object's colour as its background; an ellipse
        // carries it in its fill, on the window's own background colour.
        if (panel->tag() != u"B") {
            panel->setTag(QStringLiteral("B"));
            panel->setBorderStyle(BorderStyle::Sunken);
            panel->setBackgroundColour(panel->fillColour());
        } else {
            panel->setTag(QStringLiteral("C"));
            panel->setBorderStyle(BorderStyle::None);
            panel->setFillColour(panel->backgroundColour());
            panel->setFillStyle(FillStyle::Solid);
            panel->setBackgroundColour(clientArea().backgroundColour());
        }
    }
    ObjRefresh(Index);
    changed = true;
}

// Ctrl+Alt+V in a name field offers, one by one, the sizes of the other
// objects of exactly the same name; the first one accepted is copied. The
// copy marks the layout modified only through the size texts it changes.
void Form1::Text1_KeyDown(int Index, int KeyCode, int Shift) {
    constexpr int kKeyV = 86;
    if (KeyCode != kKeyV || Shift != (kCtrlMask | kAltMask)) return;
    LayoutStep step(*this);
    for (int i = 0; i < kObjectCount; ++i) {
        if (i == Index || Text1[i]->text() != Text1[Index]->text()) continue;
        const QString question = sizeCopyQuestion(i, Text2[i]->text(), Text3[i]->text(), Index,
                                                  Text2[Index]->text(), Text3[Index]->text());
        if (prompter().messageBox(question, MessageButtons::YesNo) == kAnswerYes) {
            Text2[Index]->setText(Text2[i]->text());
            Text3[Index]->setText(Text3[i]->text());
            return;
        }
    }
}

namespace {

// Scales a size field in place; a size whose product would leave the range of
// a double keeps its text.
void scaleField(TextField* field, double factor) {
    if (const auto text = scaledSizeText(field->text(), factor)) field->setText(*text);
}

}  // namespace

// Run: multiplies ("*") or divides ("/") by the factor the sizes of the room
// and of every checked object; greyed and unchecked objects keep theirs, and
// nothing moves.
void Form1::Command1_Click() {
    LayoutStep step(*this);
    const auto valid = strictNumber(Text6->text());
    if (!valid || *valid <= 0) Text6->setText(QStringLiteral("1"));

    const double factor = lenientNumber(Text6->text());
    // A factor the system's settings read as positive can still read as 0
    // leniently (0,001 where "," groups digits); there is nothing to divide
    // by then, and the layout stays as it is.
    if (!Option1->isChecked() && factor == 0) return;
    const double f = Option1->isChecked() ? factor : 1 / factor;

    for (int i = 0; i < kObjectCount; ++i) {
        if (Check1[i]->value() != 1) continue;
        scaleField(Text2[i], f);
        scaleField(Text3[i], f);
    }
    scaleField(Text4, f);
    scaleField(Text5, f);
    changed = true;
}

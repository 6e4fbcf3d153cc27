#include <QWidget>

#include "toolkit/unshapedtext.h"
#include "window/fonts.h"
#include "window/form1.h"

namespace {

constexpr double kFieldHeight = 270;
constexpr double kButtonHeight = 255;

TextField* makeField(QWidget* parent, double x, double y, double width, const QString& name) {
    TextField* field = new TextField(parent);
    field->setObjectName(name);
    // A field shapes its text only where that changes how it draws; starting
    // unshaped, the names and numbers it mostly holds change no font.
    static const QFont font = unshapedWhereAlike(japaneseFont());
    field->setFont(font);
    field->twips().setGeometry(x, y, width, kFieldHeight);
    return field;
}

}  // namespace

// The data panel: the room row, a row for each object (each row overlapping
// the one above by 30 twips, the lower in front), and the scaling tool.
void Form1::buildDataPanel() {
    Frame1 = new Frame(&clientArea());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(windowFont());
    Frame1->twips().setGeometry(0, 0, 2535, 3975);
    // A frame is opaque: the grid, the walls, the picture and the panels
    // behind it do not show through its margins, caption or labels.
    Frame1->setAutoFillBackground(true);

    Text7 = makeField(Frame1, 120, 240, 975, QStringLiteral("Text7"));
    Text4 = makeField(Frame1, 1080, 240, 495, QStringLiteral("Text4"));
    Text5 = makeField(Frame1, 1560, 240, 495, QStringLiteral("Text5"));

    for (int i = 0; i < kObjectCount; ++i) {
        const double y = 600 + 240 * i;
        Text1[i] = makeField(Frame1, 120, y, 975, QStringLiteral("Text1_%1").arg(i));
        Text2[i] = makeField(Frame1, 1080, y, 495, QStringLiteral("Text2_%1").arg(i));
        Text3[i] = makeField(Frame1, 1560, y, 495, QStringLiteral("Text3_%1").arg(i));
        CheckBox* check = new CheckBox(Frame1);
        check->setObjectName(QStringLiteral("Check1_%1").arg(i));
        check->setFocusPolicy(Qt::ClickFocus);
        check->twips().setGeometry(2160, y, 255, (i == 0 || i == 4 || i == 8) ? 225 : 255);
        check->setValue(1);
        Check1[i] = check;
    }

    Option1 = new OptionButton(QStringLiteral("*"), Frame1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setFont(japaneseFont());
    Option1->twips().setGeometry(120, 3600, 375, kButtonHeight);
    Option2 = new OptionButton(QStringLiteral("/"), Frame1);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setFont(japaneseFont());
    Option2->twips().setGeometry(600, 3600, 375, kButtonHeight);
    Option1->setChecked(true);

    Text6 = new TextField(Frame1);
    Text6->setObjectName(QStringLiteral("Text6"));
    Text6->twips().setGeometry(1080, 3600, 615, kFieldHeight);
    Text6->setText(QStringLiteral("2"));

    Command1 = new CommandButton(QStringLiteral("Run"), Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->twips().setGeometry(1800, 3600, 615, kButtonHeight);
}

// Tab visits the names, then each object's width and height, then the room
// row, the option buttons as one stop, the factor and the Run button, and
// from there back to the first name.
void Form1::orderTabStops() {
    std::vector<QWidget*> order;
    for (TextField* name : Text1) order.push_back(name);
    for (int i = 0; i < kObjectCount; ++i) {
        order.push_back(Text2[i]);
        order.push_back(Text3[i]);
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{Text7, Text4, Text5, Option1, Option2, Text6, Command1})
        order.push_back(w);
    for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

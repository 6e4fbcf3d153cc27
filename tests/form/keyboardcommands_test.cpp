// The layout arranged from the keyboard, with real key events in the data
// panel's fields: Alt with an arrow moves the object whose field has the
// focus (Shift: ten steps; with Snap to the next grid position), Alt+R
// rotates it, Alt+E switches box and ellipse, Alt+V hides and shows it, and
// in the room's fields Alt with an arrow moves the room's corner. A keyboard
// move and a mouse drop to the same corner save the same file.
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>

#include "formfixture.h"
#include "toolkit/shiftstate.h"

namespace {

enum class Field { Name, Width, Height, Visibility, RoomName, RoomWidth, RoomDepth };
// How object 3 (index 2; a box at left 6210, top 0) is set up first.
enum class Start { AsBuilt, AtRoomCorner, Hidden, Greyed, Ellipse };

constexpr int kObject = 2;

struct KeyCase {
    const char* name;
    Field field;
    Start start;
    bool snap;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    // Afterwards: the object's corner, width and height texts, shape marker
    // and visibility, or the room's corner; whether the layout changed.
    double left, top;
    const char* width;
    const char* height;
    const char* tag;
    bool shown;
    bool changed;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr auto kAlt = Qt::AltModifier;
constexpr auto kAltShift = Qt::AltModifier | Qt::ShiftModifier;

// clang-format off
const KeyCase kKeyCases[] = {
    // Moves by a pixel, ten with Shift, from any of the object's fields.
    {"AltRight", Field::Name, Start::AsBuilt, false, Qt::Key_Right, kAlt, 6225, 0, "615", "375", "B", true, true},
    {"AltLeft", Field::Width, Start::AsBuilt, false, Qt::Key_Left, kAlt, 6195, 0, "615", "375", "B", true, true},
    {"AltDown", Field::Height, Start::AsBuilt, false, Qt::Key_Down, kAlt, 6210, 15, "615", "375", "B", true, true},
    {"AltUp", Field::Name, Start::AsBuilt, false, Qt::Key_Up, kAlt, 6210, -15, "615", "375", "B", true, true},
    {"AltShiftRight", Field::Name, Start::AsBuilt, false, Qt::Key_Right, kAltShift, 6360, 0, "615", "375", "B", true, true},
    {"AltShiftDown", Field::Width, Start::AsBuilt, false, Qt::Key_Down, kAltShift, 6210, 150, "615", "375", "B", true, true},
    // With Snap, to the nearest grid position (g = 120) in that direction.
    {"SnapAltRight", Field::Name, Start::AsBuilt, true, Qt::Key_Right, kAlt, 6240, 0, "615", "375", "B", true, true},
    {"SnapAltLeft", Field::Name, Start::AsBuilt, true, Qt::Key_Left, kAlt, 6120, 0, "615", "375", "B", true, true},
    {"SnapAltDown", Field::Height, Start::AsBuilt, true, Qt::Key_Down, kAlt, 6120, 120, "615", "375", "B", true, true},
    {"SnapAltShiftRight", Field::Name, Start::AsBuilt, true, Qt::Key_Right, kAltShift, 7320, 0, "615", "375", "B", true, true},
    // At the room's corner nothing holds the object inside the room.
    {"RoomCornerAltLeft", Field::Name, Start::AtRoomCorner, false, Qt::Key_Left, kAlt, 0, 15, "615", "375", "B", true, true},
    {"RoomCornerAltShiftUp", Field::Name, Start::AtRoomCorner, false, Qt::Key_Up, kAltShift, 15, -135, "615", "375", "B", true, true},
    {"RoomCornerSnapAltLeft", Field::Name, Start::AtRoomCorner, true, Qt::Key_Left, kAlt, 0, 0, "615", "375", "B", true, true},
    // Rotation swaps the size texts; Shift makes it no command.
    {"AltR", Field::Name, Start::AsBuilt, false, Qt::Key_R, kAlt, 6210, 0, "375", "615", "B", true, true},
    {"AltRInWidth", Field::Width, Start::AsBuilt, true, Qt::Key_R, kAlt, 6210, 0, "375", "615", "B", true, true},
    {"AltShiftR", Field::Name, Start::AsBuilt, false, Qt::Key_R, kAltShift, 6210, 0, "615", "375", "B", true, false},
    // Box and ellipse.
    {"AltE", Field::Name, Start::AsBuilt, false, Qt::Key_E, kAlt, 6210, 0, "615", "375", "C", true, true},
    {"AltEOnEllipse", Field::Height, Start::Ellipse, false, Qt::Key_E, kAlt, 6210, 0, "615", "375", "B", true, true},
    {"AltShiftE", Field::Name, Start::AsBuilt, false, Qt::Key_E, kAltShift, 6210, 0, "615", "375", "B", true, false},
    // An ellipse moves and rotates as a box does.
    {"EllipseAltRight", Field::Name, Start::Ellipse, false, Qt::Key_Right, kAlt, 6225, 0, "615", "375", "C", true, true},
    {"EllipseSnapAltUp", Field::Name, Start::Ellipse, true, Qt::Key_Up, kAlt, 6120, -120, "615", "375", "C", true, true},
    {"EllipseAltR", Field::Width, Start::Ellipse, false, Qt::Key_R, kAlt, 6210, 0, "375", "615", "C", true, true},
    // Hiding and showing; while hidden the focus waits on the check box.
    {"AltV", Field::Name, Start::AsBuilt, false, Qt::Key_V, kAlt, 6210, 0, "615", "375", "B", false, true},
    {"GreyedAltV", Field::Width, Start::Greyed, false, Qt::Key_V, kAlt, 6210, 0, "615", "375", "B", true, true},
    {"AltShiftV", Field::Name, Start::AsBuilt, false, Qt::Key_V, kAltShift, 6210, 0, "615", "375", "B", true, false},
    {"HiddenAltV", Field::Visibility, Start::Hidden, false, Qt::Key_V, kAlt, 6210, 0, "615", "375", "B", true, true},
    {"HiddenAltRight", Field::Visibility, Start::Hidden, false, Qt::Key_Right, kAlt, 6225, 0, "615", "375", "B", false, true},
    {"HiddenSnapAltShiftDown", Field::Visibility, Start::Hidden, true, Qt::Key_Down, kAltShift, 6120, 1200, "615", "375", "B", false, true},
    {"HiddenAltR", Field::Visibility, Start::Hidden, false, Qt::Key_R, kAlt, 6210, 0, "375", "615", "B", false, true},
    // The room's corner (15, 15), from any of the room's fields.
    {"RoomAltRight", Field::RoomName, Start::AsBuilt, false, Qt::Key_Right, kAlt, 30, 15, "615", "375", "B", true, true},
    {"RoomAltShiftDown", Field::RoomWidth, Start::AsBuilt, false, Qt::Key_Down, kAltShift, 15, 165, "615", "375", "B", true, true},
    {"RoomAltUp", Field::RoomDepth, Start::AsBuilt, false, Qt::Key_Up, kAlt, 15, 0, "615", "375", "B", true, true},
    {"RoomSnapAltRight", Field::RoomWidth, Start::AsBuilt, true, Qt::Key_Right, kAlt, 120, 0, "615", "375", "B", true, true},
    {"RoomSnapAltShiftDown", Field::RoomDepth, Start::AsBuilt, true, Qt::Key_Down, kAltShift, 0, 1200, "615", "375", "B", true, true},
    {"RoomSnapAltLeft", Field::RoomName, Start::AsBuilt, true, Qt::Key_Left, kAlt, 0, 0, "615", "375", "B", true, true},
    // No command for the room in R, E, V: they type nothing, as before.
    {"RoomAltR", Field::RoomWidth, Start::AsBuilt, false, Qt::Key_R, kAlt, 15, 15, "615", "375", "B", true, false},
};
// clang-format on

bool isRoomField(Field f) {
    return f == Field::RoomName || f == Field::RoomWidth || f == Field::RoomDepth;
}

class KeyboardCommands : public FormTest, public ::testing::WithParamInterface<KeyCase> {
protected:
    QWidget* control(Field f) const {
        switch (f) {
            case Field::Name:
                return form->Text1[kObject];
            case Field::Width:
                return form->Text2[kObject];
            case Field::Height:
                return form->Text3[kObject];
            case Field::Visibility:
                return form->Check1[kObject];
            case Field::RoomName:
                return form->Text7;
            case Field::RoomWidth:
                return form->Text4;
            case Field::RoomDepth:
                return form->Text5;
        }
        return nullptr;
    }

    void prepare(const KeyCase& c) {
        form->Text7->setText(QStringLiteral("Keys"));
        if (c.snap) form->m_snap_Click();
        if (c.start == Start::AtRoomCorner) form->Picture1[kObject]->twips().move(15, 15);
        if (c.start == Start::Ellipse)
            form->Picture1_MouseDown(kObject, kSecondaryButton, kShiftMask, 0, 0);
        if (c.start == Start::Hidden) form->Check1[kObject]->setValue(0);
        if (c.start == Start::Greyed) form->Check1[kObject]->setValue(2);
        control(c.field)->setFocus(Qt::OtherFocusReason);
        processEvents();
        form->changed = false;
    }

    QByteArray savedFile() {
        form->M_save_Click();
        QFile file(folder() + QStringLiteral("Keys.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    void sendMouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button,
                   Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = {}) {
        QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, mods);
        QApplication::sendEvent(w, &event);
    }

    // A real drag of the object, grabbed at (90, 150) inside it, from far off
    // to a drop on the background that puts its corner at (left, top).
    void dropObjectAt(double left, double top) {
        Panel* panel = form->Picture1[kObject];
        panel->twips().move(1500, 3000);
        processEvents();
        const double border = panel->borderStyle() == BorderStyle::Sunken ? 30 : 0;
        const QPointF grab = QPointF(90 + border, 150 + border) / 15;
        sendMouse(panel, QEvent::MouseMove, grab, Qt::NoButton, Qt::NoButton);
        sendMouse(panel, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        const QPointF end = QPointF(left + 90 + 30, top + 150 + 30) / 15 - panel->pos();
        sendMouse(panel, QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
        sendMouse(panel, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
        processEvents();
    }

    // A real Shift press on the background at the room's corner.
    void pressRoomCornerAt(double left, double top) {
        form->roomx = form->roomy = 15;
        form->Text4_Change();
        const QPointF at = QPointF(left, top) / 15;
        QWidget* area = &form->clientArea();
        sendMouse(area, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton,
                  Qt::ShiftModifier);
        sendMouse(area, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton,
                  Qt::ShiftModifier);
    }
};

TEST_P(KeyboardCommands, ActOnTheFocusedObjectOrRoomAndKeepTheFocus) {
    const KeyCase& c = GetParam();
    prepare(c);
    QWidget* focused = control(c.field);
    ASSERT_EQ(QApplication::focusWidget(), focused);
    const QString typed = form->Text1[kObject]->text();
    const QString roomName = form->Text7->text();

    QTest::keyClick(focused, c.key, c.mods);
    processEvents();

    const Panel* panel = form->Picture1[kObject];
    if (isRoomField(c.field)) {
        EXPECT_EQ(form->roomx, c.left);
        EXPECT_EQ(form->roomy, c.top);
        EXPECT_EQ(form->Line3->x1(), c.left) << "the outline follows the corner";
        EXPECT_EQ(form->Line4->y1(), c.top);
    } else {
        EXPECT_EQ(panel->twips().left(), c.left);
        EXPECT_EQ(panel->twips().top(), c.top);
    }
    EXPECT_EQ(form->Text2[kObject]->text(), QLatin1String(c.width));
    EXPECT_EQ(form->Text3[kObject]->text(), QLatin1String(c.height));
    EXPECT_EQ(panel->tag(), QLatin1String(c.tag));
    EXPECT_EQ(form->Check1[kObject]->value() != 0, c.shown);
    if (c.start == Start::Greyed && c.key == Qt::Key_V) {
        EXPECT_EQ(form->Check1[kObject]->value(), 1);
    }
    EXPECT_EQ(panel->isVisible(), c.shown);
    EXPECT_EQ(form->Text1[kObject]->isVisible(), c.shown);
    EXPECT_EQ(form->changed, c.changed);
    // The keys type nothing.
    EXPECT_EQ(form->Text1[kObject]->text(), typed);
    EXPECT_EQ(form->Text7->text(), roomName);
    // The focus stays: in the field, or on the check box while the fields
    // are hidden, and back in the name field once they show again.
    QWidget* expectedFocus = focused;
    if (!c.shown && !isRoomField(c.field)) expectedFocus = form->Check1[kObject];
    if (c.shown && c.field == Field::Visibility) expectedFocus = form->Text1[kObject];
    EXPECT_EQ(QApplication::focusWidget(), expectedFocus)
        << QApplication::focusWidget()->objectName().toStdString();
    // A move saves what a mouse drop (or Shift press) to that corner saves.
    const bool moved = c.key == Qt::Key_Left || c.key == Qt::Key_Right || c.key == Qt::Key_Up ||
                       c.key == Qt::Key_Down;
    if (moved && c.shown) {
        const QByteArray byKeyboard = savedFile();
        if (isRoomField(c.field)) {
            pressRoomCornerAt(c.left, c.top);
            ASSERT_EQ(form->roomx, c.left);
            ASSERT_EQ(form->roomy, c.top);
        } else {
            dropObjectAt(c.left, c.top);
            ASSERT_EQ(panel->twips().left(), c.left);
            ASSERT_EQ(panel->twips().top(), c.top);
        }
        EXPECT_EQ(savedFile(), byKeyboard);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardCommands, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

using KeyboardCommandsAlone = FormTest;

TEST_F(KeyboardCommandsAlone, AMoveBringsTheObjectToTheFrontOfTheDataPanel) {
    // Object 0 lies behind the data panel when the window is built.
    form->Text1[0]->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(form->Text1[0], Qt::Key_Left, Qt::AltModifier);
    QWidget* last = nullptr;
    for (QObject* child : form->clientArea().children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w->isVisible()) last = w;
    EXPECT_EQ(last, form->Picture1[0]);
}

TEST_F(KeyboardCommandsAlone, OtherKeysStillReachTheFields) {
    form->Text1[4]->setFocus(Qt::OtherFocusReason);
    processEvents();
    // Arrows without Alt move the caret; Ctrl+Alt+arrows are no command.
    QTest::keyClick(form->Text1[4], Qt::Key_End);
    QTest::keyClick(form->Text1[4], Qt::Key_Left);
    QTest::keyClick(form->Text1[4], Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClicks(form->Text1[4], QStringLiteral("X"));
    EXPECT_EQ(form->Text1[4]->text(), QStringLiteral("ObjecXt"));
    EXPECT_EQ(form->Picture1[4]->twips().left(), 8055 - 5 * 615);
    // A Tab still moves to the next stop.
    QTest::keyClick(form->Text1[4], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Text1[5]);
}

TEST_F(KeyboardCommandsAlone, TheFactorFieldAndRunHaveNoCommands) {
    form->Text6->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(form->Text6, Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(form->Text6, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(form->roomx, 15);
    EXPECT_FALSE(form->changed);
    EXPECT_EQ(form->Text6->text(), QStringLiteral("2"));
}

}  // namespace

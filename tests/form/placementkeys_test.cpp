// The keys that place an object exactly, typed in its fields: against each
// wall, centred, turned about its centre, copied into the first hidden
// object. Each lands where the mouse would put it (the saved files are the
// same), is one undo step that redo makes again, and leaves the focus where
// the next key acts on the object placed.
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>

#include "formfixture.h"
#include "testprobe.h"
#include "toolkit/shiftstate.h"

namespace {

// Object 3 (index 2), 615 by 375, in a room 3000 by 2010 at (15, 15); the
// room's clear space runs from 30 to 3015 across and 30 to 2025 down.
constexpr int kObject = 2;
// Objects 8 and 10 are hidden: a copy goes into object 8.
constexpr int kCopy = 7;
constexpr int kAlsoHidden = 9;

enum class Start { Inside, FlushLeft, AtRightWall, Ellipse };

struct PlaceCase {
    const char* name;
    Start start;
    bool snap;
    Qt::Key key;
    // The object that ends up placed (kObject, or kCopy for a copy), where,
    // and its size texts.
    int placed;
    double left, top;
    const char* width;
    const char* height;
    // False when the object already was where the key puts it, in front.
    bool moved;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
const PlaceCase kCases[] = {
    {"LeftWall", Start::Inside, false, Qt::Key_Home, kObject, 30, 300, "615", "375", true},
    {"RightWall", Start::Inside, false, Qt::Key_End, kObject, 2400, 300, "615", "375", true},
    {"TopWall", Start::Inside, false, Qt::Key_PageUp, kObject, 600, 30, "615", "375", true},
    {"BottomWall", Start::Inside, false, Qt::Key_PageDown, kObject, 600, 1650, "615", "375", true},
    {"CentreAcross", Start::Inside, false, Qt::Key_C, kObject, 1215, 300, "615", "375", true},
    {"CentreDown", Start::Inside, false, Qt::Key_M, kObject, 600, 840, "615", "375", true},
    {"TurnInPlace", Start::Inside, false, Qt::Key_T, kObject, 720, 180, "375", "615", true},
    {"TurnEllipseInPlace", Start::Ellipse, false, Qt::Key_T, kObject, 720, 180, "375", "615", true},
    {"CopyToTheRight", Start::Inside, false, Qt::Key_D, kCopy, 1215, 300, "615", "375", true},
    {"CopyEllipse", Start::Ellipse, false, Qt::Key_D, kCopy, 1215, 300, "615", "375", true},
    {"CopyBelowAtTheRightWall", Start::AtRightWall, false, Qt::Key_D, kCopy, 2400, 675, "615", "375", true},
    // At the wall and in front already: nothing moves, and no step is taken,
    // though the layout is marked as a drop where the object lies marks it.
    {"LeftWallAgain", Start::FlushLeft, false, Qt::Key_Home, kObject, 30, 300, "615", "375", false},
    // With Snap (g = 120): the grid corner nearest the wall inside the room,
    // or nearest the centre; the other axis snaps as a drop's does.
    {"SnapLeftWall", Start::Inside, true, Qt::Key_Home, kObject, 120, 240, "615", "375", true},
    {"SnapRightWall", Start::Inside, true, Qt::Key_End, kObject, 2400, 240, "615", "375", true},
    {"SnapTopWall", Start::Inside, true, Qt::Key_PageUp, kObject, 600, 120, "615", "375", true},
    {"SnapBottomWall", Start::Inside, true, Qt::Key_PageDown, kObject, 600, 1560, "615", "375", true},
    {"SnapCentreAcross", Start::Inside, true, Qt::Key_C, kObject, 1200, 240, "615", "375", true},
    {"SnapTurnInPlace", Start::Inside, true, Qt::Key_T, kObject, 720, 240, "375", "615", true},
    {"SnapCopyToTheRight", Start::Inside, true, Qt::Key_D, kCopy, 1320, 240, "615", "375", true},
};
// clang-format on

class PlacementKeys : public FormTest, public ::testing::WithParamInterface<PlaceCase> {
protected:
    void send(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button,
              Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = {}) {
        QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, mods);
        QApplication::sendEvent(w, &event);
    }

    void startAt(double left, double top) { form->Picture1[kObject]->twips().move(left, top); }

    void prepare(const PlaceCase& c) {
        form->Text7->setText(QStringLiteral("Place"));
        form->Text5->setText(QStringLiteral("2010"));
        form->Text1[kObject]->setText(QStringLiteral("Desk"));
        form->Check1[kCopy]->setValue(0);
        form->Check1[kAlsoHidden]->setValue(0);
        if (c.start == Start::Ellipse)
            form->Picture1_MouseDown(kObject, kSecondaryButton, kShiftMask, 0, 0);
        startAt(c.start == Start::FlushLeft ? 30 : c.start == Start::AtRightWall ? 2400 : 600, 300);
        if (c.start == Start::FlushLeft) form->Picture1[kObject]->bringToFront();
        if (c.snap) form->m_snap_Click();
        form->Text2[kObject]->setFocus(Qt::OtherFocusReason);
        processEvents();
        form->history.restart();
        form->changed = false;
    }

    // A real drag from far off, grabbed at (90, 150) inside, dropped on the
    // background with the corner at (left, top).
    void dropAt(int index, double left, double top) {
        Panel* panel = form->Picture1[index];
        panel->twips().move(1500, 3000);
        processEvents();
        const double border = panel->borderStyle() == BorderStyle::Sunken ? 30 : 0;
        const QPointF grab = QPointF(90 + border, 150 + border) / 15;
        send(panel, QEvent::MouseMove, grab, Qt::NoButton, Qt::NoButton);
        send(panel, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        const QPointF end = QPointF(left + 90 + 30, top + 150 + 30) / 15 - panel->pos();
        send(panel, QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
        send(panel, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
        processEvents();
    }

    void pressSecondary(int index, Qt::KeyboardModifiers mods = {}) {
        Panel* panel = form->Picture1[index];
        send(panel, QEvent::MouseButtonPress, QPointF(3, 3), Qt::RightButton, Qt::RightButton,
             mods);
        send(panel, QEvent::MouseButtonRelease, QPointF(3, 3), Qt::RightButton, Qt::NoButton, mods);
    }

    void type(TextField* field, const QString& text) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    // What a mouse user does for the same result.
    void placeByMouse(const PlaceCase& c) {
        if (c.key == Qt::Key_T) pressSecondary(kObject);
        if (c.placed == kCopy) {
            QTest::mouseClick(form->Check1[kCopy], Qt::LeftButton, {}, QPoint(4, 4));
            type(form->Text1[kCopy], form->Text1[kObject]->text());
            type(form->Text2[kCopy], form->Text2[kObject]->text());
            type(form->Text3[kCopy], form->Text3[kObject]->text());
            if (c.start == Start::Ellipse) pressSecondary(kCopy, Qt::ShiftModifier);
        }
        dropAt(c.placed, c.left, c.top);
    }

    QByteArray savedFile() {
        form->M_save_Click();
        QFile file(folder() + QStringLiteral("Place.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    QWidget* keyTarget() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : form.get();
    }
    void undo() {
        QTest::keyClick(keyTarget(), Qt::Key_Z, Qt::ControlModifier);
        processEvents();
    }
    void redo() {
        QTest::keyClick(keyTarget(), Qt::Key_Y, Qt::ControlModifier);
        processEvents();
    }
};

TEST_P(PlacementKeys, PlaceAsTheMouseDoesInOneUndoStep) {
    const PlaceCase& c = GetParam();
    prepare(c);
    const QByteArray before = savedFile();
    const QString name = form->Text1[kObject]->text();

    QTest::keyClick(form->Text2[kObject], c.key, Qt::AltModifier);
    processEvents();

    const Panel* placed = form->Picture1[c.placed];
    EXPECT_EQ(placed->twips().left(), c.left);
    EXPECT_EQ(placed->twips().top(), c.top);
    EXPECT_EQ(form->Text2[c.placed]->text(), QLatin1String(c.width));
    EXPECT_EQ(form->Text3[c.placed]->text(), QLatin1String(c.height));
    EXPECT_EQ(form->Text1[c.placed]->text(), name);
    EXPECT_EQ(placed->tag(), form->Picture1[kObject]->tag());
    EXPECT_TRUE(placed->isVisible());
    EXPECT_TRUE(form->changed);
    EXPECT_EQ(TestProbe::steps(form->history).count(), c.moved ? 1 : 0);
    // The next key acts on the object placed: the copy's name field, or the
    // field the key was typed in.
    QWidget* focus =
        c.placed == kCopy ? static_cast<QWidget*>(form->Text1[kCopy]) : form->Text2[kObject];
    EXPECT_EQ(QApplication::focusWidget(), focus);
    if (c.moved) {
        // Placed objects come to the front, as moved ones do.
        QWidget* last = nullptr;
        for (QObject* child : form->clientArea().children())
            if (auto* w = qobject_cast<QWidget*>(child); w && w->isVisible()) last = w;
        EXPECT_EQ(last, placed);
    }
    if (c.placed == kCopy) {
        EXPECT_EQ(form->Check1[kAlsoHidden]->value(), 0) << "only the first hidden one";
        EXPECT_NE(form->Text1[kCopy]->backgroundColour(), form->Text1[kObject]->backgroundColour())
            << "the copy keeps its own colour";
    }
    const QByteArray byKeyboard = savedFile();

    undo();
    EXPECT_EQ(savedFile(), before);
    redo();
    EXPECT_EQ(savedFile(), byKeyboard);

    undo();
    placeByMouse(c);
    EXPECT_EQ(placed->twips().left(), c.left);
    EXPECT_EQ(placed->twips().top(), c.top);
    EXPECT_EQ(savedFile(), byKeyboard);
}

INSTANTIATE_TEST_SUITE_P(Keys, PlacementKeys, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using PlacementKeysAlone = FormTest;

TEST_F(PlacementKeysAlone, ACopyWithNoHiddenObjectChangesNothing) {
    form->Text1[kObject]->setFocus(Qt::OtherFocusReason);
    processEvents();
    form->changed = false;
    QTest::keyClick(form->Text1[kObject], Qt::Key_D, Qt::AltModifier);
    EXPECT_FALSE(form->changed);
    EXPECT_EQ(QApplication::focusWidget(), form->Text1[kObject]);
}

TEST_F(PlacementKeysAlone, TheHiddenObjectsCheckBoxOnlyMoves) {
    form->Check1[kObject]->setValue(0);
    form->Check1[kObject]->setFocus(Qt::OtherFocusReason);
    processEvents();
    const double left = form->Picture1[kObject]->twips().left();
    QTest::keyClick(form->Check1[kObject], Qt::Key_Home, Qt::AltModifier);
    EXPECT_EQ(form->Picture1[kObject]->twips().left(), left);
    QTest::keyClick(form->Check1[kObject], Qt::Key_J, Qt::AltModifier);
    EXPECT_EQ(form->Picture1[kObject]->twips().left(), left - 150);
}

}  // namespace

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <functional>

#include "formfixture.h"
#include "layoutstate.h"

namespace {

// The history through the real widgets: drops and presses are mouse events
// on the panels and the client area, commands are menu items triggered, and
// undo and redo are the keys pressed where the focus is.
class Undo : public FormTest {
public:
    static QPointF pixels(double xTwips, double yTwips) { return QPointF(xTwips, yTwips) / 15; }

    static void send(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button,
                     Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = {}) {
        QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, mods);
        QApplication::sendEvent(w, &event);
    }

    // Grabs the panel at inner (30, 30) and drops it with the pointer at the
    // client area's (x, y).
    void drag(int index, double x, double y) {
        Panel* panel = form->Picture1[index];
        const QPointF start = pixels(60, 60);
        send(panel, QEvent::MouseMove, start, Qt::NoButton, Qt::NoButton);
        send(panel, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        const QPointF end = pixels(x, y) - panel->pos();
        send(panel, QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
        send(panel, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
        processEvents();
    }

    void rightPress(int index, Qt::KeyboardModifiers mods) {
        QTest::mouseClick(form->Picture1[index], Qt::RightButton, mods, QPoint(5, 5));
    }

    void pressBackground(double x, double y, Qt::KeyboardModifiers mods) {
        QWidget* area = &form->clientArea();
        send(area, QEvent::MouseButtonPress, pixels(x, y), Qt::LeftButton, Qt::LeftButton, mods);
        send(area, QEvent::MouseButtonRelease, pixels(x, y), Qt::LeftButton, Qt::NoButton, mods);
    }

    // Clicks into the field, which selects its text, and types over it.
    void typeInto(TextField* field, const QString& text) {
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        processEvents();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    // The keys go where the focus is, as the user's do.
    static QWidget* focused() {
        QWidget* w = QApplication::focusWidget();
        return w ? w : QApplication::activeWindow();
    }
    void undo() {
        QTest::keyClick(focused(), Qt::Key_Z, Qt::ControlModifier);
        processEvents();
    }
    void redo() {
        QTest::keyClick(focused(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        processEvents();
    }
    void redoWithY() {
        QTest::keyClick(focused(), Qt::Key_Y, Qt::ControlModifier);
        processEvents();
    }

    void save() {
        form->M_save->trigger();
        processEvents();
        ASSERT_FALSE(form->changed);
    }

    LayoutState state() {
        processEvents();
        return LayoutState::of(*form);
    }

    int steps() const { return form->history.steps().count(); }

    static QString pictureFile() { return QStringLiteral(KOVELTA_TEST_DATA "/picture.gif"); }
};

// One kind of step: what comes before it (and is saved), and the step itself.
struct StepCase {
    const char* name;
    std::function<void(Undo&, Form1&, ScriptedPrompter&)> prepare;
    std::function<void(Undo&, Form1&, ScriptedPrompter&)> step;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

class EveryStep : public Undo, public ::testing::WithParamInterface<StepCase> {};

TEST_P(EveryStep, UndoGivesTheStateBeforeAndRedoTheStateAfter) {
    if (GetParam().prepare) GetParam().prepare(*this, *form, prompter);
    save();
    const LayoutState before = state();
    GetParam().step(*this, *form, prompter);
    const LayoutState after = state();
    ASSERT_NE(after.entries, before.entries) << "the step changed nothing";
    const int count = steps();

    undo();
    {
        SCOPED_TRACE("undone");
        expectSameLayout(state(), before);
    }
    EXPECT_FALSE(form->changed) << "back at the saved layout";

    redo();
    {
        SCOPED_TRACE("redone");
        expectSameLayout(state(), after);
    }
    EXPECT_TRUE(form->changed);
    EXPECT_EQ(steps(), count);
}

void typed(Undo& t, TextField* field, const char* text) {
    t.typeInto(field, QString::fromUtf8(text));
}

const StepCase kSteps[] = {
    {"DropOnTheBackground", nullptr,
     [](Undo& t, Form1&, ScriptedPrompter&) { t.drag(0, 900, 500); }},
    {"DropOnAPanel", nullptr,
     [](Undo& t, Form1& f, ScriptedPrompter&) {
         // Onto object 7's panel: the dropped one comes to the front.
         const Panel* target = f.Picture1[6];
         t.drag(1, target->twips().left() + 100, target->twips().top() + 100);
     }},
    {"DropWithSnap", [](Undo&, Form1& f, ScriptedPrompter&) { f.m_snap->trigger(); },
     [](Undo& t, Form1&, ScriptedPrompter&) { t.drag(3, 1250, 1300); }},
    {"RoomCorner", nullptr,
     [](Undo& t, Form1&, ScriptedPrompter&) { t.pressBackground(600, 450, Qt::ShiftModifier); }},
    {"Rotate", nullptr, [](Undo& t, Form1&, ScriptedPrompter&) { t.rightPress(2, {}); }},
    {"BoxToEllipse", nullptr,
     [](Undo& t, Form1&, ScriptedPrompter&) { t.rightPress(4, Qt::ShiftModifier); }},
    {"EllipseToBox", [](Undo& t, Form1&, ScriptedPrompter&) { t.rightPress(4, Qt::ShiftModifier); },
     [](Undo& t, Form1&, ScriptedPrompter&) { t.rightPress(4, Qt::ShiftModifier); }},
    {"HideAnObject", nullptr,
     [](Undo&, Form1& f, ScriptedPrompter&) {
         QTest::mouseClick(f.Check1[5], Qt::LeftButton, {}, f.Check1[5]->rect().center());
     }},
    {"SizeCopy", [](Undo& t, Form1& f, ScriptedPrompter&) { typed(t, f.Text2[0], "900"); },
     [](Undo&, Form1& f, ScriptedPrompter& p) {
         p.messageAnswers = {kAnswerYes};
         f.Text1[1]->setFocus();
         QTest::keyClick(f.Text1[1], Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
     }},
    {"Run", [](Undo&, Form1& f, ScriptedPrompter&) { f.Check1[7]->setValue(0); },
     [](Undo&, Form1& f, ScriptedPrompter&) { QTest::mouseClick(f.Command1, Qt::LeftButton); }},
    {"RunThatResetsTheFactor",
     [](Undo& t, Form1& f, ScriptedPrompter&) {
         typed(t, f.Text2[0], "61.5");
         typed(t, f.Text6, "0");
         QTest::mouseClick(f.Option2, Qt::LeftButton);
     },
     [](Undo&, Form1& f, ScriptedPrompter&) { QTest::mouseClick(f.Command1, Qt::LeftButton); }},
    {"DataVisible", nullptr, [](Undo&, Form1& f, ScriptedPrompter&) { f.m_datavis->trigger(); }},
    {"CaptionVisible", nullptr, [](Undo&, Form1& f, ScriptedPrompter&) { f.m_capt->trigger(); }},
    {"UsedOutLine", nullptr, [](Undo&, Form1& f, ScriptedPrompter&) { f.m_outline->trigger(); }},
    {"UsedPictureOn", nullptr,
     [](Undo&, Form1& f, ScriptedPrompter& p) {
         p.fileAnswers = {Undo::pictureFile()};
         f.m_pict->trigger();
     }},
    {"UsedPictureOff",
     [](Undo&, Form1& f, ScriptedPrompter& p) {
         p.fileAnswers = {Undo::pictureFile()};
         f.m_pict->trigger();
     },
     [](Undo&, Form1& f, ScriptedPrompter&) { f.m_pict->trigger(); }},
    {"Printmode", nullptr,
     [](Undo&, Form1& f, ScriptedPrompter& p) {
         p.messageAnswers = {kAnswerYes};
         f.m_printmode->trigger();
     }},
    {"TypingAName", nullptr,
     [](Undo& t, Form1& f, ScriptedPrompter&) { typed(t, f.Text1[3], "Bed"); }},
    {"TypingAWidth", nullptr,
     [](Undo& t, Form1& f, ScriptedPrompter&) { typed(t, f.Text2[3], "1200"); }},
    {"TypingAHeightThatIsNoNumber", nullptr,
     [](Undo& t, Form1& f, ScriptedPrompter&) { typed(t, f.Text3[3], "12x"); }},
    {"TypingTheRoomName", nullptr,
     [](Undo& t, Form1& f, ScriptedPrompter&) { typed(t, f.Text7, "Den"); }},
    {"TypingTheRoomWidth", nullptr,
     [](Undo& t, Form1& f, ScriptedPrompter&) { typed(t, f.Text4, "4500"); }},
    {"TypingTheRoomHeight", nullptr,
     [](Undo& t, Form1& f, ScriptedPrompter&) { typed(t, f.Text5, "abc"); }},
};

INSTANTIATE_TEST_SUITE_P(Table, EveryStep, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

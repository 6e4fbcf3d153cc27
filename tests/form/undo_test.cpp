/*
 * Drives the form with simulated mouse, key and menu input and checks what its history records:
 * which actions become a step, what is merged into one, and that undo and redo give back the
 * layouts on either side of a step. LayoutState snapshots taken around an action are compared with
 * the state after undo or redo. The tests also follow form->changed, which has to be false again
 * when the history is back at the layout last saved or loaded. Answers for the prompter are queued
 * before the action that asks. Two tables run one shared check over many kinds of change, and the
 * sequences written out cover order, typing, closing and the length limit.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <functional>

#include "formfixture.h"
#include "grabbed.h"
#include "layout/rules/messages.h"
#include "layoutstate.h"
#include "testprobe.h"

namespace {

// The history through the real widgets: drops and presses are mouse events
// on the panels and the client area, commands are menu items triggered, and
// undo and redo are the keys pressed where the focus is.
class Undo : public FormTest {
public:
    using FormHarness::drag;
    using FormHarness::send;
    // Layout positions are in twips, 15 to a pixel, while mouse events take pixels: 900 twips
    // become 60. The result is a QPointF, so 500 twips stay 33.33 and are not rounded.
    static QPointF pixels(double xTwips, double yTwips) { return QPointF(xTwips, yTwips) / 15; }

    // The modifiers choose the command: the step table uses a plain right click for the rotate and
    // one with Shift to switch between box and ellipse.
    void rightPress(int index, Qt::KeyboardModifiers mods) {
        QTest::mouseClick(form->Picture1[index], Qt::RightButton, mods, QPoint(5, 5));
    }

    // Takes twips in the client area. The release reports no button held any more, as a real one
    // does, so the two events form a complete click.
    void pressBackground(double x, double y, Qt::KeyboardModifiers mods) {
        QWidget* area = &form->clientArea();
        send(area, QEvent::MouseButtonPress, pixels(x, y), Qt::LeftButton, Qt::LeftButton, mods);
        send(area, QEvent::MouseButtonRelease, pixels(x, y), Qt::LeftButton, Qt::NoButton, mods);
    }

    // Clicks into the field, which selects its text, and types over it.
    void typeInto(TextField* field, const QString& text) {
        // The click gives the field the focus, and selectAll makes sure the first key replaces the
        // old text whatever the click selected. The keys arrive one by one, so a word is several
        // changes of the text that the history has to merge.
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        processEvents();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    // A keyboard command, pressed in the field that names its object.
    void command(TextField* field, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        // The click comes first because the command acts on the object of the field that has the
        // focus. Alt is added here, so callers pass just the extra modifiers, such as Shift for
        // the larger move.
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        processEvents();
        QTest::keyClick(field, key, Qt::AltModifier | mods);
        processEvents();
    }

    // The keys go where the focus is, as the user's do.
    static QWidget* focused() {
        // With no focused widget the key goes to the active window, so the shortcut can still be
        // tried there.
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

    // Makes the present layout the one that counts as unmodified; later checks of form->changed
    // are relative to it. ASSERT_FALSE leaves just this function when it fails, and the calling
    // test runs on.
    void save() {
        form->M_save->trigger();
        processEvents();
        ASSERT_FALSE(form->changed);
    }

    // Pending events are handled first, so the snapshot shows the form after it has settled and
    // not halfway through an update.
    LayoutState state() {
        processEvents();
        return LayoutState::of(*form);
    }

    // Reads the length of the step list inside the history through TestProbe, so a test can tell
    // one merged step from several that lead to the same layout.
    int steps() const { return TestProbe::steps(form->history).count(); }

    static QString pictureFile() { return QStringLiteral(KOVELTA_TEST_DATA "/picture.gif"); }
};

// One kind of step: what comes before it (and is saved), and the step itself.
struct StepCase {
    const char* name;
    // May be empty, given as nullptr in the table; the test checks for that before calling it.
    // Whatever it changes is saved and so belongs to the layout before the step.
    std::function<void(Undo&, Form1&, ScriptedPrompter&)> prepare;
    // Has to change the layout, or the test stops, and has to do so as one step, since a single
    // undo must take back the whole of it.
    std::function<void(Undo&, Form1&, ScriptedPrompter&)> step;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failure would show the bytes of the struct in place of the case's name.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds the parameter to a fixture that already derives from FormTest, which
// TestWithParam alone would not allow for.
class EveryStep : public Undo, public ::testing::WithParamInterface<StepCase> {};

// Saving between prepare and step puts the unmodified point right before the step. The undo must
// therefore clear form->changed and the redo must set it again.
TEST_P(EveryStep, UndoGivesTheStateBeforeAndRedoTheStateAfter) {
    if (GetParam().prepare) GetParam().prepare(*this, *form, prompter);
    save();
    const LayoutState before = state();
    GetParam().step(*this, *form, prompter);
    const LayoutState after = state();
    // Without this a step that did nothing would pass, as undo and redo would trivially give equal
    // layouts.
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
    // A redo puts a known step back and must not record a new one, though it changes the same
    // widgets as the first time.
    EXPECT_EQ(steps(), count);
}

// Lets the table entries stay short: they pass plain literals, read as UTF-8 here.
void typed(Undo& t, TextField* field, const char* text) {
    t.typeInto(field, QString::fromUtf8(text));
}

// The lambdas capture nothing, since the table is built before there is a form; each gets the
// fixture, form and prompter of the running test. They call the fixture's helpers from outside the
// class, so those helpers have to be public. The typing cases include texts that are no number,
// \"12x\" and \"abc\", because the text of the field has to come back as well.
const StepCase kSteps[] = {
    {"DropOnTheBackground", nullptr,
     [](Undo& t, Form1&, ScriptedPrompter&) { t.drag(0, 900, 500); }},
    {"DropOnAPanel", nullptr,
     [](Undo& t, Form1& f, ScriptedPrompter&) {
         // Onto object 7's panel: the dropped one comes to the front.
         const Panel* target = f.Picture1[6];
         // The drop point lies 100 twips inside the target's left and top edges, so it follows the
         // panel if the starting layout changes.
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
         // The answer has to be waiting before the key is pressed, because the question comes up
         // while the key is handled.
         p.messageAnswers = {kAnswerYes};
         f.Text1[1]->setFocus();
         QTest::keyClick(f.Text1[1], Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
     }},
    {"Run", [](Undo&, Form1& f, ScriptedPrompter&) { f.Check1[7]->setValue(0); },
     [](Undo&, Form1& f, ScriptedPrompter&) { QTest::mouseClick(f.Command1, Qt::LeftButton); }},
    {"RunThatResetsTheFactor",
     [](Undo& t, Form1& f, ScriptedPrompter&) {
         // The width is part of the layout and makes a step of its own, while Text6 and Option2
         // are settings of the run that make none. Doing this in prepare leaves the run alone as
         // the step under test.
         typed(t, f.Text2[0], "61.5");
         typed(t, f.Text6, "0");
         QTest::mouseClick(f.Option2, Qt::LeftButton);
     },
     [](Undo&, Form1& f, ScriptedPrompter&) { QTest::mouseClick(f.Command1, Qt::LeftButton); }},
    {"KeyboardMove", nullptr,
     [](Undo& t, Form1& f, ScriptedPrompter&) { t.command(f.Text1[2], Qt::Key_Right); }},
    {"KeyboardMoveTenSteps", nullptr,
     [](Undo& t, Form1& f, ScriptedPrompter&) {
         t.command(f.Text2[5], Qt::Key_Down, Qt::ShiftModifier);
     }},
    {"KeyboardMoveWithSnap", [](Undo&, Form1& f, ScriptedPrompter&) { f.m_snap->trigger(); },
     [](Undo& t, Form1& f, ScriptedPrompter&) { t.command(f.Text3[8], Qt::Key_Right); }},
    {"KeyboardRoomMove", nullptr,
     [](Undo& t, Form1& f, ScriptedPrompter&) { t.command(f.Text7, Qt::Key_Down); }},
    {"KeyboardRotate", nullptr,
     [](Undo& t, Form1& f, ScriptedPrompter&) { t.command(f.Text1[3], Qt::Key_R); }},
    {"KeyboardShape", nullptr,
     [](Undo& t, Form1& f, ScriptedPrompter&) { t.command(f.Text1[3], Qt::Key_E); }},
    {"KeyboardHide", nullptr,
     [](Undo& t, Form1& f, ScriptedPrompter&) { t.command(f.Text1[10], Qt::Key_V); }},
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
         // The picture is switched on before the save, so the same menu item switches it off as
         // the step. The file answer is needed just for switching on.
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

// The case's name becomes the last part of the test's name, so it must be unique in the table and
// hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, EveryStep, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// Several steps, each state kept to compare with.
class Sequence : public Undo {
public:
    // Where take() is called once at the start and again after every step, states[i] is the layout
    // after i steps and states[0] the starting one. The loops that walk back and forth rely on
    // that numbering.
    std::vector<LayoutState> states;
    void take() { states.push_back(state()); }
};

// Uses four different kinds of change (a drop, a rotate, a view mark and typing), so none of them
// can be merged with its neighbour.
TEST_F(Sequence, StepsAreUndoneAndRedoneInOrder) {
    take();
    drag(0, 900, 500);
    take();
    rightPress(2, {});
    take();
    form->m_datavis->trigger();
    take();
    typeInto(form->Text7, QStringLiteral("Den"));
    take();
    ASSERT_EQ(steps(), 4);

    // Four steps give states 0 to 4. The first undo leads from state 4 to state 3, hence the start
    // at 3, and the last one reaches state 0, where the form is unmodified again.
    for (int i = 3; i >= 0; --i) {
        undo();
        SCOPED_TRACE(i);
        expectSameLayout(state(), states[i]);
        EXPECT_EQ(form->changed, i != 0);
    }
    undo();  // nothing left: the layout stays
    expectSameLayout(state(), states[0]);
    // The undo too many above must not have disturbed the list: the first redo still leads from
    // state 0 to state 1.
    for (int i = 1; i <= 4; ++i) {
        redo();
        SCOPED_TRACE(i);
        expectSameLayout(state(), states[i]);
        EXPECT_TRUE(form->changed);
    }
}

// Typing in a field and then moving its object from the keyboard are two
// steps, and each keyboard command one, though the focus never leaves.
TEST_F(Sequence, EachKeyboardCommandInAFieldIsAStepOfItsOwn) {
    take();
    typeInto(form->Text1[2], QStringLiteral("Desk"));
    take();
    command(form->Text1[2], Qt::Key_Right);
    take();
    command(form->Text1[2], Qt::Key_Right, Qt::ShiftModifier);
    take();
    command(form->Text1[2], Qt::Key_R);
    take();
    // The typing is one step and the three commands are one each. Two moves in the same direction
    // are not merged, though typing in one field is.
    ASSERT_EQ(steps(), 4);
    for (int i = 3; i >= 0; --i) {
        undo();
        SCOPED_TRACE(i);
        expectSameLayout(state(), states[i]);
    }
}

// Of drop, rotate and caption the rotate is undone when the caption changes, so the list becomes
// drop and caption, two steps.
TEST_F(Sequence, ANewChangeAfterAnUndoDropsTheStepsUndone) {
    drag(0, 900, 500);
    rightPress(2, {});
    undo();
    form->m_capt->trigger();
    take();
    // There is nothing left to redo after the new change, so this key must leave the layout as it
    // is.
    redo();
    expectSameLayout(state(), states[0]);
    EXPECT_EQ(steps(), 2);
    // Two undos must lead to the very start. The left edge of 7440 shows the drop is taken back,
    // and the width of 615 shows the rotate did not slip back in on the way.
    undo();
    undo();
    EXPECT_DOUBLE_EQ(form->Picture1[0]->twips().left(), 7440);
    EXPECT_EQ(form->Text2[2]->text(), QStringLiteral("615")) << "the rotate is gone";
}

TEST_F(Sequence, CtrlYRedoesToo) {
    take();
    drag(0, 900, 500);
    take();
    undo();
    // Ctrl+Y has to do the same as the Ctrl+Shift+Z that redo() presses.
    redoWithY();
    expectSameLayout(state(), states[1]);
}

TEST_F(Sequence, UndoBackToTheSavedLayoutAsksNothingOnClosing) {
    drag(0, 900, 500);
    save();
    rightPress(2, {});
    ASSERT_TRUE(form->changed);
    undo();
    EXPECT_FALSE(form->changed);
    EXPECT_TRUE(form->close());
    // The list of questions is not cleared in this test, so it being empty covers the save and the
    // undo as well as the close.
    EXPECT_TRUE(prompter.asked.empty());
}

// Undo can also lead away from the saved layout. Leaving it backwards counts as a change just as
// an edit does, so the close has to ask.
TEST_F(Sequence, UndoPastTheSavedLayoutAsksOnClosing) {
    drag(0, 900, 500);
    save();
    undo();
    EXPECT_TRUE(form->changed);
    // Cancel refuses the close and keeps the form open, which the redo after it needs.
    prompter.messageAnswers = {kAnswerCancel};
    EXPECT_FALSE(form->close());
    EXPECT_EQ(prompter.asked.size(), 1u);
    redo();
    EXPECT_FALSE(form->changed) << "back at the saved layout";
}

// Saving moves the unmodified point but keeps the steps, so a drop made before the save can still
// be undone, and that marks the layout as changed.
TEST_F(Sequence, SaveAsKeepsTheHistory) {
    take();
    drag(0, 900, 500);
    save();
    EXPECT_EQ(steps(), 1);
    undo();
    expectSameLayout(state(), states[0]);
    EXPECT_TRUE(form->changed);
}

// New and Load put a layout in place of the one before: a step whose undo
// gives every part of the old layout back, modified, and whose redo gives
// the new one back as it came from the file or from init, unmodified.
struct ReplacingCase {
    const char* name;
    // Has to leave a layout that differs from the old one and counts as unmodified, and has to add
    // exactly one step, whatever it asks on the way.
    std::function<void(Undo&, Form1&, ScriptedPrompter&)> replace;
};

void PrintTo(const ReplacingCase& c, std::ostream* os) {
    *os << c.name;
}

class EveryReplacingStep : public Sequence, public ::testing::WithParamInterface<ReplacingCase> {
public:
    // Static and public because the table below calls it from lambdas outside the class.
    static QString layoutFile(const char* name) {
        return QStringLiteral(KOVELTA_TEST_DATA "/layouts/") + QLatin1String(name);
    }

    // A layout that differs from any file's or init's in each of its parts:
    // fields, panels, shapes, colours, view marks and the picture. A state
    // is kept after each of its steps.
    void buildOldLayout() {
        // The start is kept too, so the six steps below give seven states, and states.back() is
        // the old layout in full. Nothing is saved on the way, so the form is modified when the
        // replacement comes.
        take();
        drag(0, 900, 500);
        take();
        rightPress(4, Qt::ShiftModifier);
        take();
        typeInto(form->Text1[3], QStringLiteral("Bed"));
        take();
        form->m_capt->trigger();
        take();
        prompter.fileAnswers = {pictureFile()};
        form->m_pict->trigger();
        take();
        prompter.messageAnswers = {kAnswerYes};
        form->m_printmode->trigger();  // the panels' colours
        take();
        // Forgets the questions of the setup, so that the test counts from the replacement on.
        prompter.asked.clear();
    }
};

TEST_P(EveryReplacingStep, UndoGivesTheOldLayoutBackAndRedoTheNewOne) {
    buildOldLayout();
    const int oldSteps = steps();
    // Checks that every change of the setup became one step: seven states, six steps. Otherwise
    // the walk back at the end would compare with the wrong states.
    ASSERT_EQ(oldSteps, static_cast<int>(states.size()) - 1);

    GetParam().replace(*this, *form, prompter);
    const LayoutState after = state();
    EXPECT_FALSE(form->changed);
    ASSERT_NE(after.entries, states.back().entries) << "the layout was not replaced";
    EXPECT_EQ(steps(), oldSteps + 1);
    // The cases ask different numbers of questions, so the count is kept here and must be the same
    // after undo and redo.
    const std::size_t questions = prompter.asked.size();

    undo();
    {
        SCOPED_TRACE("undone");
        expectSameLayout(state(), states.back());
    }
    EXPECT_TRUE(form->changed) << "the old layout is not on disk";

    redo();
    {
        SCOPED_TRACE("redone");
        expectSameLayout(state(), after);
    }
    EXPECT_FALSE(form->changed) << "the new layout is the one loaded";
    EXPECT_EQ(prompter.asked.size(), questions) << "undo and redo ask nothing";

    // The history before is all there.
    undo();
    // The undo above takes the replacement back once more and lands on states[6]. With oldSteps at
    // 6 the loop starts at 5 and goes down to the starting layout, which shows the replacement
    // kept the steps before it.
    for (int i = oldSteps - 1; i >= 0; --i) {
        undo();
        SCOPED_TRACE(i);
        expectSameLayout(state(), states[static_cast<std::size_t>(i)]);
    }
}

// Refusing the old file and naming a file that does not exist are here as well: they too must end
// in another, unmodified layout that one undo takes back.
const ReplacingCase kReplacingSteps[] = {
    {"New", [](Undo&, Form1& f, ScriptedPrompter&) { f.m_new->trigger(); }},
    {"Load",
     [](Undo&, Form1& f, ScriptedPrompter& p) {
         p.fileAnswers = {EveryReplacingStep::layoutFile("furnished-2.0.txt")};
         f.m_load->trigger();
     }},
    {"LoadOfAnOldFile",
     [](Undo&, Form1& f, ScriptedPrompter& p) {
         p.fileAnswers = {EveryReplacingStep::layoutFile("furnished-1.1.txt")};
         p.messageAnswers = {kAnswerYes};
         f.m_load->trigger();
     }},
    {"LoadOfAnOldFileNotRead",
     [](Undo&, Form1& f, ScriptedPrompter& p) {
         p.fileAnswers = {EveryReplacingStep::layoutFile("furnished-1.1.txt")};
         p.messageAnswers = {kAnswerNo};
         f.m_load->trigger();
     }},
    {"LoadOfAMissingFile",
     [](Undo&, Form1& f, ScriptedPrompter& p) {
         p.fileAnswers = {f.apppath + QStringLiteral("missing.txt")};
         f.m_load->trigger();
     }},
};

// The prefix Table can be used again because the suite differs, which keeps the full test names
// apart.
INSTANTIATE_TEST_SUITE_P(Table, EveryReplacingStep, ::testing::ValuesIn(kReplacingSteps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sequence, LoadStillAsksTheOldFileQuestionAndNothingElse) {
    // Leaves an unsaved change behind, so that a question about it would show up in the count
    // below.
    drag(0, 900, 500);
    prompter.fileAnswers = {QStringLiteral(KOVELTA_TEST_DATA "/layouts/furnished-1.1.txt")};
    prompter.messageAnswers = {kAnswerYes};
    form->m_load->trigger();
    ASSERT_EQ(prompter.asked.size(), 2u) << "the file dialog and the question";
    EXPECT_EQ(prompter.asked[1].text, oldFileQuestion());
}

// Back at the layout loaded, the close asks nothing; past it, it asks.
TEST_F(Sequence, UndoingALoadAsksOnClosingAndRedoingItDoesNot) {
    drag(0, 900, 500);
    save();
    prompter.fileAnswers = {QStringLiteral(KOVELTA_TEST_DATA "/layouts/furnished-2.0.txt")};
    form->m_load->trigger();
    // Drops the file dialog from the list, so the counts below are about closing alone.
    prompter.asked.clear();
    // Goes back to a layout that was saved, yet it counts as changed: the load moved the
    // unmodified point to the layout it brought in.
    undo();
    EXPECT_TRUE(form->changed) << "the layout saved before is no longer the one loaded";
    prompter.messageAnswers = {kAnswerCancel};
    EXPECT_FALSE(form->close());
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].text, closeQuestion(form->Text7->text(), false));
    redo();
    // No answer is queued for this close, and the count staying at 1 shows that none was needed.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(prompter.asked.size(), 1u);
}

// A change after a New drops nothing before it: the New is one step more.
TEST_F(Sequence, ChangesAfterANewAreStepsAfterIt) {
    take();
    drag(0, 900, 500);
    take();
    form->m_new->trigger();
    take();
    rightPress(2, {});
    EXPECT_EQ(steps(), 3);
    // Takes back the rotate and stands right after the New, whose layout is the unmodified one, so
    // form->changed is false here.
    undo();
    expectSameLayout(state(), states[2]);
    EXPECT_FALSE(form->changed);
    undo();
    expectSameLayout(state(), states[1]);
    undo();
    expectSameLayout(state(), states[0]);
}

TEST_F(Sequence, ACancelledLoadKeepsTheHistory) {
    drag(0, 900, 500);
    // An empty optional stands for a dialog closed without choosing a file. The drop stays the one
    // step in the list.
    prompter.fileAnswers = {std::nullopt};
    form->m_load->trigger();
    EXPECT_EQ(steps(), 1);
}

// Undo gives the panel colours back but leaves printmodeused set, so the save still asks its
// question. That question is asked[1], after the one print mode itself put.
TEST_F(Sequence, PrintmodeUndoneStillWarnsBeforeSaving) {
    prompter.messageAnswers = {kAnswerYes};
    form->m_printmode->trigger();
    undo();
    EXPECT_TRUE(form->printmodeused);
    EXPECT_EQ(form->Picture1[0]->backgroundColour(), 12640511u);
    prompter.messageAnswers = {kAnswerNo};
    form->M_save->trigger();
    ASSERT_EQ(prompter.asked.size(), 2u);
    EXPECT_EQ(prompter.asked[1].text, printModeSaveQuestion());
}

// The grid is a setting and no step, but print mode erases its drawing. Undoing print mode
// therefore has to draw it again, not just restore the colours.
TEST_F(Sequence, UndoingPrintmodeDrawsAShownGridAgain) {
    form->m_grid->trigger();
    prompter.messageAnswers = {kAnswerYes};
    form->m_printmode->trigger();
    ASSERT_FALSE(TestProbe::hasDrawing(form->clientArea())) << "print mode erases the grid";
    undo();
    EXPECT_TRUE(TestProbe::hasDrawing(form->clientArea()));
}

// Settings of the run and what only shows the layout: no step, and undo
// leaves them as they are.
TEST_F(Sequence, SettingsAreNoSteps) {
    form->m_grid->trigger();
    form->m_snap->trigger();
    prompter.inputAnswers = {QStringLiteral("240")};
    form->m_gridrange->trigger();
    typeInto(form->Text6, QStringLiteral("3"));
    QTest::mouseClick(form->Option2, Qt::LeftButton);
    prompter.messageAnswers = {kAnswerNo};
    form->m_printout->trigger();
    form->resize(form->width() + 30, form->height() + 20);
    processEvents();
    // Text6 is a field like the others, but typing in it is not recorded, unlike typing in the
    // fields of the layout.
    EXPECT_EQ(steps(), 0);

    // With an empty list this must do nothing. A setting recorded by mistake would be rolled back
    // here and fail one of the checks below.
    undo();
    EXPECT_TRUE(form->m_grid->checkMark());
    EXPECT_TRUE(form->m_snap->checkMark());
    EXPECT_DOUBLE_EQ(form->gridrange, 240);
    EXPECT_EQ(form->Text6->text(), QStringLiteral("3"));
    EXPECT_TRUE(form->Option2->isChecked());
}

TEST_F(Sequence, AClickThatLeavesAPanelWhereItWasIsNoStep) {
    // Takes the panel already in front, because dropping a panel brings it to the front and that
    // change of order would be a step.
    Panel* front = form->Picture1[11];
    const QPointF at = pixels(60, 60);
    send(front, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    send(front, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    send(front, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    processEvents();
    // The click still marks the form as changed, so form->changed can be true with no step in the
    // list.
    EXPECT_TRUE(form->changed);
    EXPECT_EQ(steps(), 0);
}

TEST_F(Sequence, TheKeysWaitWhileAPanelIsDragged) {
    // Gives the undo something it could take back during the drag; with an empty list the key
    // would do nothing anyway.
    form->m_capt->trigger();
    Panel* panel = form->Picture1[0];
    const QPointF start = pixels(60, 60);
    send(panel, QEvent::MouseMove, start, Qt::NoButton, Qt::NoButton);
    send(panel, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // Mouse positions are relative to the panel, so its own position is taken off the target in
    // the client area. The panel was gripped 60 twips from its left edge, so its left ends at 900
    // - 60 = 840.
    const QPointF end = pixels(900, 500) - panel->pos();
    send(panel, QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
    undo();
    EXPECT_TRUE(form->m_capt->checkMark()) << "nothing undone during the drag";
    send(panel, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
    processEvents();
    EXPECT_DOUBLE_EQ(panel->twips().left(), 900 - 60);
    // The caption and the drop: the key pressed during the drag neither removed the first nor kept
    // the second from being recorded.
    EXPECT_EQ(steps(), 2);
}

TEST_F(Sequence, KeepsTheLastThousandSteps) {
    // The list holds 1,000 steps, so the first five toggles fall out and 1,000 undos stop after
    // toggle five. Five is odd, so the mark there is the opposite of the starting one; with an
    // even number dropped the two could not be told apart.
    for (int i = 0; i < 1005; ++i) form->m_outline->trigger();
    EXPECT_EQ(steps(), 1000);
    for (int i = 0; i < 1000; ++i) form->history.undo();
    EXPECT_FALSE(form->m_outline->checkMark()) << "1,000 of 1,005 toggles undone";
    EXPECT_FALSE(TestProbe::steps(form->history).canUndo());
}

class Typing : public Undo {};

// Replacing 615 by 1200, deleting the last digit to get 120 and adding a 5 gives 1205. All these
// keys count as one step, so one undo goes straight back to 615, in the field and in the panel's
// width.
TEST_F(Typing, WhatIsTypedInOneFieldIsOneStep) {
    typeInto(form->Text2[0], QStringLiteral("1200"));
    QTest::keyClick(form->Text2[0], Qt::Key_Backspace);
    QTest::keyClicks(form->Text2[0], QStringLiteral("5"));
    ASSERT_EQ(form->Text2[0]->text(), QStringLiteral("1205"));
    EXPECT_EQ(steps(), 1);
    undo();
    EXPECT_EQ(form->Text2[0]->text(), QStringLiteral("615"));
    EXPECT_DOUBLE_EQ(form->Picture1[0]->twips().width(), 615);
    EXPECT_EQ(QApplication::focusWidget(), form->Text2[0]) << "the focus stays";
    redo();
    EXPECT_EQ(form->Text2[0]->text(), QStringLiteral("1205"));
    EXPECT_DOUBLE_EQ(form->Picture1[0]->twips().width(), 1205);
}

TEST_F(Typing, TypingInTwoFieldsIsTwoSteps) {
    typeInto(form->Text1[0], QStringLiteral("Bed"));
    typeInto(form->Text7, QStringLiteral("Den"));
    EXPECT_EQ(steps(), 2);
    undo();
    EXPECT_EQ(form->Text1[0]->text(), QStringLiteral("Bed"));
    EXPECT_NE(form->Text7->text(), QStringLiteral("Den"));
    undo();
    EXPECT_EQ(form->Text1[0]->text(), QStringLiteral("Object"));
}

// The typing in Text1[1] lies between, so the last text must not be merged into the first step.
// One undo gives Bed and not the Object from the start.
TEST_F(Typing, TheSameFieldAgainAfterTheFocusLeftIsAStepOfItsOwn) {
    typeInto(form->Text1[0], QStringLiteral("Bed"));
    typeInto(form->Text1[1], QStringLiteral("Sofa"));
    typeInto(form->Text1[0], QStringLiteral("Desk"));
    EXPECT_EQ(steps(), 3);
    undo();
    EXPECT_EQ(form->Text1[0]->text(), QStringLiteral("Bed"));
}

// Only leaving the field ends the typing: no step comes between, yet the
// second typing is a step of its own.
TEST_F(Typing, TheSameFieldAgainAfterVisitingAnotherIsAStepOfItsOwn) {
    typeInto(form->Text1[0], QStringLiteral("Bed"));
    // Moves the focus without typing anything, so the list gets no step between the two texts.
    QTest::mouseClick(form->Text1[1], Qt::LeftButton, {}, form->Text1[1]->rect().center());
    processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form->Text1[1]);
    typeInto(form->Text1[0], QStringLiteral("Desk"));
    EXPECT_EQ(steps(), 2);
    undo();
    EXPECT_EQ(form->Text1[0]->text(), QStringLiteral("Bed"));
    undo();
    EXPECT_EQ(form->Text1[0]->text(), QStringLiteral("Object"));
}

TEST_F(Typing, AnotherKindOfChangeEndsTheTypingStep) {
    typeInto(form->Text1[0], QStringLiteral("Bed"));
    form->m_capt->trigger();
    // Typed without selecting first, so it adds to Bed. The focus never left the field; the
    // caption step alone must keep these keys from joining the earlier typing.
    QTest::keyClicks(form->Text1[0], QStringLiteral("room"));
    EXPECT_EQ(steps(), 3);
    undo();
    EXPECT_EQ(form->Text1[0]->text(), QStringLiteral("Bed"));
    EXPECT_TRUE(form->m_capt->checkMark());
}

// The 6 replaces the old 615 and makes a step, and adding 15 gives 615 again. A step whose two
// ends are the same has to leave the list.
TEST_F(Typing, TypedBackToWhatItWasLeavesNoStep) {
    typeInto(form->Text2[0], QStringLiteral("6"));
    QTest::keyClicks(form->Text2[0], QStringLiteral("15"));
    EXPECT_EQ(steps(), 0);
}

// In a field the keys undo the layout, not the field's own typing.
TEST_F(Typing, TheKeysInAFieldUndoTheLayout) {
    drag(0, 900, 500);
    // Puts the focus in a field that was not typed in. The key must take back the drop made
    // before, and the field's 2000 must stay.
    QTest::mouseClick(form->Text5, Qt::LeftButton, {}, form->Text5->rect().center());
    processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form->Text5);
    undo();
    EXPECT_DOUBLE_EQ(form->Picture1[0]->twips().left(), 7440);
    redo();
    EXPECT_DOUBLE_EQ(form->Picture1[0]->twips().left(), 900 - 60);
    EXPECT_EQ(form->Text5->text(), QStringLiteral("2000"));
}

TEST_F(Typing, TheKeysWorkWhereverTheFocusIs) {
    // The element type is spelled out because the pointers are of different widget classes and
    // could not be deduced as one list. Every undo brings the panel back to 7440, so the next
    // round starts from the same place.
    for (QWidget* w : std::initializer_list<QWidget*>{form->Command1, form->Option1,
                                                      form->Check1[0], form->Text6}) {
        SCOPED_TRACE(w->objectName().toStdString());
        drag(0, 900, 500);
        w->setFocus();
        processEvents();
        ASSERT_EQ(QApplication::focusWidget(), w);
        undo();
        EXPECT_DOUBLE_EQ(form->Picture1[0]->twips().left(), 7440);
    }
}

}  // namespace

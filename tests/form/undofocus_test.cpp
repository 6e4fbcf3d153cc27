// Undoing or redoing a keyboard command gives the keyboard back to the field
// of the object that step changed, wherever the focus went meanwhile, so the
// next key acts on that object again.
#include <QApplication>
#include <QTest>

#include "formfixture.h"

namespace {

enum class Where { Name, Width, Visibility, OtherName, RoomWidth, CopyName };

struct FocusCase {
    const char* name;
    // Keys with Alt typed in the starting field, one after another.
    std::vector<Qt::Key> keys;
    Where start;
    // Whether the focus is moved elsewhere before Ctrl+Z.
    bool wanderOff;
    Where afterUndo, afterRedo;
};

void PrintTo(const FocusCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr int kObject = 2;
constexpr int kOther = 5;
constexpr int kCopy = 7;

const FocusCase kCases[] = {
    // The case: the object hidden again by the undo keeps the keys.
    {"ShowAgainUndone", {Qt::Key_V, Qt::Key_V}, Where::Name, false, Where::Visibility, Where::Name},
    {"HideUndone", {Qt::Key_V}, Where::Name, false, Where::Name, Where::Visibility},
    {"MoveUndoneFromAnotherField", {Qt::Key_Right}, Where::Width, true, Where::Width, Where::Width},
    {"WallUndoneFromAnotherField", {Qt::Key_Home}, Where::Name, true, Where::Name, Where::Name},
    {"CopyUndone", {Qt::Key_D}, Where::Name, false, Where::Name, Where::CopyName},
    {"RoomMoveUndone", {Qt::Key_Right}, Where::RoomWidth, true, Where::RoomWidth, Where::RoomWidth},
};

class UndoFocus : public FormTest, public ::testing::WithParamInterface<FocusCase> {
protected:
    QWidget* widget(Where w) const {
        switch (w) {
            case Where::Name:
                return form->Text1[kObject];
            case Where::Width:
                return form->Text2[kObject];
            case Where::Visibility:
                return form->Check1[kObject];
            case Where::OtherName:
                return form->Text1[kOther];
            case Where::RoomWidth:
                return form->Text4;
            case Where::CopyName:
                return form->Text1[kCopy];
        }
        return nullptr;
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers mods) {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
        FormHarness::processEvents();
    }
};

TEST_P(UndoFocus, ReturnsToTheFieldOfTheObjectTheStepChanged) {
    const FocusCase& c = GetParam();
    form->Check1[kCopy]->setValue(0);
    form->history.restart();
    widget(c.start)->setFocus(Qt::OtherFocusReason);
    processEvents();
    for (Qt::Key k : c.keys) key(k, Qt::AltModifier);
    if (c.wanderOff) {
        form->Text1[kOther]->setFocus(Qt::OtherFocusReason);
        processEvents();
    }

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), widget(c.afterUndo))
        << QApplication::focusWidget()->objectName().toStdString();
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), widget(c.afterRedo))
        << QApplication::focusWidget()->objectName().toStdString();

    // Undone again, the next Alt+arrow moves the object (or room) the step
    // was about.
    key(Qt::Key_Z, Qt::ControlModifier);
    const double objectLeft = form->Picture1[kObject]->twips().left();
    const double roomLeft = form->roomx;
    key(Qt::Key_Right, Qt::AltModifier);
    if (c.start == Where::RoomWidth)
        EXPECT_EQ(form->roomx, roomLeft + 15);
    else
        EXPECT_EQ(form->Picture1[kObject]->twips().left(), objectLeft + 15);
}

INSTANTIATE_TEST_SUITE_P(Steps, UndoFocus, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

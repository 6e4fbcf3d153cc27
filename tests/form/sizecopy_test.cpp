/*
 * Checks the key press that copies a size between objects sharing a name. Each test names and
 * sizes a few objects, queues the answers to the coming questions, then sends Ctrl+Alt+V to the
 * name field of the object that is to receive the size. Afterwards it reads the recorded
 * questions, the size texts and the changed flag. Answers must be queued before the key press,
 * since the questions are asked and answered while it is being handled.
 */
#include <QTest>

#include "formfixture.h"

namespace {

class SizeCopy : public FormTest {
protected:
    // Gives object `i` a name and a size; the layout then counts as saved.
    void object(int i, const char* name, const char* width, const char* height) {
        form->Text1[i]->setText(QString::fromUtf8(name));
        form->Text2[i]->setText(QString::fromLatin1(width));
        form->Text3[i]->setText(QString::fromLatin1(height));
        form->changed = false;
    }

    // Object `i` is the one that receives a size; the objects offered are the others with its
    // name.
    void pressCopyKeys(int i) {
        QTest::keyClick(form->Text1[i], Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    }

    QStringList questions() const {
        QStringList texts;
        for (const auto& q : prompter.asked) texts << q.text;
        return texts;
    }
};

TEST_F(SizeCopy, AsksWithTheExactTextAndYesCopiesTheSize) {
    object(0, "Bed", "615", "375");
    object(2, "Bed", "500", "300");
    prompter.messageAnswers = {kAnswerYes};

    pressCopyKeys(2);

    // An assertion that stops the test, because front() on an empty list would be undefined.
    ASSERT_EQ(prompter.asked.size(), 1u);
    const auto& question = prompter.asked.front();
    EXPECT_EQ(question.kind, ScriptedPrompter::Question::Message);
    // Questions count objects from 1, so index 0 is written 1 and index 2 is written 3, each with
    // its width and height.
    EXPECT_EQ(question.text.toUtf8(), QByteArray("1(615,375)を3(500,300)にコピーしますか？"));
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_TRUE(question.title.isEmpty());

    EXPECT_EQ(form->Text2[2]->text(), QStringLiteral("615"));
    EXPECT_EQ(form->Text3[2]->text(), QStringLiteral("375"));
    EXPECT_DOUBLE_EQ(form->Picture1[2]->twips().width(), 615);
    EXPECT_DOUBLE_EQ(form->Picture1[2]->twips().height(), 375);
    EXPECT_EQ(form->Text1[2]->text(), QStringLiteral("Bed")) << "the keys type nothing";
    EXPECT_TRUE(form->changed);
    EXPECT_EQ(form->Text2[0]->text(), QStringLiteral("615"));
}

TEST_F(SizeCopy, NoLeavesTheSizeAndTheLayoutUnchanged) {
    object(0, "Bed", "615", "375");
    object(2, "Bed", "500", "300");
    prompter.messageAnswers = {kAnswerNo};

    pressCopyKeys(2);

    EXPECT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(form->Text2[2]->text(), QStringLiteral("500"));
    EXPECT_EQ(form->Text3[2]->text(), QStringLiteral("300"));
    EXPECT_FALSE(form->changed);
}

TEST_F(SizeCopy, NoMovesOnToTheNextObjectOfTheSameName) {
    // Every object gets a known name first, so that only indexes 1, 7 and 10 are called Desk. The
    // No turns down index 1, the Yes takes 1200 by 600 from index 7, and index 10 is never offered
    // to itself.
    for (int i = 0; i < Form1::kObjectCount; ++i) object(i, "Object", "615", "375");
    object(1, "Desk", "900", "450");
    object(4, "Chair", "400", "400");
    object(7, "Desk", "1200", "600");
    object(10, "Desk", "1500", "750");
    prompter.messageAnswers = {kAnswerNo, kAnswerYes};

    pressCopyKeys(10);

    EXPECT_EQ(questions(),
              QStringList({QString::fromUtf8("2(900,450)を11(1500,750)にコピーしますか？"),
                           QString::fromUtf8("8(1200,600)を11(1500,750)にコピーしますか？")}));
    EXPECT_EQ(form->Text2[10]->text(), QStringLiteral("1200"));
    EXPECT_EQ(form->Text3[10]->text(), QStringLiteral("600"));
}

TEST_F(SizeCopy, OffersEveryOtherObjectOfTheNameInIndexOrder) {
    // All twelve are named "Object" by default; every offer is turned down.
    for (int i = 0; i < 11; ++i) prompter.messageAnswers.push_back(kAnswerNo);

    pressCopyKeys(0);

    QStringList expected;
    for (int i = 2; i <= 12; ++i)
        expected << QString::number(i) +
                        QString::fromUtf8("(615,375)を1(615,375)にコピーしますか？");
    EXPECT_EQ(questions(), expected);
}

TEST_F(SizeCopy, NamesMustMatchExactlyIncludingCase) {
    // One name differs in case only, the other by a trailing space.
    object(0, "bed", "615", "375");
    object(1, "Bed ", "615", "375");
    object(2, "Bed", "500", "300");

    pressCopyKeys(2);

    EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(SizeCopy, CopyingTheSameSizeLeavesTheLayoutUnmodified) {
    object(0, "Bed", "615", "375");
    object(2, "Bed", "615", "375");
    prompter.messageAnswers = {kAnswerYes};

    pressCopyKeys(2);

    EXPECT_EQ(prompter.asked.size(), 1u);
    EXPECT_FALSE(form->changed);
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// GoogleTest finds this by the argument's type and prints the name instead of the raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class OtherKeysTest : public SizeCopy, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(OtherKeysTest, AskNothing) {
    // The names match and the sizes differ, so only the keys can be the reason that nothing is
    // asked.
    object(0, "Bed", "615", "375");
    object(2, "Bed", "500", "300");

    QTest::keyClick(form->Text1[2], GetParam().key, GetParam().modifiers);

    EXPECT_TRUE(prompter.asked.empty());
    EXPECT_EQ(form->Text2[2]->text(), QStringLiteral("500"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, OtherKeysTest,
    ::testing::Values(KeyCase{"V", Qt::Key_V, Qt::NoModifier},
                      KeyCase{"CtrlV", Qt::Key_V, Qt::ControlModifier},
                      KeyCase{"AltV", Qt::Key_V, Qt::AltModifier},
                      KeyCase{"CtrlAltShiftV", Qt::Key_V,
                              Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier},
                      KeyCase{"CtrlAltC", Qt::Key_C, Qt::ControlModifier | Qt::AltModifier}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

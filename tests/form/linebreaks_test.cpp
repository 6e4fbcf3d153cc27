// A line break never reaches a field, whether it is pasted, set from code or
// loaded from a file: it becomes one space, the field's change handling runs
// with that text, and a save writes 16 lines to the file named after the room
// as the caption shows it.
#include <QApplication>
#include <QClipboard>
#include <QFile>

#include "formfixture.h"
#include "layout/rules/numbers.h"
#include "layoutfile/rules/cp932.h"

namespace {

enum class Source { Pasted, SetFromCode, Loaded };
enum class Field { RoomName, ObjectName, ObjectWidth };

// given is the text with its line breaks as it enters the field. shown is the exact text the field
// must hold afterwards, and the text the saved file must have between quotes.
struct LineBreakCase {
    Source source;
    Field field;
    QString given, shown;
};

class LineBreaks : public FormTest, public ::testing::WithParamInterface<LineBreakCase> {
protected:
    TextField* fieldOf(Field field) const {
        switch (field) {
            case Field::RoomName:
                return form->Text7;
            case Field::ObjectName:
                return form->Text1[2];
            case Field::ObjectWidth:
                return form->Text2[3];
        }
        return nullptr;
    }

    // A saved default layout with the given text in place of the field's.
    QString layoutWith(Field field, const QString& text) {
        // The room gets a name of its own so that its quoted text can be found in the saved file.
        // The name and width fields are found by their defaults, "Object" and "615".
        form->Text7->setText(QStringLiteral("Hall"));
        EXPECT_FALSE(form->savefile(folder() + QStringLiteral("base.txt")));
        QFile file(folder() + QStringLiteral("base.txt"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // The split comes before the replacement, so a CR LF inside the given text cannot shift
        // the line indices used below.
        QStringList lines =
            fromCp932(file.readAll()).value_or(QString()).split(QStringLiteral("\r\n"));
        const QString quoted = QLatin1Char('"') + text + QLatin1Char('"');
        if (field == Field::RoomName) lines[2].replace(QStringLiteral("\"Hall\""), quoted);
        if (field == Field::ObjectName) lines[5].replace(QStringLiteral("\"Object\""), quoted);
        if (field == Field::ObjectWidth) lines[6].replace(QStringLiteral("\"615\""), quoted);
        const QString path = folder() + QStringLiteral("given.txt");
        QFile given(path);
        EXPECT_TRUE(given.open(QIODevice::WriteOnly));
        // The break goes into the file raw, inside the quotes, so the item itself runs over a line
        // end. The QFile closes when the function returns, before enter loads the path.
        given.write(*toCp932(lines.join(QStringLiteral("\r\n"))));
        return path;
    }

    void enter(const LineBreakCase& c) {
        TextField* field = fieldOf(c.field);
        switch (c.source) {
            case Source::Pasted:
                QApplication::clipboard()->setText(c.given);
                field->takeFocus();
                // With everything selected, the paste replaces the old text instead of being
                // inserted into it.
                field->selectAll();
                field->paste();
                break;
            case Source::SetFromCode:
                field->setText(c.given);
                break;
            case Source::Loaded: {
                // layoutWith must run before init(), because it renames the room on the form and
                // saves from it.
                const QString path = layoutWith(c.field, c.given);
                form->init();
                form->loadfile(path);
                break;
            }
        }
    }
};

TEST_P(LineBreaks, BecomeASpaceInTheFieldTheCaptionAndTheFile) {
    const LineBreakCase& c = GetParam();
    if (c.field != Field::RoomName) form->Text7->setText(QStringLiteral("Hall"));
    enter(c);
    TextField* field = fieldOf(c.field);
    EXPECT_EQ(field->text(), c.shown);
    // The name is read back from the field, so the caption and the file name are checked against
    // what the user sees.
    const QString room = form->Text7->text();
    EXPECT_FALSE(room.contains(u'\r') || room.contains(u'\n'));
    EXPECT_EQ(form->Frame1->caption(), QStringLiteral("[") + room + QStringLiteral("'s Data]"));
    if (c.field == Field::ObjectWidth) {
        // The width's change ran with the text shown: a number with a blank.
        EXPECT_EQ(form->Picture1[3]->twips().width(), strictNumber(c.shown).value_or(615));
    }

    form->M_save_Click();
    QFile saved(folder() + room + QStringLiteral(".txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << saved.fileName().toStdString();
    const QByteArray bytes = saved.readAll();
    // The 16 lines are three head lines, twelve objects and the view marks. Equal counts of CR LF,
    // LF and CR rule out a lone break: one stray LF in a name would make 17 LF against 16 pairs.
    EXPECT_EQ(bytes.count("\r\n"), 16);
    EXPECT_EQ(bytes.count('\n'), 16);
    EXPECT_EQ(bytes.count('\r'), 16);
    EXPECT_TRUE(fromCp932(bytes).value_or(QString()).contains(QLatin1Char('"') + c.shown +
                                                              QLatin1Char('"')));
}

std::vector<LineBreakCase> lineBreakCases() {
    std::vector<LineBreakCase> cases;
    for (Source source : {Source::Pasted, Source::SetFromCode, Source::Loaded}) {
        // Each source runs the same six texts, 18 cases in all. They cover LF, CR and CR LF, the
        // last of which must give one space and not two. Breaks at the start or end also become
        // spaces and are not trimmed, as in " Desk ".
        cases.push_back({source, Field::RoomName, QStringLiteral("Big\nHall"), "Big Hall"});
        cases.push_back({source, Field::RoomName, QStringLiteral("大\r\n広間"), "大 広間"});
        cases.push_back({source, Field::ObjectName, QStringLiteral("Sofa\rBed"), "Sofa Bed"});
        cases.push_back({source, Field::ObjectName, QStringLiteral("\r\nDesk\n"), " Desk "});
        cases.push_back({source, Field::ObjectWidth, QStringLiteral("1230\r\n"), "1230 "});
        cases.push_back({source, Field::ObjectWidth, QStringLiteral("12\n30"), "12 30"});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(PastedSetOrLoaded, LineBreaks, ::testing::ValuesIn(lineBreakCases()));

}  // namespace

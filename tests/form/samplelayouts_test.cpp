// The sample layouts in tests/data/layouts, which the fuzzers start from and
// the benchmarks load, are layouts the program reads: a sample that stopped
// loading would leave the fuzzers and the benchmarks on a file the loader
// turns away early.
#include "formfixture.h"
#include "toolkit/prompter.h"

namespace {

struct SampleLayout {
    const char* file;
    bool oldFormat;  // 1.1: the loader asks before reading it
    const char* room;
    int object;  // one the file names, with its name and width text
    const char* name;
    const char* width;
};

void PrintTo(const SampleLayout& c, std::ostream* os) {
    *os << c.file;
}

class SampleLayoutTest : public FormTest, public ::testing::WithParamInterface<SampleLayout> {};

TEST_P(SampleLayoutTest, LoadsItsRoomAndItsObjects) {
    const SampleLayout& c = GetParam();
    if (c.oldFormat) prompter.messageAnswers.push_back(kAnswerYes);
    form->loadfile(QStringLiteral(KOVELTA_TEST_DATA "/layouts/") + QLatin1String(c.file));
    EXPECT_EQ(prompter.asked.size(), c.oldFormat ? 1u : 0u);
    EXPECT_EQ(form->Text7->text(), QString::fromUtf8(c.room));
    EXPECT_EQ(form->Text1[c.object]->text(), QString::fromUtf8(c.name));
    EXPECT_EQ(form->Text2[c.object]->text(), QString::fromUtf8(c.width));
}

const SampleLayout kSampleLayouts[] = {
    {"furnished-2.0.txt", false, "居間", 0, "ソファ", "1800"},
    {"furnished-1.1.txt", true, "寝室", 0, "ベッド(○)", "1800"},
    {"default-rows-2.0.txt", false, "居間", 1, "ベッド", "615"},
    {"default-rows-1.1.txt", true, "Room7", 0, "Bed(○)", "615"},
};

INSTANTIATE_TEST_SUITE_P(Table, SampleLayoutTest, ::testing::ValuesIn(kSampleLayouts));

}  // namespace

// The micro-benchmarks and growth series on a real Form1 under the offscreen
// platform. Takes Google Benchmark's own flags, and --markdown=FILE to write
// the results' tables for bench/results.md.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryFile>

#include <cstring>
#include <fstream>
#include <string>

#include "markdown.h"
#include "scaledscreen.h"
#include "summaryreporter.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::string markdownFile;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        constexpr const char* kFlag = "--markdown=";
        if (std::strncmp(argv[i], kFlag, std::strlen(kFlag)) == 0)
            markdownFile = argv[i] + std::strlen(kFlag);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;

    QTemporaryFile screens;
    addScaledOffscreenScreen(screens);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    if (markdownFile.empty()) return 0;
    std::ofstream out(markdownFile);
    out << markdownReport(reporter);
    return out ? 0 : 1;
}

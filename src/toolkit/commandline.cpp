/*
 * Answers a lone recognised option on standard output and leaves every other command line to the
 * caller.
 */
#include "toolkit/commandline.h"

#include <QFileInfo>
#include <cstdio>
#include <cstring>

std::optional<int> answerInfoRequest(int argc, char* argv[], const InfoTexts& texts) {
    if (argc != 2 || QFileInfo::exists(QString::fromLocal8Bit(argv[1]))) return std::nullopt;
    QString text;
    if (std::strcmp(argv[1], "--help") == 0) {
        text = texts.help();
    } else if (std::strcmp(argv[1], "--version") == 0) {
        text = texts.version();
    } else {
        return std::nullopt;
    }
    std::fputs(text.toLocal8Bit().constData(), stdout);
    // Output is buffered, so a failed write may show only here; it gives status 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

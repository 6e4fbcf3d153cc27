#include "toolkit/commandline.h"

#include <QFileInfo>
#include <cstdio>
#include <cstring>

#include "layout/messages.h"

namespace {

const char kUsage[] =
    "Usage: kovelta [FILE]\n"
    "Plans how furniture is arranged in a room.\n"
    "\n"
    "FILE is a layout file to open at start-up. The whole command line is its\n"
    "path, blanks and quotes included, so a path with blanks needs no quotes.\n"
    "\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n"
    "(each only when given alone and no file of that name exists)\n"
    "\n"
    "In the window, Ctrl+Z undoes the last change to the layout, and\n"
    "Ctrl+Shift+Z or Ctrl+Y redoes it.\n"
    "\n"
    "Layouts are saved in the program's folder when you can write to it,\n"
    "otherwise in Kovelta inside your documents folder (~/Documents/Kovelta).\n";

}  // namespace

std::optional<int> answerInfoRequest(int argc, char* argv[]) {
    if (argc != 2 || QFileInfo::exists(QString::fromLocal8Bit(argv[1]))) return std::nullopt;
    if (std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kUsage, stdout);
    } else if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s %s\n", kProgramName, KOVELTA_VERSION);
    } else {
        return std::nullopt;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

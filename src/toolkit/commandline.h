#pragma once

#include <QString>
#include <functional>
#include <optional>

// What `kovelta --help` and `kovelta --version` print; asked for only when
// one of them is printed.
struct InfoTexts {
    std::function<QString()> help;
    std::function<QString()> version;
};

// `kovelta --help` and `kovelta --version` print their text and end the
// program before any window opens, but only when no file of that name
// exists: the whole command line is the path of a layout to load, so a file
// named --help loads like any other. Gives the exit status when the command
// line was answered here, nothing when the program is to start.
std::optional<int> answerInfoRequest(int argc, char* argv[], const InfoTexts& texts);

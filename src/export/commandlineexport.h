#pragma once

#include <optional>

// `kovelta --export OUT [--scale N] LAYOUT` (exportarguments.h): loads
// LAYOUT as the window does, answering Yes to the old-file question, and
// writes its plan to OUT, with no window shown and no display needed.
// Prints nothing on success; otherwise one line on standard error in the
// user's language. Run first thing in main, before the application object
// exists: gives the exit status when the command line asks for an export,
// nothing when the program is to start as usual (also when the whole
// command line names an existing file, which is then the layout to open).
std::optional<int> runCommandLineExport(int argc, char* argv[]);

// The exit statuses of an export.
inline constexpr int kExportUsageError = 2;  // the command line itself is wrong
inline constexpr int kExportLayoutUnreadable = 3;
inline constexpr int kExportWriteFailed = 4;

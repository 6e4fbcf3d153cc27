#pragma once

#include <QApplication>
#include <memory>

// Creates the application object. When no window system can be reached (no
// display, or one that refuses the connection), Qt would abort with advice
// meant for a broken installation; instead one line on standard error says
// that Kovelta needs a graphical desktop, and the program exits with status 1.
std::unique_ptr<QApplication> openApplicationOrExit(int& argc, char* argv[]);

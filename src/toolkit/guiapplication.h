#pragma once

#include <QApplication>
#include <memory>

// Creates the application object. When no window system can be reached (no
// display, or one that refuses the connection), Qt would abort with advice
// meant for a broken installation; instead `noWindowSystem` goes to standard
// error (one line saying what the program needs), and the program exits with
// status 1.
std::unique_ptr<QApplication> openApplicationOrExit(int& argc, char* argv[],
                                                    const QString& noWindowSystem);

#pragma once

#include <QString>
#include <random>

// What the program asks of the system: its own folder, its command line as
// one text, and random numbers.
class Platform {
public:
    Platform(QString programFolder, QString commandLine)
        : programFolder_(std::move(programFolder)), commandLine_(std::move(commandLine)) {}

    // The running program's folder and the arguments after its name (what
    // the toolkit left of main's), joined by single spaces and not trimmed.
    // Both keep their bytes as given (see pathbytes.h), so a folder or file
    // named in Shift_JIS is found again.
    static Platform fromApplication(int argc, char* argv[]);

    // The folder without a trailing separator (except the root, "/").
    QString programFolder() const { return programFolder_; }
    QString commandLine() const { return commandLine_; }

    void seedFromClock();
    // A number in [0, 1).
    double random();

private:
    QString programFolder_;
    QString commandLine_;
    std::mt19937 generator_;
};

#pragma once

#include <QString>

class Prompter;

// The file-open dialog control: preset its file name, show it, read the file
// name afterwards. Cancelling leaves the file name as it was.
class CommonDialog {
public:
    explicit CommonDialog(Prompter& prompter) : prompter_(prompter) {}

    QString fileName() const { return fileName_; }
    void setFileName(const QString& fileName) { fileName_ = fileName; }
    void showOpen();

private:
    Prompter& prompter_;
    QString fileName_;
};

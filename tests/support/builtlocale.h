#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A system locale such as "de_DE.UTF-8" built with localedef into a
// temporary folder and made the process's C library locale (setlocale with
// LOCPATH pointing at the folder) for this object's life. Test machines carry
// only the C locales; afterwards the process has its former locale and
// LOCPATH again, and the folder is gone.
class BuiltLocale {
public:
    explicit BuiltLocale(const QString& name);
    ~BuiltLocale();
    BuiltLocale(const BuiltLocale&) = delete;
    BuiltLocale& operator=(const BuiltLocale&) = delete;

    // Empty when the locale is in force; otherwise what went wrong.
    QString problem() const { return problem_; }

private:
    QTemporaryDir folder_;
    QString problem_;
    QByteArray previousLocale_;
    bool hadLocpath_ = false;
    QByteArray previousLocpath_;
};

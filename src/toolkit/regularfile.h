#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

// Reading files that the user named (on the command line, in a layout file).
// The file is opened first and what was opened is checked after, through
// the descriptor, so nothing can put a pipe or a device in its place between
// a check and the open; the open itself never waits for a pipe's writer.

// A descriptor open for reading on `path`, or -1 when it cannot be opened
// or is not a regular file. The caller closes it.
int openRegularFile(const QString& path);

// The same, as `file` opened for reading on that descriptor (which it then
// owns); false, with `file` closed, when there is none.
bool openRegularFile(const QString& path, QFile& file);

// At most `limit` bytes from the start of the regular file `path`; nothing
// when it cannot be opened, is not a regular file, or a read fails.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit);

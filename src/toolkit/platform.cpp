#include "toolkit/platform.h"

#include <limits.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QStringList>
#include <chrono>

#include "toolkit/pathbytes.h"

namespace {

// The folder of the running program, read from the kernel's own link, so
// that its bytes are the folder's; Qt's own answer decodes them as UTF-8.
QString programFolderOf() {
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0 || length == sizeof buffer) return QCoreApplication::applicationDirPath();
    const QByteArray path(buffer, length);
    const qsizetype slash = path.lastIndexOf('/');
    return pathText(slash <= 0 ? QByteArray("/") : path.left(slash));
}

}  // namespace

Platform Platform::fromApplication(int argc, char* argv[]) {
    QByteArray commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    return Platform(programFolderOf(), pathText(commandLine));
}

void Platform::seedFromClock() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                       std::chrono::system_clock::now().time_since_epoch().count();
    generator_.seed(static_cast<std::mt19937::result_type>(ticks));
}

double Platform::random() {
    // 53 random bits over 2^53: always below 1, unlike generate_canonical,
    // which may round up to 1.
    const double high = generator_() >> 5;
    const double low = generator_() >> 6;
    return (high * 67108864.0 + low) / 9007199254740992.0;
}

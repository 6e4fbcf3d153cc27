#include "toolkit/platform.h"

#include <QCoreApplication>
#include <QStringList>
#include <chrono>

Platform Platform::fromApplication() {
    return Platform(QCoreApplication::applicationDirPath(),
                    QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')));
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

#include "export/paper.h"

#include <langinfo.h>

#include <QLocale>
#include <cstdint>

Paper localePaper() {
#ifdef _NL_PAPER_WIDTH
    // glibc gives the paper's size in millimetres, as the word of the result.
    const auto widthMm =
        static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
    const auto heightMm =
        static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
    if (widthMm > 0 && heightMm > 0) return paperForSize(widthMm, heightMm);
#endif
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter : Paper::A4;
}

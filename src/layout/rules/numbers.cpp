#include "layout/rules/numbers.h"

#include <locale.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool isIgnoredBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

double fitToDouble(long double value) {
    if (value > DBL_MAX) return DBL_MAX;
    return static_cast<double>(value);
}

// Digits of a whole number in base 8 or 16, from position `at`.
double radixNumber(const std::string& s, size_t at, int base) {
    long double value = 0;
    for (; at < s.size(); ++at) {
        const char c = s[at];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0 || digit >= base) break;
        value = value * base + digit;
    }
    return fitToDouble(value);
}

// The longest prefix of `s` shaped like [sign] digits [. digits] [E [sign] digits].
std::string decimalPrefix(const std::string& s) {
    size_t i = 0;
    const auto digits = [&] {
        const size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - start;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return {};
    const size_t beforeExponent = i;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() == 0) i = beforeExponent;
    }
    return s.substr(0, i);
}

// A plain whole number: an optional sign and ASCII digits. Sizes and positions
// are nearly always written so, and every locale reads them alike, so they
// skip the locale's general parser, which costs far more (and for a long text
// of digits, milliseconds per thousand of them). Up to 15 digits a double holds
// the value exactly; longer ones get the correctly rounded value, as the
// locale's parser gives them, and none beyond a double's range. Nothing when
// the text is not such a number.
std::optional<std::optional<double>> plainWholeNumber(QStringView s) {
    constexpr qsizetype kExactDigits = 15;
    const bool negative = s.startsWith(u'-');
    const QStringView digits = negative || s.startsWith(u'+') ? s.mid(1) : s;
    if (digits.isEmpty()) return std::nullopt;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') return std::nullopt;
    }
    // Leading zeros change nothing; more digits than a double's largest
    // value has make a number beyond its range.
    constexpr qsizetype kLargestDigits = 309;
    qsizetype zeros = 0;
    while (zeros + 1 < digits.size() && digits[zeros] == u'0') ++zeros;
    const QStringView significant = digits.mid(zeros);
    if (significant.size() > kLargestDigits) return std::optional<double>();
    if (significant.size() <= kExactDigits) {
        double value = 0;
        for (QChar c : significant) value = value * 10 + (c.unicode() - u'0');
        return std::optional<double>(negative ? -value : value);
    }
    static const locale_t cNumbers = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    const std::string ascii = s.toLatin1().toStdString();
    const double value = strtod_l(ascii.c_str(), nullptr, cNumbers);
    if (!std::isfinite(value)) return std::optional<double>();
    return std::optional<double>(value);
}

}  // namespace

QLocale systemNumbers() {
    // The variables Qt reads for the system's number settings, in its order.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QByteArray name = qgetenv(variable);
        if (!name.isEmpty()) return QLocale(QString::fromLatin1(name));
    }
    return QLocale::c();
}

double lenientNumber(const QString& text) {
    std::string s;
    s.reserve(text.size());
    for (QChar c : text) {
        if (isIgnoredBlank(c)) continue;
        // Anything outside ASCII ends a number; keep it as a stop mark.
        s.push_back(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x7f');
    }
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h') return radixNumber(s, 2, 16);
        if (s[1] == 'O' || s[1] == 'o') return radixNumber(s, 2, 8);
    }
    const std::string number = decimalPrefix(s);
    if (number.empty()) return 0;
    // The decimal mark is "." whatever the user's locale: strtod alone would
    // take LC_NUMERIC's, which Qt sets from the environment.
    static const locale_t cNumbers = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    const double value = strtod_l(number.c_str(), nullptr, cNumbers);
    if (std::isinf(value)) return std::copysign(DBL_MAX, value);
    return value;
}

std::optional<double> strictNumber(const QString& text, const QLocale& locale) {
    QStringView trimmed = text;
    while (trimmed.startsWith(u' ')) trimmed = trimmed.mid(1);
    while (trimmed.endsWith(u' ')) trimmed.chop(1);
    if (trimmed.isEmpty()) return std::nullopt;
    if (const auto whole = plainWholeNumber(trimmed)) return *whole;
    const QString groupSeparator = locale.groupSeparator();
    for (QChar c : trimmed) {
        if (c.isSpace() && !groupSeparator.contains(c)) return std::nullopt;
    }
    bool ok = false;
    const double value = locale.toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

#include "layoutfile/rules/cp932.h"

#include <iconv.h>

#include <QSysInfo>

#include <algorithm>
#include <cerrno>

namespace {

class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Iconv() {
        if (valid()) iconv_close(cd_);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    bool valid() const { return reinterpret_cast<qintptr>(cd_) != -1; }
    iconv_t handle() const { return cd_; }

private:
    iconv_t cd_;
};

// Converts all of `input`; each sequence the converter refuses is written as
// `replacement` and skipped, `skipLength` bytes at a time (at least one).
template <typename SkipLength>
std::optional<QByteArray> convert(const char* to, const char* from, QByteArrayView input,
                                  QByteArrayView replacement, SkipLength skipLength) {
    Iconv cd(to, from);
    if (!cd.valid()) return std::nullopt;
    QByteArray result;
    result.reserve(input.size() + input.size() / 2);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = static_cast<size_t>(input.size());
    while (inLeft > 0) {
        char buffer[4096];
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        const size_t converted = iconv(cd.handle(), &in, &inLeft, &out, &outLeft);
        const int error = errno;
        result.append(buffer, out - buffer);
        if (converted != static_cast<size_t>(-1) || error == E2BIG) continue;
        // EILSEQ (not convertible) or EINVAL (cut off by the end of the input).
        result.append(replacement);
        const size_t skip = std::clamp<size_t>(skipLength(*in), 1, inLeft);
        in += skip;
        inLeft -= skip;
    }
    return result;
}

// The length of the UTF-8 sequence that starts with `lead`.
size_t utf8Length(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF0) return 4;
    if (byte >= 0xE0) return 3;
    if (byte >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::optional<QByteArray> toCp932(QStringView text) {
    // Qt writes a lone surrogate as U+FFFD, which then becomes the replacement too.
    return convert("CP932", "UTF-8", text.toUtf8(), QByteArrayView(&kCp932Replacement, 1),
                   utf8Length);
}

// Straight into the string's own UTF-16: each byte, or lead and trail byte,
// is one character of the Basic Multilingual Plane, and each byte refused one
// U+FFFD, so the text never has more characters than the file has bytes.
std::optional<QString> fromCp932(QByteArrayView bytes) {
    constexpr const char* kUtf16 =
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";
    Iconv cd(kUtf16, "CP932");
    if (!cd.valid()) return std::nullopt;
    QString text(bytes.size(), Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = static_cast<size_t>(bytes.size());
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    char* out = reinterpret_cast<char*>(begin);
    size_t outLeft = static_cast<size_t>(bytes.size()) * sizeof(char16_t);
    while (inLeft > 0) {
        if (iconv(cd.handle(), &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1)) break;
        // EILSEQ (not convertible) or EINVAL (cut off by the end of the input);
        // E2BIG cannot happen while the text has a character for each byte.
        if (errno == E2BIG) return std::nullopt;
        *reinterpret_cast<char16_t*>(out) = u'\uFFFD';
        out += sizeof(char16_t);
        outLeft -= sizeof(char16_t);
        ++in;
        --inLeft;
    }
    text.truncate(reinterpret_cast<char16_t*>(out) - begin);
    return text;
}

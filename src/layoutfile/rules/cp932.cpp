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

namespace {

// A CP932 lead byte, which starts a character of two bytes; its trail byte
// may be any byte, ASCII included.
bool isLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The end of the characters from `at` on that are not ASCII, each lead byte
// taken with the byte after it: where the next ASCII character starts.
const char* endOfNonAscii(const char* at, const char* end) {
    while (at < end && static_cast<unsigned char>(*at) >= 0x80)
        at += isLeadByte(static_cast<unsigned char>(*at)) && at + 1 < end ? 2 : 1;
    return at;
}

}  // namespace

// Straight into the string's own UTF-16: each byte, or lead and trail byte,
// is one character of the Basic Multilingual Plane, and each byte refused one
// U+FFFD, so the text never has more characters than the file has bytes.
// ASCII, whose bytes CP932 reads as themselves, is copied without the
// converter; it gets the runs of other characters, each ending where a
// character ends.
std::optional<QString> fromCp932(QByteArrayView bytes) {
    constexpr const char* kUtf16 =
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";
    Iconv cd(kUtf16, "CP932");
    if (!cd.valid()) return std::nullopt;
    QString text(bytes.size(), Qt::Uninitialized);
    const char* in = bytes.data();
    const char* const end = in + bytes.size();
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = begin;
    while (in < end) {
        while (in < end && static_cast<unsigned char>(*in) < 0x80) *out++ = char16_t(*in++);
        char* from = const_cast<char*>(in);
        size_t inLeft = static_cast<size_t>(endOfNonAscii(in, end) - in);
        char* to = reinterpret_cast<char*>(out);
        size_t outLeft = static_cast<size_t>(end - in) * sizeof(char16_t);
        if (inLeft > 0 &&
            iconv(cd.handle(), &from, &inLeft, &to, &outLeft) == static_cast<size_t>(-1)) {
            // EILSEQ (not convertible) or EINVAL (cut off by the end): the
            // byte is skipped, and the characters are found again from the
            // next one, as the converter would. E2BIG cannot happen while
            // the text has a character for each byte.
            if (errno == E2BIG) return std::nullopt;
            *reinterpret_cast<char16_t*>(to) = u'\uFFFD';
            to += sizeof(char16_t);
            ++from;
        }
        in = from;
        out = reinterpret_cast<char16_t*>(to);
    }
    text.truncate(out - begin);
    return text;
}

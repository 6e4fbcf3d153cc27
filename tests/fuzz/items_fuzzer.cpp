// Reads every item of arbitrary bytes, decoded as CP932, the way a layout
// file is read. The reader must end, one read per character at most, and
// whatever it reads the writer must write back so that it reads the same.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "layoutfile/rules/cp932.h"
#include "layoutfile/rules/itemreader.h"
#include "layoutfile/rules/itemwriter.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

// One item written by the writer, through CP932 and back.
std::optional<Item> writtenAndRead(const QString& written) {
    const auto bytes = toCp932(written);
    check(bytes.has_value());
    const auto text = fromCp932(*bytes);
    check(text.has_value());
    return ItemReader(*text).next();
}

void checkRoundTrip(const Item& item) {
    switch (item.kind) {
        case ItemKind::Text: {
            // The writer's replacements: the full-width quote for a quote, and
            // for U+FFFD, which CP932 cannot hold, a question mark.
            QString expected = item.text;
            expected.replace(QLatin1Char('"'), QChar(0xFF02));
            expected.replace(QChar(0xFFFD), QLatin1Char(kCp932Replacement));
            const auto read = writtenAndRead(textItem(item.text));
            check(read && read->kind == ItemKind::Text && read->text == expected);
            break;
        }
        case ItemKind::Number: {
            check(std::isfinite(item.number));
            const auto read = writtenAndRead(numberItem(item.number));
            check(read && read->kind == ItemKind::Number && read->number == item.number);
            break;
        }
        case ItemKind::Boolean: {
            const auto read = writtenAndRead(booleanItem(item.boolean));
            check(read && read->kind == ItemKind::Boolean && read->boolean == item.boolean);
            break;
        }
        case ItemKind::Empty:
            check(item.text.isEmpty());
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fromCp932(QByteArrayView(reinterpret_cast<const char*>(data), size));
    check(text.has_value());
    ItemReader reader(*text);
    qsizetype reads = 0;
    while (const auto item = reader.next()) {
        check(++reads <= text->size());
        checkRoundTrip(*item);
    }
    return 0;
}

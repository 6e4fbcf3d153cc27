#pragma once

#include <QString>
#include <optional>

enum class ItemKind { Text, Number, Boolean, Empty };

// One item of a layout file. Only the member that belongs to its kind is set.
struct Item {
    Item() = default;
    Item(ItemKind kind, QString text = QString(), double number = 0, bool boolean = false)
        : kind(kind), text(std::move(text)), number(number), boolean(boolean) {}

    ItemKind kind = ItemKind::Empty;
    QString text;
    double number = 0;
    bool boolean = false;
    // A text's strict reading, once it has been taken: a text holder may be
    // converted for many fields, and a long text read again for each of
    // them would make loading quadratic in its length.
    std::optional<std::optional<double>> textNumber;

    bool operator==(const Item& other) const {
        return kind == other.kind && text == other.text && number == other.number &&
               boolean == other.boolean;
    }
};

// Reads the items of a layout file one at a time, from its decoded text.
// Commas and line ends (CR LF, LF or CR) both end an item, so a read takes the
// next item wherever it lies:
// - blanks and tabs before an item are skipped;
// - an item that begins with a double quote is a text running to the next
//   double quote (commas and line ends included; to the end of the file when
//   there is none); anything after it up to the next comma or line end is
//   skipped;
// - any other item runs to the next comma or line end: #TRUE# and #FALSE# are
//   booleans, a whole item that reads strictly as a number with "." as the
//   decimal mark is a number, anything else a text (trailing blanks kept);
// - nothing between two separators is an empty item;
// - a read with nothing but blanks and tabs left gives nothing.
// Every read that gives an item moves past at least one character, so reading
// until nothing comes back ends after at most one read per character.
class ItemReader {
public:
    explicit ItemReader(QString text) : text_(std::move(text)) {}

    std::optional<Item> next();

private:
    bool atSeparator() const;
    // Moves past the comma or line end at the reading position, if any.
    void skipSeparator();

    QString text_;
    qsizetype position_ = 0;
};

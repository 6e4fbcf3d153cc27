/*
 * Fills the named holders from the reader and converts what they hold. Both read and setNumber
 * replace a whole Item, and numberOf does the conversion that wholeNumberOf and equalsTruth build
 * on, so a text without a number gives nothing in all three.
 */
#include "layoutfile/rules/holders.h"

#include <QLocale>
#include <cmath>

#include "layout/rules/decimaltext.h"
#include "layout/rules/numbers.h"

bool Holders::read(std::initializer_list<Name> names) {
    for (Name name : names) {
        std::optional<Item> item = reader_.next();
        if (!item) return false;
        // Taken once here, even when it comes out as no number, so numberOf does not read the text
        // again.
        if (item->kind == ItemKind::Text) item->textNumber = strictNumber(item->text);
        items_[name] = std::move(*item);
    }
    return true;
}

void Holders::setNumber(Name name, double value) {
    items_[name] = Item{ItemKind::Number, QString(), value, false};
}

QString textOf(const Item& item) {
    switch (item.kind) {
        case ItemKind::Text:
            return item.text;
        case ItemKind::Number:
            return plainDecimalText(item.number);
        case ItemKind::Boolean:
            return item.boolean ? QStringLiteral("True") : QStringLiteral("False");
        case ItemKind::Empty:
            return QString();
    }
    return QString();
}

std::optional<double> numberOf(const Item& item) {
    switch (item.kind) {
        case ItemKind::Text:
            return item.textNumber ? *item.textNumber : strictNumber(item.text);
        case ItemKind::Number:
            return item.number;
        case ItemKind::Boolean:
            return item.boolean ? -1.0 : 0.0;
        case ItemKind::Empty:
            return 0.0;
    }
    return std::nullopt;
}

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
std::optional<double> wholeNumberOf(const Item& item) {
    const std::optional<double> number = numberOf(item);
    if (!number) return std::nullopt;
    return std::nearbyint(*number);
}

// A number 1 equals neither truth: it is compared with -1 for true and with 0 for false.
std::optional<bool> equalsTruth(const Item& item, bool truth) {
    const std::optional<double> number = numberOf(item);
    if (!number) return std::nullopt;
    return *number == (truth ? -1.0 : 0.0);
}

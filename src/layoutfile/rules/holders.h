#pragma once

#include <QString>
#include <array>
#include <initializer_list>
#include <optional>

#include "layoutfile/rules/itemreader.h"

// The eight holders A to H that loading reads items into, and the ways an
// item converts to what a field takes. A read fills the holders it names in
// order; one that finds the end of the file stops there, and the holders it
// did not reach keep what they held, so later steps reuse those values.
class Holders {
public:
    enum Name { A, B, C, D, E, F, G, H };

    explicit Holders(ItemReader& reader) : reader_(reader) {}

    // Fills the named holders in order; false when the file ran out first.
    bool read(std::initializer_list<Name> names);

    const Item& operator[](Name name) const { return items_[name]; }
    void setNumber(Name name, double value);

private:
    ItemReader& reader_;
    std::array<Item, 8> items_{};
};

// The text a text field takes: a number as its plain decimal, a boolean as
// True or False, an empty holder as "".
QString textOf(const Item& item);

// The number a number field takes: a text by its strict reading (nothing when
// it has none), a boolean -1 or 0, an empty holder 0.
std::optional<double> numberOf(const Item& item);

// The same, rounded to a whole number, halves to the even one.
std::optional<double> wholeNumberOf(const Item& item);

// Whether the holder equals true (-1) or false (0), compared as numbers;
// nothing when it is a text with no number to compare.
std::optional<bool> equalsTruth(const Item& item, bool truth);

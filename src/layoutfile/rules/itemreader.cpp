/*
 * Cuts the text into items, with position_ as the only state that moves. A call to next skips
 * blanks, takes a quoted or a plain item and then passes its separator, so a comma at the very end
 * of the text is followed by nothing, not by an empty item.
 */
#include "layoutfile/rules/itemreader.h"

#include <QLocale>

#include "layout/rules/numbers.h"

// Needs position_ inside the text; the callers test that first.
bool ItemReader::atSeparator() const {
    const QChar c = text_[position_];
    return c == u',' || c == u'\r' || c == u'\n';
}

void ItemReader::skipSeparator() {
    if (position_ >= text_.size()) return;
    const QChar c = text_[position_];
    if (c == u',' || c == u'\n') {
        ++position_;
    } else if (c == u'\r') {
        ++position_;
        // CR LF is one line end; taken as two, it would add an empty item.
        if (position_ < text_.size() && text_[position_] == u'\n') ++position_;
    }
}

std::optional<Item> ItemReader::next() {
    const qsizetype size = text_.size();
    while (position_ < size && (text_[position_] == u' ' || text_[position_] == u'\t')) {
        ++position_;
    }
    if (position_ >= size) return std::nullopt;

    if (text_[position_] == u'"') {
        const qsizetype start = position_ + 1;
        qsizetype close = text_.indexOf(u'"', start);
        if (close < 0) close = size;
        Item item{ItemKind::Text, text_.mid(start, close - start)};
        // Without a closing quote, close is already the size, and the bound keeps position_ from
        // passing the end.
        position_ = std::min(close + 1, size);
        while (position_ < size && !atSeparator()) ++position_;
        skipSeparator();
        return item;
    }

    const qsizetype start = position_;
    while (position_ < size && !atSeparator()) ++position_;
    const QString raw = text_.mid(start, position_ - start);
    skipSeparator();

    if (raw.isEmpty()) return Item{};
    if (raw == u"#TRUE#") return Item{ItemKind::Boolean, {}, 0, true};
    if (raw == u"#FALSE#") return Item{ItemKind::Boolean, {}, 0, false};
    if (const auto number = strictNumber(raw, QLocale::c())) {
        return Item{ItemKind::Number, {}, *number};
    }
    return Item{ItemKind::Text, raw};
}

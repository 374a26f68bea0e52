#pragma once
// The "label=value" lines of the Geodimeter books, read row by row: the one reading of
// their lines that the traverse, radial and cross-section grammars and the record
// helpers' label block share.
#include "fieldbook/RecordText.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zv::fieldbook::detail {

// The "label=value" lines of the Geodimeter books read row by row, each line checked as
// text. A line splits as SplitLabelValue splits it (the label the whole number before the
// first "=" among its first 15 characters, 0 when that is no number; the value all after
// it), with three refusals naming the book and the line where the old reading took a
// damaged line without a word: a line of text without that "=" (which would repeat the
// label and value of the line before, a sight's angle read again as its distance, a
// station header or a sight written twice), a label beyond the integers (the bare
// overflow) and a book that ends inside a record. A blank line holds no record: label 0.
class LabelRows {
public:
    // `keptLine`: a line the layout writes without "=" (the traverse book's station end
    // ">"), which keeps the label and value of the line before as the layout reads it.
    LabelRows(std::string_view raw, std::string_view fileName, std::string_view keptLine = {})
        : own_(text::RowReader::fromText(text::fromCp932OrUtf8(raw), bookName(fileName))), rows_(*own_),
          book_(bookName(fileName)), kept_(keptLine)
    {
    }
    // The lines of a book the caller reads row by row, from its next line on; refusals
    // name the book as the reader names it ("観測生データ" when it has no name).
    explicit LabelRows(text::RowReader& rows) : rows_(rows), book_(bookName(rows.fileName())) {}
    LabelRows(const LabelRows&) = delete;
    LabelRows& operator=(const LabelRows&) = delete;

    bool atEnd() const { return rows_.atEnd(); }
    // The next line, split into label() and value(); at the end of the book refused as
    // one that ends inside `what`.
    const std::string& next(std::string_view what = {})
    {
        if (rows_.atEnd()) {
            const std::string subject = what.empty() ? std::string("データ") : std::string(what);
            throw text::badLine(book_, std::max<size_t>(1, rows_.lineCount()), "（" + subject + "の途中でファイルが終わっています）");
        }
        line_ = text::trimmed(rows_.wholeLine(what));
        const size_t at = columns(line_, 1, 15).find('=');
        if (at == std::string::npos) {
            if (!kept_.empty() && line_ == kept_)
                return line_;
            if (!line_.empty())
                throw error("（ラベルの後に「=」がありません）");
            label_ = 0;
            value_.clear();
            return line_;
        }
        label_ = static_cast<int16_t>(wholeNumber(line_.substr(0, at), "ラベル"));
        value_ = line_.substr(at + 1);
        return line_;
    }
    int16_t label() const { return label_; }
    const std::string& value() const { return value_; }

    // The value as the plain number its label carries: refused when empty, garbled or
    // not finite.
    double number() const
    {
        if (text::trimmed(value_).empty())
            throw error("（ラベル " + std::to_string(label_) + " の値がありません）");
        return text::plainNumberItem(value_, book_, rows_.line(), 1);
    }
    // The value as a packed angle (D.MMSS, kept packed): a plain number, and one whose
    // degrees the angle conversion holds (below 32 768), or refused naming the book and
    // the line rather than raising the bare overflow when the sight is reduced.
    double angle() const { return text::packedAngleItem(number(), value_, book_, rows_.line(), 1); }
    // The leading number of a text of this line (a code, a part of the value), as the
    // layout reads it: refused only when not finite.
    double leadingNumber(std::string_view text) const { return text::numberItem(text, book_, rows_.line()); }
    // The leading number of `text` rounded to a 16-bit integer, as the layout reads its
    // codes and counts; one beyond the integers is refused, naming `what`.
    int wholeNumber(std::string_view text, std::string_view what) const
    {
        const double v = leadingNumber(text);
        try {
            return text::CInt(v);
        } catch (const text::RuntimeError&) {
            throw error("（" + std::string(what) + "「" + text::trimmed(text) + "」が整数の範囲を超えています）");
        }
    }

    text::RuntimeError error(std::string_view why) const { return text::badLine(book_, std::max<size_t>(1, rows_.line()), why); }
    const std::string& fileName() const { return book_; }
    size_t line() const { return rows_.line(); }

private:
    std::optional<text::RowReader> own_;   // the book's rows when read from its raw text
    text::RowReader& rows_;
    std::string book_, kept_, line_, value_;
    int16_t label_ = 0;
};

}  // namespace zv::fieldbook::detail

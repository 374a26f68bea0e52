#pragma once
// Rows and whole files of outside text read with the checks the legacy readers would
// skip: a row cut short of its layout, a number that is not finite, a line that is not
// text or is too long. A refused line is named by its file and number. The checks of
// single items and lines (badLine, numberItem, notText ...) are those of the item
// formats in LegacyText.h.
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::text {

// The items of one line of a legacy text file, as lineItems reads them, taken as texts
// and numbers. A number that is not finite and an item the line does not have are
// refused with badLine naming the file and line: a row cut short never reads as zeros.
// A line holding a tab outside quotes is refused on reading: the layouts separate their
// items with commas, and a tab stands where a spreadsheet's text export lost one.
class LineItems {
public:
    LineItems(std::string_view line, std::string_view fileName, std::size_t lineNumber);

    std::size_t size() const { return items_.size(); }
    std::size_t lineNumber() const { return line_; }
    const std::string& fileName() const { return file_; }
    // Refused unless the line holds at least `count` items.
    const LineItems& require(std::size_t count) const;
    // The item at `index` (from 0), trimmed of blanks; refused past the end.
    std::string text(std::size_t index) const;
    // The item at `index` as it stands; "" past the end (an optional trailing item).
    const std::string& raw(std::size_t index) const;
    // The item at `index` as a number: an empty item reads 0 (the layouts leave blank
    // what is 0), any other must be a whole plain number as plainNumber takes it ("7.8.9",
    // a quoted "7,5" or full-width digits are refused naming file, line and item, never
    // read as their leading part); refused past the end.
    double number(std::size_t index) const;
    // The item at `index` as a plain number: blanks around it allowed, nothing else;
    // refused when empty, past the end, not finite or with anything after the number
    // ("1x2", "12,5" split into two items never reaches here whole).
    double plainNumber(std::size_t index) const;
    // As plainNumber, but an item the row does not have, or an empty one, is `absent`:
    // the layout's optional trailing items and its blank-means-default fields.
    double plainNumberOr(std::size_t index, double absent) const;
    // A plain number rounded half to even to a 16-bit or 32-bit integer, as CInt and
    // CLng round; one beyond the integer's range is refused naming file and line, never
    // with the bare overflow error.
    int integer(std::size_t index) const;
    long longInteger(std::size_t index) const;
    // The item at `index`, trimmed, as a name or text: refused past the end, when it holds
    // a control byte (below 0x20 other than tab, or 0x7F), or when it is longer than
    // `maxBytes` (UTF-8 bytes), which no layout's field comes near.
    std::string name(std::size_t index, std::size_t maxBytes = kMaxNameBytes) const;
    // The whole line's items as read.
    const std::vector<std::string>& items() const { return items_; }

    static constexpr std::size_t kMaxNameBytes = 1000;
    // The error of this line, for a reader's own checks of what the items mean.
    RuntimeError error(std::string_view why) const;

private:
    friend class RowReader;
    // A line RowReader checked as text: it holds no line end and no end-of-file mark.
    struct TextLine {};
    LineItems(TextLine, std::string_view line, std::string_view fileName, std::size_t lineNumber);
    std::vector<std::string> items_;
    std::string file_;
    std::size_t line_;
};

// A legacy text file read row by row: each row's items come from that row only, so a
// row cut short is refused where it stands instead of borrowing items from the next line
// (the old `Input #` way). The lines are those of readTextLines (every line end, a UTF-8
// file of another tool, an end-of-file mark), checked as text on reading. A reader whose
// layout continues a record on the next line reads the next row for it explicitly.
class RowReader {
public:
    // Throws FileNotFound for a missing file and PathFileAccess (75) for a folder, FIFO
    // or device in its place.
    static RowReader fromFile(const std::filesystem::path& file, std::size_t maxBytes = 65536);
    // Lines already read (a test, or a reader that looked at the file first); `fileName`
    // names them in every refusal. The lines are checked as readTextLines checks them.
    static RowReader fromLines(std::vector<std::string> lines, std::string_view fileName,
                               std::size_t maxBytes = 65536);
    static RowReader fromText(std::string_view utf8, std::string_view fileName);

    // No row left: nothing but the empty lines an editor leaves after a file's last line,
    // so that a reader of rows to the end of the file stops before them. The lines
    // themselves stay readable (wholeLine, row) for a layout whose lines stand at fixed
    // places and may be empty.
    bool atEnd() const { return next_ >= rowsEnd_; }
    bool empty() const { return lines_.empty(); }
    // The line (from 1) of the row last read; 0 before the first.
    std::size_t line() const { return next_; }
    std::size_t lineCount() const { return lines_.size(); }
    const std::string& fileName() const { return file_; }

    // The next row's items, refused unless it holds at least `minItems`. At the end of the
    // file: refused as a file that ends inside `what` (a record, a block), naming the line
    // where it ends.
    LineItems row(std::size_t minItems = 0, std::string_view what = {});
    // As row, the items counted as `Input #` counts them: a comma at the line's end stands
    // before one more, empty, item ("D99," holds two; "TrL, 2, 1.5," three besides the
    // tag). For layouts whose last field may be left empty after its comma.
    LineItems inputRow(std::size_t minItems, std::string_view what = {});
    // The next line as it stands (`Line Input`), with the same end-of-file refusal.
    const std::string& wholeLine(std::string_view what = {});
    // The next line without reading it ("" at the end).
    const std::string& peek() const;
    // The same line where it stands in the reader's text, for a reader that only looks at
    // it: no text is made of it.
    std::string_view peekText() const;
    // Steps back over the row last read, for a reader that read one row too far to find
    // where a block ends.
    void unread();

    // The refusal of a file that ends before its end line, count or block close: badLine
    // at the last line (line 1 of an empty file), "（<what>の途中でファイルが終わっています）".
    RuntimeError endsInside(std::string_view what = {}) const;
    // The refusal of an empty file where data is required, naming the file.
    RuntimeError emptyFile() const;
    // A refusal of the row last read (line() ), for the reader's own checks.
    RuntimeError error(std::string_view why) const;

private:
    // A line of the text: where it starts and its bytes, without its line end.
    struct Line {
        std::size_t start, size;
    };
    RowReader(std::string text, std::vector<Line> lines, std::string fileName);
    std::string_view lineText(std::size_t i) const { return std::string_view(text_).substr(lines_[i].start, lines_[i].size); }
    const std::string& madeLine(std::size_t i) const;
    // The file's text, its lines read as they stand in it; a line asked for whole (wholeLine,
    // peek) is made a text once, in a place that stays while the reader lives.
    std::string text_;
    std::vector<Line> lines_;
    mutable std::vector<std::string> made_;
    std::string file_;
    std::size_t rowsEnd_ = 0;   // the line after the last one that is not empty
    std::size_t next_ = 0;
};

// One item of a line split by a reader of its own (a layout whose items are not those of
// lineItems) as LineItems::plainNumber takes it: refused naming the file, the line and
// the item's place (`index`, from 0) when empty, not finite or not a plain number.
double plainNumberItem(std::string_view item, std::string_view fileName, std::size_t line, std::size_t index);

// The degrees a packed angle item (degrees.minutesseconds, 35.3020 = 35° 30′ 20″) may
// hold, as its layout bounds them. The angle conversion holds the degrees in a 16-bit
// integer, so 32 768° or more in magnitude is refused whatever the layout says; the
// default degrees refuse that alone, so that no circle reading a survey can hold is
// refused. Minutes or seconds of 60 or more are no angle at all: "35.6520" would be read
// as 36° 05′ 20″ without a word, so every packed item is checked for them.
struct PackedAngleRange {
    double lowest = -32768;            // degrees, inclusive (a direction 0, a vertical angle -90)
    double highest = 32768;            // degrees, inclusive (a direction 360, a vertical angle 90)
};

// `value`, read from `item` (at `index`, from 0, of a line of `fileName`), checked as a
// packed angle: refused naming the file, the line and the item's place when its degrees
// lie outside `range` or reach 32 768 in magnitude, or, where the range says so, when its
// minutes or its seconds are 60 or more. The value is returned as it was read.
double packedAngleItem(double value, std::string_view item, std::string_view fileName, std::size_t line,
                       std::size_t index, const PackedAngleRange& range = {});

// The first item of the first line of `file`, as it stands, the heading several result
// files begin with (a route or river name): an empty file is refused naming the file, a
// name with control bytes or of megabytes naming the file and line.
std::string firstItemOfFile(const std::filesystem::path& file);

// The lines of a file as readLines gives them (CR LF, LF or CR line ends, a UTF-8 file of
// another tool decoded as UTF-8, an end-of-file mark at the very end dropped), refused with badLine when one is not text or is longer than `maxBytes`.
// Throws RuntimeError FileNotFound when the file is missing.
// The items of `line` as `Input #` counts them (lineItems, and one more, empty, after a
// comma at the line's end).
std::size_t inputItemCount(std::string_view line);

std::vector<std::string> readTextLines(const std::filesystem::path& file, std::size_t maxBytes = 65536);
// Takes off the empty lines an editor leaves after a file's last line, for a reader that
// takes a file's lines as a list of rows to its end (RowReader::atEnd stops before them
// alike). A layout whose lines stand at fixed places keeps its lines as they are.
void dropEmptyLinesAtEnd(std::vector<std::string>& lines);
// The check of readTextLines on lines already read (the end-of-file mark already dropped).
void checkTextLines(const std::vector<std::string>& lines, std::string_view fileName, std::size_t maxBytes = 65536);

}  // namespace zv::text

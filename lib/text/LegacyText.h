#pragma once
// Text files and the legacy item formats. Files are CP932 with CR LF line ends;
// readers accept CR LF or LF. Everything crossing this interface is UTF-8.
//
// The item formats:
//  - delimited reading: leading blanks skipped; a quoted item is taken without its
//    quotes (up to the closing quote, then up to the next comma or line end); a bare
//    item ends at a comma or the line end.
//  - quoting writer: texts in double quotes, numbers bare, items separated by commas.
//  - printing writer: texts as they are; a number with a blank for a positive sign
//    and one trailing blank.
#include "text/RuntimeError.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zv::text {

// All lines of a text file, decoded; throws RuntimeError FileNotFound when missing.
// A file missing under its exact name is read from a twin spelled in another case.
std::vector<std::string> readLines(const std::filesystem::path& file);
// The lines of a text already in memory, ended as readLines ends them (CR LF, LF or a
// CR alone), without their ends.
std::vector<std::string> textLines(std::string_view text);
// The same lines as views into `text`, for a reader that keeps the text itself.
std::vector<std::string_view> textLineViews(std::string_view text);
// Whole file as raw bytes; throws RuntimeError FileNotFound when missing (PathFileAccess
// when it cannot be read). A twin spelled in another case is read as for readLines.
std::string readBytes(const std::filesystem::path& file);
// A text file's bytes a block at a time, for a file too large to hold whole: each block
// about `blockSize` bytes, ended after a line end (a CR LF never split), the last one
// holding whatever follows the last line end; a line longer than a block comes whole in
// a longer one. Opened as readBytes opens a file, with its errors.
class BlockReader {
public:
    explicit BlockReader(const std::filesystem::path& file, size_t blockSize = size_t(1) << 20);
    ~BlockReader();
    BlockReader(const BlockReader&) = delete;
    BlockReader& operator=(const BlockReader&) = delete;
    // The next block into `block`; false at the end of the file.
    bool next(std::string& block);

private:
    int fd_ = -1;
    size_t blockSize_;
    bool end_ = false;
    std::string rest_;  // read past the last block's cut
};

// Writes CP932 lines ended by CR LF. Create replaces the file, Append adds to its end.
// The file changes at close(): Create replaces it atomically (its text goes to the
// temporary beside it, a block at a time once it passes a block, and the temporary is
// renamed over the file), Append adds to the existing file (or its case twin) all at once
// (atomicAppend: a kill or a full disk leaves the file without any of it). A missing folder
// is reported at construction (PathNotFound). When close() was not called the destructor
// still writes what was collected, except when an error is unwinding through a Create
// writer: a file rewritten whole keeps its old content rather than half a new one (an
// Append writer adds what it collected, so a report cut short keeps its first part).
// A write failure is reported by close(), or by the line() that passed a block.
class TextWriter {
public:
    enum class Mode { Create, Append };
    TextWriter(const std::filesystem::path& file, Mode mode = Mode::Create);
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    // A text holding CR or LF is refused (lineBreakRefusal, naming the file and line) and
    // the writer then writes nothing: each line is written by a line() of its own.
    void line(std::string_view utf8 = {});      // text + CR LF
    void text(std::string_view utf8);           // text without line end
    // A text converted once, for a book that writes it over and over (a table's heads, a
    // line of units, a mark): line() and text() take its bytes as they stand. A text
    // holding CR or LF is refused when it is prepared.
    class Prepared {
    public:
        explicit Prepared(std::string_view utf8);

    private:
        friend class TextWriter;
        std::string bytes_;
    };
    void line(const Prepared& prepared);
    void text(const Prepared& prepared);
    void formFeed();                            // a form feed before the next line
    void close();                               // flushes; throws RuntimeError on a write failure
    // Drops what was collected: the file stays as it was (a run that stopped replaces
    // none of its outputs). close() afterwards writes nothing.
    void discard();
    // The CP932 bytes collected, taken from the writer, which then writes nothing: for a
    // caller that replaces several files together (atomicWriteAll). Create writers only.
    std::string release();

private:
    // A text holding a line break would split its line for the file's reader: the writer
    // drops what it collected (the file stays as it was) and the text is refused.
    [[noreturn]] void refuseLineBreak(std::string_view utf8);
    struct Impl;
    Impl* impl_;
};

// Reads delimited items from a text (the `Input #` statement) and whole lines
// (`Line Input #`). Throws RuntimeError InputPastEnd when reading past the end. A file is
// decoded as fromCp932OrUtf8 does; CR LF, LF and CR alone end a line.
// An empty line and each empty place between commas is one empty item; a comma at the
// end of a line is followed by one more, empty, item. Bare items lose trailing blanks.
class ItemReader {
public:
    static ItemReader fromFile(const std::filesystem::path& file);
    // `name` names the text in the errors of number() (a file's name).
    static ItemReader fromText(std::string_view utf8, std::string_view name = {});

    bool eof() const;
    std::string item();          // next delimited item
    // Next item through Val; an item spelling a non-finite value ("NaN", "1.#QNAN") or
    // beyond the double range is refused with badLine naming the file and line.
    double number();
    int integer();               // next item as a 16-bit integer (half to even; Overflow past range)
    long longInteger();          // next item as a 32-bit integer (half to even)
    std::string lineInput();     // rest of the current line, as it stands
    std::size_t line() const;    // the line (from 1) of the item last read

private:
    ItemReader(std::string utf8, std::string fileName);
    std::string text_;
    std::string file_;
    size_t pos_ = 0;
    size_t itemStart_ = 0;
    // Where line() counted up to, and the line there: a reader asking the line of every
    // item counts each line end once, not once per item.
    mutable size_t countedTo_ = 0;
    mutable size_t countedLine_ = 1;
};

// Every item of one line as ItemReader::item reads them, untrimmed (a line without a
// comma is one item).
std::vector<std::string> lineItems(std::string_view utf8);

// One item of the quoting writer.
using Item = std::variant<std::string, const char*, double, int, long, long long>;
// A line of the quoting writer, without the line end: "A, B",12,-0.5. A text item
// holding a line break is refused (lineBreakRefusal), and one holding a double quote,
// which its reader would take for the item's end (RuntimeError InvalidCall).
std::string writeItems(const std::vector<Item>& items);
// A number as the quoting writer writes it (bare, no blanks).
std::string writeNumber(double value);
// A number as the printing writer writes it: sign blank or "-", the number, one blank.
std::string printNumber(double value);
// A number as plain text with a zero before the point of a value below 1 ("0.5"),
// otherwise as writeNumber (the conversion of a number to a text).
std::string plainNumber(double value);
// Both writers write up to 15 significant digits without trailing zeros, no zero before
// the decimal point (".5", "-.5") and the exponent form from 1E+15 up and below 1E-04
// ("1E+16", "1E-05"). Infinity and NaN raise Overflow and InvalidCall.

// The leading number of a text: blanks anywhere are skipped, reading stops at the
// first character that cannot continue a number; "" gives 0. Val(" 1 2.5abc") = 12.5.
// Sign, digits, one decimal point, exponent with E or D; "&H" hexadecimal and "&O"
// octal (up to FFFF a 16-bit value, so "&HFFFF" is -1). Overflow beyond the double range.
double Val(std::string_view text);

// The text without ASCII blanks at either end (tabs and full-width blanks stay), as the
// legacy files pad their items.
std::string trimmed(std::string_view text);

// n blanks (none for n <= 0), as the reports pad their columns.
inline std::string Space(int n) { return std::string(n > 0 ? static_cast<size_t>(n) : 0, ' '); }

// The text with ASCII a-z made A-Z and every other byte kept (a CP932 trail byte may be
// a lower-case letter, so this is only for comparing names byte by byte, as the file
// system of the legacy sites did, ignoring case).
std::string asciiUpper(std::string_view text);

// Integer conversions that round halves to even and raise Overflow out of range.
int16_t CInt(double value);
int32_t CLng(double value);

// ---------------------------------------------------------------------------------
// What the readers refuse: an item or a line they would otherwise take silently.

// The error of a line a reader refuses: TypeMismatch (13), the description naming the
// file, the line (from 1) and why.
RuntimeError badLine(std::string_view fileName, std::size_t line, std::string_view why);

// A fixed table's bound reached by what a surveyor gave: Subscript (9), the error of the
// bound, but saying the limit. `limit` is the phrase up to "まで" ("断面の点は 100 点まで"):
// "断面の点は 100 点までです。"; at a row of a file, the file and line in front as badLine
// names them: "<file> の N 行目を読めません。（断面の点は 100 点までです）".
// `detail`, when given, follows in brackets ("（厳密網平均データに 720 点あります）").
RuntimeError limitReached(std::string_view limit, std::string_view detail = {});
RuntimeError limitReachedAt(std::string_view fileName, std::size_t line, std::string_view limit);

// True for an item that spells infinity or "not a number" in any of the ways C libraries
// and Windows print them ("NaN", "-Inf", " infinity", "1.#QNAN", "1.#INF", "-1.#IND", any
// case, with a sign), which Val reads as 0 or 1.
bool spellsNonFinite(std::string_view item);

// Why an item is not a finite number as Val would read it: a non-finite spelling
// (spellsNonFinite) or a value beyond the double range ("1e309"); empty when it is one.
std::string notFiniteNumber(std::string_view item);

// The number of an item of a legacy text file by the leading-number rule (Val), refused
// with badLine naming the file and line when it is not a finite number.
double numberItem(std::string_view item, std::string_view fileName, std::size_t line);

// Why a line (UTF-8, without its line end) is not text: it holds a control character
// other than a tab, bytes that are not CP932, or (from a UTF-8 file of another tool) a
// character CP932 cannot hold, which would come back as "?" once written; empty when it
// is text.
std::string notText(std::string_view utf8Line);

// Lines of a block written by an entry window: fields, the first a number right-
// aligned in `width` columns.  (Helpers for writers that share this shape live with them.)

}  // namespace zv::text

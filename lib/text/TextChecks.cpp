#include "text/TextChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace zv::text {

namespace {

// True when a tab stands outside quotes: the layouts separate their items with commas,
// so such a tab is a comma a spreadsheet's text export or an editor's paste turned into
// one, and the items around it would run together into one unknown item.
bool tabOutsideQuotes(std::string_view line)
{
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == '\t' && !quoted)
            return true;
    }
    return false;
}

// The text without ASCII blanks at either end, as trimmed gives it, in place.
std::string_view trimmedView(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool blankInItem(char c) { return c == ' ' || c == '\t'; }

// The items of one line without a line end or an end-of-file mark as lineItems reads
// them, taken from the line where they stand: nearly every reader of the suite splits
// every row here, so the line is not copied and the items are set aside at once.
void splitItems(std::string_view line, std::vector<std::string>& items)
{
    if (line.empty())
        return;
    items.reserve(8);   // the most a row of nearly every layout holds
    const size_t n = line.size();
    size_t pos = 0;
    while (pos < n) {
        while (pos < n && blankInItem(line[pos]))
            ++pos;
        if (pos < n && line[pos] == '"') {
            // Up to the closing quote, then nothing more of the item up to its comma.
            const size_t start = ++pos;
            while (pos < n && line[pos] != '"')
                ++pos;
            items.emplace_back(line.substr(start, pos - start));
            while (pos < n && line[pos] != ',')
                ++pos;
        } else {
            const size_t start = pos;
            while (pos < n && line[pos] != ',')
                ++pos;
            size_t stop = pos;
            while (stop > start && blankInItem(line[stop - 1]))
                --stop;
            items.emplace_back(line.substr(start, stop - start));
        }
        if (pos < n)
            ++pos;   // the comma
    }
}

}  // namespace

LineItems::LineItems(std::string_view line, std::string_view fileName, std::size_t lineNumber)
    : file_(fileName), line_(lineNumber)
{
    // A text holding a line end is lineItems's to read (its items run on over the end),
    // and so is one ending in an end-of-file mark (dropped there).
    if (line.find('\n') != std::string_view::npos || line.find('\r') != std::string_view::npos || line.ends_with('\x1A'))
        items_ = lineItems(line);
    else
        splitItems(line, items_);
    if (line.find('\t') != std::string_view::npos && tabOutsideQuotes(line))
        throw error("（カンマのはずの所にタブがあります）");
}

LineItems::LineItems(TextLine, std::string_view line, std::string_view fileName, std::size_t lineNumber)
    : file_(fileName), line_(lineNumber)
{
    splitItems(line, items_);
    if (line.find('\t') != std::string_view::npos && tabOutsideQuotes(line))
        throw error("（カンマのはずの所にタブがあります）");
}

const LineItems& LineItems::require(std::size_t count) const
{
    if (items_.size() < count)
        throw error("（項目が " + std::to_string(count) + " 個のはずが " + std::to_string(items_.size()) + " 個です）");
    return *this;
}

std::string LineItems::text(std::size_t index) const
{
    require(index + 1);
    return trimmed(items_[index]);
}

const std::string& LineItems::raw(std::size_t index) const
{
    static const std::string none;
    return index < items_.size() ? items_[index] : none;
}

namespace {

std::string itemPlace(std::size_t index) { return std::to_string(index + 1) + " 番目の項目"; }

// True when the whole text (already trimmed) is one decimal number: a sign, digits with
// at most one point, and an exponent with E or D, as the suite's writers write numbers.
bool isPlainNumber(std::string_view t)
{
    size_t i = 0;
    const size_t n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < n && t[i] >= '0' && t[i] <= '9')
        ++i, ++digits;
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && t[i] >= '0' && t[i] <= '9')
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < n && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            ++i;
        size_t exponent = 0;
        while (i < n && t[i] >= '0' && t[i] <= '9')
            ++i, ++exponent;
        if (exponent == 0)
            return false;
    }
    return i == n;
}

}  // namespace

double plainNumberItem(std::string_view item, std::string_view fileName, std::size_t line, std::size_t index)
{
    const std::string_view t = trimmedView(item);
    if (t.empty())
        throw badLine(fileName, line, "（" + itemPlace(index) + "が空です。数値のはずです）");
    if (!isPlainNumber(t)) {
        if (spellsNonFinite(t))
            return numberItem(t, fileName, line);   // refused as every non-finite spelling is
        throw badLine(fileName, line, "（" + itemPlace(index) + "「" + std::string(t) + "」が数値ではありません）");
    }
    // A plain number spells no value that is not finite: only its range is left to refuse,
    // which numberItem does with its own words.
    try {
        return Val(t);
    } catch (const RuntimeError&) {
        return numberItem(t, fileName, line);
    }
}

double packedAngleItem(double value, std::string_view item, std::string_view fileName, std::size_t line,
                       std::size_t index, const PackedAngleRange& range)
{
    const auto t = [&] { return trimmed(item); };
    // The degrees, minutes and seconds as the angle conversion splits them, with the same
    // nudge, so that what passes here converts without the overflow fault.
    const double b = std::fabs(value) + 1e-13;
    const double degrees = std::floor(b);
    if (!(degrees < 32768) || !(value >= range.lowest && value <= range.highest))
        throw badLine(fileName, line, "（" + itemPlace(index) + "「" + t() + "」が角度の範囲を超えています）");
    const double c = (b - degrees) * 100;
    const double minutes = std::floor(c);
    const double seconds = (c - minutes) * 100;
    if (minutes >= 60 || seconds >= 60)
        throw badLine(fileName, line, "（" + itemPlace(index) + "「" + t() + "」の分か秒が 60 以上です）");
    return value;
}

double LineItems::number(std::size_t index) const
{
    require(index + 1);
    // An empty item is the layouts' 0; anything else is the whole number or refused, so
    // that "7.8.9" or a quoted "7,5" never reads as its leading part.
    if (trimmedView(items_[index]).empty())
        return 0;
    return plainNumberItem(items_[index], file_, line_, index);
}

double LineItems::plainNumber(std::size_t index) const
{
    require(index + 1);
    return plainNumberItem(items_[index], file_, line_, index);
}

double LineItems::plainNumberOr(std::size_t index, double absent) const
{
    if (index >= items_.size() || trimmedView(items_[index]).empty())
        return absent;
    return plainNumber(index);
}

int LineItems::integer(std::size_t index) const
{
    const double value = plainNumber(index);
    try {
        return CInt(value);
    } catch (const RuntimeError&) {
        throw error("（" + itemPlace(index) + "「" + trimmed(items_[index]) + "」が整数の範囲を超えています）");
    }
}

long LineItems::longInteger(std::size_t index) const
{
    const double value = plainNumber(index);
    try {
        return CLng(value);
    } catch (const RuntimeError&) {
        throw error("（" + itemPlace(index) + "「" + trimmed(items_[index]) + "」が整数の範囲を超えています）");
    }
}

std::string LineItems::name(std::size_t index, std::size_t maxBytes) const
{
    std::string t = text(index);
    for (const char c : t) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F)
            throw error("（" + itemPlace(index) + "に文字でないデータがあります）");
    }
    if (t.size() > maxBytes)
        throw error("（" + itemPlace(index) + "が長すぎます）");
    return t;
}

RuntimeError LineItems::error(std::string_view why) const { return badLine(file_, line_, why); }

// ---------------------------------------------------------------------------------
// RowReader

namespace {

// The end-of-file mark old editors leave after a file's last line.
void dropFileEnd(std::vector<std::string>& lines)
{
    if (!lines.empty() && lines.back().ends_with('\x1A')) {
        lines.back().pop_back();
        if (lines.back().empty())
            lines.pop_back();
    }
}

// The line after the last one that is not empty: the empty lines an editor leaves at the
// end of a file are no rows of it.
std::size_t rowsEnd(const std::vector<std::string>& lines)
{
    std::size_t end = lines.size();
    while (end > 0 && lines[end - 1].empty())
        --end;
    return end;
}

// True when every byte of the line is a printable ASCII character or a tab: text as
// notText sees it, told without its searches for other characters. Eight bytes at a
// time: a word holding a byte below 0x20, at 0x7F or from 0x80 is asked byte by byte
// (a tab passes there).
bool printableAscii(std::string_view line)
{
    constexpr std::uint64_t Ones = 0x0101010101010101ull, HighBits = 0x8080808080808080ull;
    const auto printable = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte >= 0x20 && byte < 0x7F) || byte == '\t';
    };
    const char* p = line.data();
    const size_t n = line.size();
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        const std::uint64_t below = (w - Ones * 0x20) & ~w & HighBits;
        const std::uint64_t del = w ^ (Ones * 0x7F);
        const std::uint64_t atDel = (del - Ones) & ~del & HighBits;
        if (((w & HighBits) | below | atDel) != 0 && !std::all_of(p + i, p + i + 8, printable))
            return false;
    }
    return std::all_of(p + i, p + n, printable);
}

// The check of checkTextLines on line `number` (from 1).
void checkTextLine(std::string_view line, std::string_view fileName, std::size_t number, std::size_t maxBytes)
{
    if (line.size() > maxBytes)
        throw badLine(fileName, number, "（行が長すぎます）");
    if (printableAscii(line))
        return;
    if (const std::string why = notText(line); !why.empty())
        throw badLine(fileName, number, why);
}

}  // namespace

void dropEmptyLinesAtEnd(std::vector<std::string>& lines) { lines.resize(rowsEnd(lines)); }

RowReader::RowReader(std::string text, std::vector<Line> lines, std::string fileName)
    : text_(std::move(text)), lines_(std::move(lines)), file_(std::move(fileName))
{
    rowsEnd_ = lines_.size();
    while (rowsEnd_ > 0 && lines_[rowsEnd_ - 1].size == 0)
        --rowsEnd_;
}

RowReader RowReader::fromFile(const std::filesystem::path& file, std::size_t maxBytes)
{
    // The lines of readTextLines, checked as it checks them, kept where they stand in the
    // decoded text: a row's items are read from there, and no line is copied.
    std::string text = fromCp932OrUtf8(readBytes(file));
    const std::vector<std::string_view> views = textLineViews(text);
    std::vector<Line> lines;
    lines.reserve(views.size());
    for (const std::string_view v : views)
        lines.push_back({static_cast<std::size_t>(v.data() - text.data()), v.size()});
    if (!lines.empty() && lines.back().size > 0 && text[lines.back().start + lines.back().size - 1] == '\x1A') {
        --lines.back().size;
        if (lines.back().size == 0)
            lines.pop_back();
    }
    std::string name = file.filename().string();
    for (std::size_t i = 0; i < lines.size(); ++i)
        checkTextLine(std::string_view(text).substr(lines[i].start, lines[i].size), name, i + 1, maxBytes);
    return RowReader(std::move(text), std::move(lines), std::move(name));
}

RowReader RowReader::fromLines(std::vector<std::string> lines, std::string_view fileName, std::size_t maxBytes)
{
    dropFileEnd(lines);
    checkTextLines(lines, fileName, maxBytes);
    std::string text;
    std::vector<Line> spans;
    spans.reserve(lines.size());
    for (const std::string& line : lines) {
        spans.push_back({text.size(), line.size()});
        text += line;
    }
    return RowReader(std::move(text), std::move(spans), std::string(fileName));
}

RowReader RowReader::fromText(std::string_view utf8, std::string_view fileName)
{
    return fromLines(textLines(utf8), fileName);
}

const std::string& RowReader::madeLine(std::size_t i) const
{
    // Made once for all lines, so that a line given out stays where it is.
    if (made_.empty())
        made_.resize(lines_.size());
    std::string& line = made_[i];
    if (line.size() != lines_[i].size)
        line.assign(lineText(i));
    return line;
}

LineItems RowReader::row(std::size_t minItems, std::string_view what)
{
    if (next_ >= lines_.size())
        throw endsInside(what);
    const std::string_view text = lineText(next_++);
    LineItems items(LineItems::TextLine{}, text, file_, next_);
    items.require(minItems);
    return items;
}

LineItems RowReader::inputRow(std::size_t minItems, std::string_view what)
{
    if (next_ >= lines_.size())
        throw endsInside(what);
    const std::string_view text = lineText(next_++);
    LineItems items(LineItems::TextLine{}, text, file_, next_);
    const std::size_t count = inputItemCount(text);
    if (count < minItems)
        throw items.error("（項目が " + std::to_string(minItems) + " 個のはずが " + std::to_string(count) + " 個です）");
    return items;
}

std::size_t inputItemCount(std::string_view line)
{
    return lineItems(line).size() + (!line.empty() && line.back() == ',' ? 1 : 0);
}

const std::string& RowReader::wholeLine(std::string_view what)
{
    if (next_ >= lines_.size())
        throw endsInside(what);
    return madeLine(next_++);
}

const std::string& RowReader::peek() const
{
    static const std::string none;
    return next_ >= lines_.size() ? none : madeLine(next_);
}

std::string_view RowReader::peekText() const { return next_ >= lines_.size() ? std::string_view() : lineText(next_); }

void RowReader::unread()
{
    if (next_ > 0)
        --next_;
}

RuntimeError RowReader::endsInside(std::string_view what) const
{
    const std::string subject = what.empty() ? std::string("データ") : std::string(what);
    return badLine(file_, lines_.empty() ? 1 : lines_.size(), "（" + subject + "の途中でファイルが終わっています）");
}

RuntimeError RowReader::emptyFile() const
{
    const std::string where = file_.empty() ? std::string("ファイル") : file_;
    return RuntimeError(err::TypeMismatch, where + " にデータがありません。");
}

std::string firstItemOfFile(const std::filesystem::path& file)
{
    auto rows = RowReader::fromFile(file);
    if (rows.empty())
        throw rows.emptyFile();
    const LineItems row = rows.row(1);
    (void)row.name(0);
    return row.raw(0);
}

RuntimeError RowReader::error(std::string_view why) const { return badLine(file_, next_ == 0 ? 1 : next_, why); }

std::vector<std::string> readTextLines(const std::filesystem::path& file, std::size_t maxBytes)
{
    std::vector<std::string> lines = readLines(file);
    dropFileEnd(lines);
    checkTextLines(lines, file.filename().string(), maxBytes);
    return lines;
}

void checkTextLines(const std::vector<std::string>& lines, std::string_view fileName, std::size_t maxBytes)
{
    for (size_t i = 0; i < lines.size(); ++i)
        checkTextLine(lines[i], fileName, i + 1, maxBytes);
}

}  // namespace zv::text

#include "dxf/bas_DXFmk1.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"
#include "ui/DialogService.h"
#include "ui/Launcher.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

namespace zv::dxf::bas_DXFmk1 {

namespace fs = std::filesystem;

namespace {

constexpr const char* Linetypes[] = {
    "CONTINUOUS", "BORDER",   "BORDER2",   "BORDERX2",  "CENTER",  "CENTER2", "CENTERX2",
    "DASHDOT",    "DASHDOT2", "DASHDOTX2", "DASHED",    "DASHED2", "DASHEDX2", "DIVIDE",
    "DIVIDE2",    "DIVIDEX2", "DOT",       "DOT2",      "DOTX2",   "HIDDEN",  "HIDDEN2",
    "HIDDENX2",   "PHANTOM",  "PHANTOM2",  "PHANTOMX2",
};

// The first five fields of a line, trimmed, into `row` (fields the line lacks empty); the
// row's strings keep their room, so a row read again and again allocates nothing.
void splitLine(std::string_view line, Row& row)
{
    size_t start = 0;
    size_t f = 0;
    for (; f < row.size(); ++f) {
        const size_t comma = line.find(',', start);
        std::string_view field = line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        // Trimmed of blanks as text::trimmed trims, without a string of its own.
        const size_t first = field.find_first_not_of(' ');
        field = first == std::string_view::npos ? std::string_view{} : field.substr(first, field.find_last_not_of(' ') - first + 1);
        row[f].assign(field.data(), field.size());
        if (comma == std::string_view::npos) {
            ++f;
            break;
        }
        start = comma + 1;
    }
    for (; f < row.size(); ++f)
        row[f].clear();
}

Row splitLine(std::string_view line)
{
    Row row;
    splitLine(line, row);
    return row;
}

// The first two fields of a line, trimmed as splitLine trims them, as views of the line.
void splitFirstTwo(std::string_view line, std::array<std::string_view, 2>& fields)
{
    size_t start = 0;
    for (size_t f = 0; f < fields.size(); ++f) {
        if (start == std::string_view::npos) {
            fields[f] = {};
            continue;
        }
        const size_t comma = line.find(',', start);
        std::string_view field = line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        const size_t first = field.find_first_not_of(' ');
        fields[f] = first == std::string_view::npos ? std::string_view{}
                                                    : field.substr(first, field.find_last_not_of(' ') - first + 1);
        start = comma == std::string_view::npos ? std::string_view::npos : comma + 1;
    }
}

// The list read a block at a time, never held whole: a full site's list is several
// times a sheet. A first look at its bytes settles its code and counts its lines (lines
// as readLines and readTextLines give them: CR LF, LF or CR ends, an end-of-file mark at
// the very end dropped); the lines are then decoded a block at a time, forwards, each
// checked as text on the first reading. The writer looks a few lines ahead of the one it
// stands on, so the last lines of a block are carried into the next.
// Where the lines of a text end, from one start to the next: the first CR or LF at or
// after `start`, or npos. find_first_of would look each byte up in the set of two, the
// list's largest cost; here each of the two is found by memchr and kept until passed.
class LineEnds {
public:
    explicit LineEnds(std::string_view text) : text_(text), cr_(find('\r', 0)), lf_(find('\n', 0)) {}
    size_t next(size_t start)
    {
        if (cr_ != npos && cr_ < start)
            cr_ = find('\r', start);
        if (lf_ != npos && lf_ < start)
            lf_ = find('\n', start);
        return std::min(cr_, lf_);
    }

private:
    static constexpr size_t npos = std::string_view::npos;
    size_t find(char c, size_t start) const
    {
        if (start >= text_.size())
            return npos;
        const void* at = std::memchr(text_.data() + start, c, text_.size() - start);
        return at ? size_t(static_cast<const char*>(at) - text_.data()) : npos;
    }
    std::string_view text_;
    size_t cr_, lf_;  // the next of each at or after the last start, npos when none is left
};

class ListText {
public:
    explicit ListText(const fs::path& file) : file_(file), name_(file.filename().string())
    {
        text::BlockReader reader(file_);
        std::string block;
        bool first = true;
        char lastChar = 0;
        size_t lastLineLength = 0;
        while (reader.next(block)) {
            decoder_.survey(block, first);
            std::string_view b(block);
            if (first && b.substr(0, 3) == "\xEF\xBB\xBF")
                b.remove_prefix(3);
            first = false;
            // Lines are counted on the bytes: a line end is never part of a character.
            LineEnds ends(b);
            for (size_t start = 0; start < b.size();) {
                size_t end = ends.next(start);
                ++count_;
                if (end == std::string_view::npos) {
                    lastLineLength = b.size() - start;
                    lastChar = b.back();
                    break;
                }
                lastLineLength = end - start;
                lastChar = lastLineLength ? b[end - 1] : 0;
                start = end + 1;
                if (b[end] == '\r' && start < b.size() && b[start] == '\n')
                    ++start;
            }
        }
        // An end-of-file mark closing the last line is no part of it.
        lines_ = size_t(count_);
        if (count_ > 0 && lastLineLength > 0 && lastChar == '\x1A') {
            markDropped_ = true;
            if (lastLineLength == 1)
                --count_;
        }
    }
    int size() const { return count_; }
    const std::string& name() const { return name_; }

    // Starts the lines again from the first; `check` checks each line as text.
    void rewind(bool check)
    {
        reader_.emplace(file_);
        check_ = check;
        firstBlock_ = true;
        text_.clear();
        starts_.clear();
        ends_.clear();
        first_ = 0;
    }
    // The line at `i` (from 0); only the last few lines before the furthest asked for
    // are kept.
    std::string_view line(size_t i)
    {
        while (i >= first_ + starts_.size())
            nextBlock();
        return std::string_view(text_).substr(starts_[i - first_], ends_[i - first_] - starts_[i - first_]);
    }

private:
    static constexpr size_t MaxLineBytes = 65536;
    static constexpr size_t Fields = std::tuple_size_v<Row>;
    static constexpr size_t Carried = 16;

    void nextBlock()
    {
        // The last few lines stay; the others go.
        const size_t keepFrom = starts_.size() > Carried ? starts_.size() - Carried : 0;
        std::string kept;
        std::vector<size_t> keptStarts, keptEnds;
        if (keepFrom < starts_.size()) {
            const size_t base = starts_[keepFrom];
            kept.assign(text_, base, std::string::npos);
            for (size_t k = keepFrom; k < starts_.size(); ++k) {
                keptStarts.push_back(starts_[k] - base);
                keptEnds.push_back(ends_[k] - base);
            }
        }
        first_ += keepFrom;
        if (!reader_->next(block_))
            throw text::RuntimeError::of(text::err::InputPastEnd);
        const bool firstBlock = firstBlock_;
        firstBlock_ = false;
        text_ = std::move(kept);
        // The kept text ends on a line end, where the block was cut.
        const size_t base = text_.size();
        text_ += decoder_.decode(block_, firstBlock);
        starts_ = std::move(keptStarts);
        ends_ = std::move(keptEnds);
        const size_t before = starts_.size();
        LineEnds lineEnds(text_);
        for (size_t start = base; start < text_.size();) {
            size_t end = lineEnds.next(start);
            if (end == std::string::npos)
                end = text_.size();
            starts_.push_back(start);
            ends_.push_back(end);
            start = end + 1;
            if (end < text_.size() && text_[end] == '\r' && start < text_.size() && text_[start] == '\n')
                ++start;
        }
        // The end-of-file mark, on the last line of the list.
        if (markDropped_ && first_ + starts_.size() == lines_ && !starts_.empty() && ends_.back() > starts_.back() &&
            text_[ends_.back() - 1] == '\x1A') {
            if (--ends_.back() == starts_.back()) {
                starts_.pop_back();
                ends_.pop_back();
            }
        }
        if (!check_)
            return;
        for (size_t k = before; k < starts_.size(); ++k) {
            const std::string_view l = std::string_view(text_).substr(starts_[k], ends_[k] - starts_[k]);
            const size_t number = first_ + k + 1;
            if (l.size() > MaxLineBytes)
                throw text::badLine(name_, number, "（行が長すぎます）");
            // A line of printable ASCII (most of a list: its coordinates) is text in CP932
            // as it stands; only the others take the full check, which converts them.
            bool printable = true;
            size_t commas = 0;
            for (const char c : l) {
                commas += c == ',';
                printable = printable && ((c >= 0x20 && c < 0x7F) || c == '\t');
            }
            if (!printable && !passedBefore(l)) {
                if (const std::string why = text::notText(l); !why.empty())
                    throw text::badLine(name_, number, why);
                passed_[nextPassed_++ % passed_.size()].assign(l);
            }
            // Every line the drawing steps write holds the five fields the writer reads
            // (and a comma after the fifth); a line with fewer was cut short, and its
            // missing coordinates or colour would be drawn as zeros. A blank line is the
            // list's own: it ends a polyline.
            if (commas < Fields - 1 && l.find_first_not_of(' ') != std::string_view::npos)
                throw text::badLine(name_, number,
                                    "（項目が " + std::to_string(Fields) + " 個のはずが " + std::to_string(commas + 1) +
                                        " 個です）");
        }
    }

    // Whether the line is one of the last few others that passed the full check: most of
    // them are a few headers again and again (a mark's circles, a layer's texts).
    bool passedBefore(std::string_view l) const
    {
        return std::any_of(passed_.begin(), passed_.end(), [l](const std::string& p) { return !p.empty() && p == l; });
    }

    fs::path file_;
    std::string name_;
    std::array<std::string, 4> passed_;
    size_t nextPassed_ = 0;
    text::BlockDecoder decoder_;
    int count_ = 0;
    size_t lines_ = 0;  // with a line that holds only the end-of-file mark
    bool markDropped_ = false;
    std::optional<text::BlockReader> reader_;
    bool check_ = false;
    bool firstBlock_ = true;
    std::string block_;
    std::string text_;
    std::vector<size_t> starts_, ends_;
    size_t first_ = 0;  // the number (from 0) of the first line held
};

// The rows of a list by number (from 1), split as they are asked for, and after them the
// rows given (numbered on), made as they are asked for. The writer looks at most a few
// rows ahead of the one it stands on, so a few rows are kept, each in the slot of its
// number.
class ListRows {
public:
    ListRows(ListText& list, GivenRows* given) : list_(list), listed_(list.size()), given_(given)
    {
        if (given_)
            given_->rewind();
    }
    const GivenRow& operator()(int i)
    {
        Slot& s = slots_[size_t(i) % slots_.size()];
        if (s.number == i)
            return s.row;
        if (i <= listed_) {
            splitLine(list_.line(size_t(i - 1)), s.row.fields);
            s.row.numbers = false;
            s.number = i;
            return s.row;
        }
        // Given rows come in their order only: those before `i` are made (and kept) first;
        // the writer never looks further back than the slots hold.
        while (made_ < i - listed_) {
            ++made_;
            Slot& t = slots_[size_t(listed_ + made_) % slots_.size()];
            given_->next(t.row);
            t.number = listed_ + made_;
        }
        return s.row;
    }

private:
    struct Slot {
        int number = 0;
        GivenRow row;
    };
    ListText& list_;
    int listed_;
    GivenRows* given_;
    int made_ = 0;   // given rows made so far
    std::array<Slot, 8> slots_;
};

bool isHeader(std::string_view field)
{
    return field == "P" || field == "S" || field == "C" || field == "L" || field == "SO" || field == "M";
}

std::string hexHandle(int64_t h)
{
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<unsigned long long>(h), 16).ptr;
    std::transform(buf, end, buf, [](char c) { return c >= 'a' && c <= 'f' ? char(c - 'a' + 'A') : c; });
    return std::string(buf, end);
}

// The group code lines a drawing uses, made once: every group of every entity starts
// with one, millions a drawing.
const std::string& codeLine(int code)
{
    static const std::array<std::string, 1072> codes = [] {
        std::array<std::string, 1072> all;
        char buf[16];
        for (int c = 0; c < int(all.size()); ++c) {
            std::snprintf(buf, sizeof buf, "%3d", c);
            all[size_t(c)] = buf;
        }
        return all;
    }();
    static thread_local std::string other;
    if (code >= 0 && code < int(codes.size()))
        return codes[size_t(code)];
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d", code);
    other = buf;
    return other;
}

void putReal(double value, std::string& out);

// The entities of one file: the counter of handles and the attributes of the current
// header record.
// Each group (its code and value) goes to the sink as it is made: a drawing of a whole
// site's points has millions of lines, which the file takes one by one rather than a list
// of them all.
// Rows come from `rows` by number (from 1), in order. Both are called directly (no
// function wrapper), millions of times a drawing.
template <class Rows, class Emit>
class EntityWriter {
public:
    // `file` names the list in a refusal; rows are numbered as its lines.
    EntityWriter(int count, Rows& rows, Emit& sink, std::string_view file)
        : count_(count), rows_(rows), emit_(sink), file_(file)
    {
    }

    void run(Progress& progress)
    {
        const int n = count_;
        if (n >= 1)
            progress.start(1, n + 1);
        for (int i = 1; i <= n; ++i) {
            progress.value(i);
            current_ = i;
            const Row& r = row(i);
            const std::string& kind = r[0];
            // Most rows are data rows, whose first field is no header's.
            const bool header = !kind.empty() && isHeader(kind);
            if (header && (kind == "P" || kind == "S")) {
                kind_ = Kind::Polyline;
                attributes(r);
                polylineHead(i);
            } else if (header && kind == "C") {
                kind_ = Kind::Circle;
                // Written into the drawing as it stands: a radius that is no number would
                // leave the circle unreadable.
                if (!isNumber(r[1]))
                    refuse(i, 1, "が円の半径ではありません");
                radius_ = r[1];
                attributes(r);
            } else if (header && (kind == "L" || kind == "SO")) {
                kind_ = kind == "L" ? Kind::Line : Kind::Solid;
                attributes(r);
            } else if (header && kind == "M") {
                kind_ = Kind::Text;
                text_ = name(i, 1);
                skipText_ = blankIdeographicSpaces(text_);
                const std::string& height = r[2];
                // The height must be a number: the file cannot say what a text means.
                if (!isNumber(height) || !std::isfinite(height_ = heightOf(height)))
                    refuse(i, 2, "が文字の高さではありません");
                // The angle goes into the drawing as it stands.
                if (!r[3].empty() && !isNumber(r[3]))
                    refuse(i, 3, "が文字の角度ではありません");
                angle_ = r[3];
                layer_ = name(i, 4);
            } else if (kind_ == Kind::Text) {
                if (!skipText_)
                    textEntity(i);
            } else if (kind_ == Kind::Line) {
                // A line is two data lines, start and end.
                if (i + 1 > count_)
                    throw endsInside("線分");
                line(i);
                ++i;
            } else if (kind_ == Kind::Polyline) {
                vertex(i);
                const GivenRow& next = at(i + 1);
                if (!next.numbers && (next.fields[0].empty() || isHeader(next.fields[0])))
                    seqend();
            } else if (kind_ == Kind::Circle) {
                circle(i);
            } else if (kind_ == Kind::Solid) {
                // A solid is four data lines, its corners.
                if (i + 3 > count_)
                    throw endsInside("塗り潰し");
                solid(i);
                i += 3;
            }
        }
        closingBlock();
    }

private:
    const GivenRow& at(int i)
    {
        static const GivenRow empty{};
        return i <= count_ ? rows_(i) : empty;
    }
    const Row& row(int i) { return at(i).fields; }

    static bool isNumber(const std::string& s)
    {
        if (s.empty())
            return false;
        size_t digits = 0, points = 0, at = 0;
        if (s[0] == '+' || s[0] == '-')
            at = 1;
        for (; at < s.size(); ++at) {
            if (s[at] >= '0' && s[at] <= '9')
                ++digits;
            else if (s[at] == '.')
                ++points;
            else if ((s[at] == 'E' || s[at] == 'e') && digits > 0) {
                size_t e = at + 1;
                if (e < s.size() && (s[e] == '+' || s[e] == '-'))
                    ++e;
                if (e >= s.size())
                    return false;
                for (; e < s.size(); ++e)
                    if (s[e] < '0' || s[e] > '9')
                        return false;
                break;
            } else
                return false;
        }
        return digits > 0 && points <= 1;
    }

    // The ideographic space, with which titles are spaced, is drawn by the CAD programs'
    // Japanese stroke fonts as a small mark; each becomes the two blanks of its width,
    // which every font draws as a gap. True for a text that held nothing but such
    // spaces (and blanks): it is left out of the drawing, being no text at all.
    static bool blankIdeographicSpaces(std::string& s)
    {
        static constexpr std::string_view space = "\xE3\x80\x80";
        size_t at = s.find(space);
        if (at == std::string::npos)
            return false;
        for (; at != std::string::npos; at = s.find(space, at + 2))
            s.replace(at, space.size(), "  ");
        return s.find_first_not_of(' ') == std::string::npos;
    }

    void attributes(const Row& r)
    {
        colour_ = r[3].empty() ? "1" : colour(r[3]);
        linetypeField_ = r[2];
        layer_ = r[4];
    }

    // The line (from 1) of row `i`, the row's item (from 0) and why it is refused.
    [[noreturn]] void refuse(int i, size_t item, std::string_view why)
    {
        throw text::badLine(file_, size_t(i), "（" + std::to_string(item + 1) + " 番目の項目「" + row(i)[item] + "」" +
                                                  std::string(why) + "）");
    }
    text::RuntimeError endsInside(std::string_view what) const
    {
        return text::badLine(file_, size_t(count_), "（" + std::string(what) + "の途中でファイルが終わっています）");
    }
    // A colour index, written into the drawing as it stands: a whole number or nothing.
    const std::string& colour(const std::string& field) const
    {
        const size_t from = !field.empty() && field[0] == '-' ? 1 : 0;
        if (field.size() == from || !std::all_of(field.begin() + ptrdiff_t(from), field.end(), [](char c) {
                return c >= '0' && c <= '9';
            }))
            throw text::badLine(file_, size_t(current_), "（「" + field + "」が色の番号ではありません）");
        return field;
    }
    // A name or text of row `i`, refused when it holds a control byte or is far longer
    // than any drawing's text (a damaged list's megabytes would reach the drawing).
    const std::string& name(int i, size_t item)
    {
        const std::string& field = row(i)[item];
        if (field.size() > text::LineItems::kMaxNameBytes)
            refuse(i, item, "が長すぎます");
        if (std::any_of(field.begin(), field.end(), [](char c) {
                const auto b = static_cast<unsigned char>(c);
                return (b < 0x20 && b != '\t') || b == 0x7F;
            }))
            refuse(i, item, "に制御文字があります");
        return field;
    }

    void g(int code, std::string_view value)
    {
        emit_(code, value);
    }
    void handle()
    {
        // hexHandle, in a buffer of the writer's own: every entity takes one.
        char* const end = std::to_chars(handleText_, handleText_ + sizeof handleText_,
                                        static_cast<unsigned long long>(handle_++), 16).ptr;
        std::transform(handleText_, end, handleText_, [](char c) { return c >= 'a' && c <= 'f' ? char(c - 'a' + 'A') : c; });
        g(5, std::string_view(handleText_, size_t(end - handleText_)));
    }
    void real(int code, double value)
    {
        putReal(value, real_);
        g(code, real_);
    }
    // The colour group's value, made again only for another colour.
    const std::string& colourLine(const std::string& c)
    {
        if (!colourMade_ || c != colourFor_) {
            colourFor_ = c;
            colourLine_ = "     " + c;
            colourMade_ = true;
        }
        return colourLine_;
    }
    // The linetype of the current number; a number outside the table keeps the last one
    // (CONTINUOUS before any). The same number again changes nothing, so it is looked up
    // only when it is another.
    const std::string& linetype()
    {
        if (linetypeLooked_ && linetypeField_ == linetypeLookedUp_)
            return linetype_;
        if (std::string name = linetypeName(linetypeField_); !name.empty())
            linetype_ = std::move(name);
        linetypeLookedUp_ = linetypeField_;
        linetypeLooked_ = true;
        return linetype_;
    }
    // A field by its leading number (Val), infinite for one beyond the range of a number,
    // which the caller refuses naming its line.
    static double legacyNumber(const std::string& field)
    {
        try {
            return text::Val(field);
        } catch (const text::RuntimeError&) {
            return HUGE_VAL;
        }
    }
    // legacyNumber of a text height field, read again only for another text: most
    // headers of a drawing repeat one height.
    double heightOf(const std::string& field)
    {
        if (!heightRead_ || field != heightField_) {
            heightValue_ = legacyNumber(field);
            heightField_ = field;
            heightRead_ = true;
        }
        return heightValue_;
    }
    // A coordinate of a data line: a plain number, refused naming the line and the item
    // otherwise (a cut or mistyped coordinate would be drawn at 0). Most fields are
    // decimals from_chars takes whole; the others take the full check.
    double number(const std::string& field, int i, size_t item) const
    {
        double value = 0;
        const char* const end = field.data() + field.size();
        const auto [at, ec] = std::from_chars(field.data(), end, value);
        if (ec == std::errc() && at == end && std::isfinite(value))
            return value;
        return text::plainNumberItem(field, file_, size_t(i), item);
    }
    void xyz(int i, int base)
    {
        const GivenRow& given = at(i);
        const Row& r = given.fields;
        if (given.numbers) {
            // Drawn as the number of their text would be (listedNumber).
            real(base, given.x);
            real(base + 10, given.y);
        } else {
            // A blank line (the one that ends a polyline) reads as the origin.
            const bool blank = r[0].empty() && r[1].empty() && r[2].empty();
            real(base, blank ? 0 : number(r[0], i, 0));
            real(base + 10, blank ? 0 : number(r[1], i, 1));
        }
        // An empty z is 0.
        real(base + 20, r[2].empty() ? 0 : number(r[2], i, 2));
    }

    void polylineHead(int i)
    {
        g(0, "POLYLINE");
        handle();
        g(100, "AcDbEntity");
        g(8, layer_);
        g(6, linetype());
        g(62, colourLine(colour_));
        g(100, "AcDb2dPolyline");
        g(66, "     1");
        g(10, "0.00000000000000");
        g(20, "0.00000000000000");
        // The z of the first vertex; a header at once after the head lends its third field,
        // read by its leading number as the list's numbers always were.
        const Row& next = row(i + 1);
        if (isHeader(next[0])) {
            const double z = legacyNumber(next[2]);
            if (!std::isfinite(z))
                refuse(i + 1, 2, "が数値の範囲を超えています");
            real(30, z);
        } else
            real(30, next[2].empty() ? 0 : number(next[2], i + 1, 2));
        g(70, "   128");
    }
    void vertex(int i)
    {
        g(0, "VERTEX");
        handle();
        g(100, "AcDbEntity");
        g(8, "V-nasSTD");
        g(6, linetype());
        g(62, colourLine(colour_));
        g(100, "AcDbVertex");
        g(100, "AcDb2dVertex");
        xyz(i, 10);
    }
    void seqend()
    {
        g(0, "SEQEND");
        handle();
        g(100, "AcDbEntity");
        g(8, "V-nasSTD");
        g(6, linetype());
        g(62, colourLine(colour_));
    }
    void circle(int i)
    {
        g(0, "CIRCLE");
        handle();
        g(100, "AcDbEntity");
        g(8, layer_);
        g(6, linetype());
        g(62, colourLine(colour_));
        g(100, "AcDbCircle");
        xyz(i, 10);
        g(40, radius_);
    }
    void line(int i)
    {
        g(0, "LINE");
        handle();
        g(100, "AcDbEntity");
        g(8, layer_);
        g(6, linetype());
        g(62, colourLine(colour_));
        g(100, "AcDbLine");
        xyz(i, 10);
        xyz(i + 1, 11);
    }
    void solid(int i)
    {
        g(0, "SOLID");
        handle();
        g(100, "AcDbEntity");
        g(8, layer_);
        g(62, colourLine(colour_));
        g(100, "AcDbTrace");
        for (int k = 0; k < 4; ++k)
            xyz(i + k, 10 + k);
    }
    void textEntity(int i)
    {
        const std::string& colour = row(i)[3].empty() ? row(i)[3] : this->colour(row(i)[3]);
        g(0, "TEXT");
        handle();
        g(100, "AcDbEntity");
        g(8, layer_);
        g(6, "CONTINUOUS");
        // An empty colour would make the group unreadable; it counts as 1 as in a header.
        g(62, colourLine(colour.empty() ? "1" : colour));
        g(100, "AcDbText");
        xyz(i, 10);
        // The height of every text of the header, made once for them all.
        if (!heightMade_ || heightTextFor_ != height_) {
            heightText_ = text::printNumber(text::checked(height_ * 1000));
            heightTextFor_ = height_;
            heightMade_ = true;
        }
        g(40, heightText_);
        g(1, text_);
        g(50, angle_);
        g(41, "0.8");
        g(7, TextStyleName);
        g(100, "AcDbText");
        g(999, "\\m");
    }
    void closingBlock()
    {
        static const std::pair<int, const char*> block[] = {
            {0, "ENDSEC"}, {0, "SECTION"}, {2, "OBJECTS"}, {0, "DICTIONARY"}, {5, "200000"},
            {100, "AcDbDictionary"}, {3, "ACAD_GROUP"}, {350, "200001"}, {3, "ACAD_MLINESTYLE"},
            {350, "200002"},
            // Each object names its owner after its reactors as well: a reactor alone does
            // not make an owner, and a CAD program that checks the file would have to
            // repair every drawing we write.
            {0, "DICTIONARY"}, {5, "200001"}, {102, "{ACAD_REACTORS"}, {330, "200000"},
            {102, "}"}, {330, "200000"}, {100, "AcDbDictionary"},
            {0, "DICTIONARY"}, {5, "200002"}, {102, "{ACAD_REACTORS"}, {330, "200000"},
            {102, "}"}, {330, "200000"}, {100, "AcDbDictionary"}, {3, "STANDARD"}, {350, "220000"},
            {0, "MLINESTYLE"}, {5, "220000"}, {102, "{ACAD_REACTORS"}, {330, "200002"}, {102, "}"},
            {330, "200002"},
            {100, "AcDbMlineStyle"}, {2, "STANDARD"}, {70, "     0"}, {3, ""}, {62, "     0"},
            {51, "90.00000000000000"}, {52, "90.00000000000000"}, {71, "     2"}, {49, "0.50000000000000"},
            {62, "   256"}, {6, "BYLAYER"}, {49, "-0.50000000000000"}, {62, "   256"}, {6, "BYLAYER"},
            {0, "ENDSEC"}, {0, "EOF"},
        };
        for (const auto& [code, value] : block)
            g(code, value);
    }

    int count_;
    Rows& rows_;
    Emit& emit_;
    std::string_view file_;
    int current_ = 0;  // the row in work
    int64_t handle_ = FirstHandle;
    // The kind of the current header record: the data rows' entities.
    enum class Kind { None, Polyline, Circle, Line, Solid, Text };
    Kind kind_ = Kind::None;
    std::string colour_ = "1", linetypeField_, layer_, radius_, text_, angle_;
    bool skipText_ = false;  // the current text is only ideographic spaces
    std::string heightText_;  // the height group of the texts of height heightTextFor_
    double heightTextFor_ = 0;
    bool heightMade_ = false;
    std::string linetype_ = "CONTINUOUS";
    std::string linetypeLookedUp_;   // the number linetype_ was last looked up for
    bool linetypeLooked_ = false;
    std::string colourFor_, colourLine_;
    bool colourMade_ = false;
    std::string heightField_;   // the text height field last read, and its value
    double heightValue_ = 0;
    bool heightRead_ = false;
    char handleText_[24] = {};
    std::string real_;
    double height_ = 0;
};

// A bound of the handles `count` rows take: a row makes at most one entity (a polyline's
// head, a vertex, a circle ...) and ends at most one polyline, so two per row.
int64_t handleBound(int count) { return FirstHandle + 2 * int64_t(count); }

template <class Rows, class Emit>
void writeEntities(int count, Rows& rows, Emit& sink, Progress& progress, std::string_view file)
{
    EntityWriter<Rows, Emit>(count, rows, sink, file).run(progress);
}

std::string programFolder()
{
    auto& g = site::gs();
    if (g.ProgramFolder.empty())
        g.ProgramFolder = ui::programFolder();
    return g.ProgramFolder;
}

}  // namespace

std::vector<Row> readList(const fs::path& file)
{
    // Every line checked as text: a name with control bytes would reach the drawing.
    ListText list(file);
    list.rewind(true);
    std::vector<Row> rows;
    rows.reserve(size_t(list.size()));
    for (int i = 0; i < list.size(); ++i)
        rows.push_back(splitLine(list.line(size_t(i))));
    return rows;
}

namespace {

// dxfReal into `out`, whose room is kept: a drawing writes millions of coordinates.
void putReal(double value, std::string& out)
{
    text::checked(value);
    // The digits of the value to 15 significant digits, as the number is shown anywhere
    // else in the suite, then placed in the fixed form with 14 decimals. to_chars gives
    // what printf's "%.14e" gives, without the cost of printf; the digits are placed in
    // one buffer, as every coordinate of a drawing is written this way.
    char e[64];
    const auto written = std::to_chars(e, e + sizeof e, std::abs(value), std::chars_format::scientific, 14);
    // e: d.dddddddddddddde[+-]xx
    int exponent = 0;
    std::from_chars(e[17] == '+' ? e + 18 : e + 17, written.ptr, exponent);
    if (exponent >= 0 && exponent < 15) {
        // The whole digits and the decimals are all among the 15 (no rounding, and the
        // first digit is not 0 unless the value is): most coordinates. The 14 decimals
        // are the digits after the whole ones, then zeros.
        const size_t whole = size_t(exponent) + 1;
        out.clear();
        if (value < 0)
            out += '-';
        out += e[0];
        out.append(e + 2, whole - 1);
        out += '.';
        out.append(e + 1 + whole, 15 - whole);
        out.append(whole - 1, '0');
        return;
    }
    char digits[16];
    digits[0] = e[0];
    std::copy(e + 2, e + 16, digits + 1);
    // all: the digits before the point, then those after it (at most 14 kept, the one
    // after them for the rounding); one spare place in front for a carry.
    char all[400];
    char* const begin = all + 1;
    size_t whole = 0, fraction = 0;
    char round = '0';
    if (exponent >= 0) {
        whole = size_t(exponent) + 1;
        for (size_t k = 0; k < whole; ++k)
            begin[k] = k < 15 ? digits[k] : '0';
        for (size_t k = whole; k < 15; ++k) {
            if (fraction < 14)
                begin[whole + fraction++] = digits[k];
            else if (fraction == 14) {
                round = digits[k];
                break;
            }
        }
    } else {
        whole = 1;
        begin[0] = '0';
        const size_t zeros = size_t(-exponent - 1);
        for (size_t k = 0; k < zeros + 15 && fraction <= 14; ++k) {
            const char c = k < zeros ? '0' : digits[k - zeros];
            if (fraction < 14)
                begin[1 + fraction++] = c;
            else {
                round = c;
                break;
            }
        }
    }
    while (fraction < 14)
        begin[whole + fraction++] = '0';
    char* first = begin;
    size_t length = whole + 14;
    // Rounds half up on the decimal digits beyond the 14th.
    if (round >= '5') {
        ptrdiff_t k = ptrdiff_t(length) - 1;
        while (k >= 0 && begin[k] == '9')
            begin[k--] = '0';
        if (k < 0) {
            first = all;
            all[0] = '1';
            ++length;
            ++whole;
        } else
            ++begin[k];
    }
    const bool zero = std::all_of(first, first + length, [](char c) { return c == '0'; });
    out.clear();
    if (value < 0 && !zero)
        out += '-';
    out.append(first, whole);
    out += '.';
    out.append(first + whole, 14);
}

}  // namespace

std::string dxfReal(double value)
{
    std::string out;
    putReal(value, out);
    return out;
}

std::string groupCode(int code)
{
    return codeLine(code);
}

std::string linetypeName(std::string_view field)
{
    if (field.empty())
        return Linetypes[0];
    if (field.size() > 2 || (field.size() == 2 && field[0] == '0'))
        return {};
    int n = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return {};
        n = n * 10 + (c - '0');
    }
    return n <= 24 ? Linetypes[n] : std::string{};
}

std::vector<std::string> entityLines(const std::vector<Row>& rows, Progress& progress)
{
    std::vector<std::string> out;
    GivenRow given;
    auto at = [&rows, &given](int i) -> const GivenRow& {
        given.fields = rows[size_t(i - 1)];
        return given;
    };
    auto sink = [&out](int code, std::string_view value) {
        out.push_back(codeLine(code));
        out.emplace_back(value);
    };
    writeEntities(int(rows.size()), at, sink, progress, ListFileName);
    return out;
}

namespace {

// The extent of both.
Extents merged(const Extents& a, const Extents& b)
{
    if (a.empty)
        return b;
    if (b.empty)
        return a;
    return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX), std::max(a.maxY, b.maxY),
            false};
}

// The extents of `count` rows taken from `rows` by number (from 1).
template <class Rows>
Extents extentsOver(int count, Rows& rows)
{
    // A field that is a number whole, as the writer takes its coordinates. Most fields
    // are plain decimals, which from_chars takes whole to the same double as strtod; the
    // others take the full way.
    auto number = [](std::string_view field, double& value) {
        const char* const last = field.data() + field.size();
        if (const auto [at, ec] = std::from_chars(field.data(), last, value);
            ec == std::errc() && at == last && std::isfinite(value))
            return true;
        const std::string t = text::trimmed(field);
        if (t.empty())
            return false;
        char* end = nullptr;
        value = std::strtod(t.c_str(), &end);
        return end == t.c_str() + t.size() && std::isfinite(value);
    };
    Extents e;
    auto add = [&e](double x, double y, double r) {
        if (e.empty) {
            e = {x - r, y - r, x + r, y + r, false};
            return;
        }
        e.minX = std::min(e.minX, x - r);
        e.minY = std::min(e.minY, y - r);
        e.maxX = std::max(e.maxX, x + r);
        e.maxY = std::max(e.maxY, y + r);
    };
    std::string kind;
    double radius = 0;
    for (int i = 1; i <= count; ++i) {
        const auto& r = rows(i);
        if (isHeader(r[0])) {
            kind.assign(r[0].data(), r[0].size());
            radius = 0;
            if (kind == "C" && number(r[1], radius))
                radius = std::fabs(radius);
            continue;
        }
        double x = 0, y = 0;
        if (!kind.empty() && number(r[0], x) && number(r[1], y))
            add(x, y, kind == "C" ? radius : 0);
    }
    return e;
}

}  // namespace

Extents extentsOf(const std::vector<Row>& rows)
{
    auto at = [&rows](int i) -> const Row& { return rows[size_t(i - 1)]; };
    return extentsOver(int(rows.size()), at);
}

double listedNumber(double value)
{
    const std::string listed = text::plainNumber(value);
    double back = 0;
    std::from_chars(listed.data(), listed.data() + listed.size(), back);
    return back;
}

void NumberExtents::add(double x, double y, double radius)
{
    for (Spread& s : spreads_) {
        if (s.radius == radius) {
            s.minX = std::min(s.minX, x);
            s.minY = std::min(s.minY, y);
            s.maxX = std::max(s.maxX, x);
            s.maxY = std::max(s.maxY, y);
            return;
        }
    }
    spreads_.push_back({radius, x, y, x, y});
}

Extents NumberExtents::extents() const
{
    Extents e;
    for (const Spread& s : spreads_) {
        const double r = s.radius;
        const Extents these{listedNumber(s.minX) - r, listedNumber(s.minY) - r, listedNumber(s.maxX) + r,
                            listedNumber(s.maxY) + r, false};
        e = merged(e, these);
    }
    return e;
}

namespace {

// Sets a variable of the HEADER section (name line, then its group codes and values); one
// the template lacks is added before $INSUNITS.
void setVariable(std::vector<std::string>& lines, const std::string& name, const std::vector<int>& codes,
                 const std::vector<std::string>& values)
{
    for (size_t i = 0; i + 2 * values.size() < lines.size(); ++i) {
        const std::string item = text::trimmed(lines[i]);
        if (item == "ENDSEC")
            break;
        if (item == name) {
            for (size_t k = 0; k < values.size(); ++k)
                lines[i + 2 + 2 * k] = values[k];
            return;
        }
    }
    auto at = std::find(lines.begin(), lines.end(), "$INSUNITS");
    if (at == lines.end() || at == lines.begin())
        return;
    std::vector<std::string> added{groupCode(9), name};
    for (size_t k = 0; k < values.size(); ++k) {
        added.push_back(groupCode(codes[k]));
        added.push_back(values[k]);
    }
    lines.insert(at - 1, added.begin(), added.end());
}

}  // namespace

std::vector<std::string> headerLines(std::vector<std::string> lines, Units units, int64_t nextHandle,
                                     const std::optional<Paper>& paper, const Extents& extents,
                                     const std::optional<GroundSheet>& ground)
{
    if (!extents.empty) {
        setVariable(lines, "$EXTMIN", {10, 20, 30}, {dxfReal(extents.minX), dxfReal(extents.minY), dxfReal(0)});
        setVariable(lines, "$EXTMAX", {10, 20, 30}, {dxfReal(extents.maxX), dxfReal(extents.maxY), dxfReal(0)});
        setVariable(lines, "$LIMMIN", {10, 20}, {dxfReal(extents.minX), dxfReal(extents.minY)});
        setVariable(lines, "$LIMMAX", {10, 20}, {dxfReal(extents.maxX), dxfReal(extents.maxY)});
    }
    std::optional<GroundSheet> sheet = ground;
    if (sheet && sheet->fitExtents) {
        if (extents.empty) {
            sheet.reset();
        } else {
            const double margin = kFitMargin * sheet->denominator / 1000;
            sheet->left = extents.minX - margin;
            sheet->bottom = extents.minY - margin;
            sheet->width = (extents.maxX - extents.minX) * 1000 / sheet->denominator + 2 * kFitMargin;
            sheet->height = (extents.maxY - extents.minY) * 1000 / sheet->denominator + 2 * kFitMargin;
        }
    }
    if (sheet && sheet->denominator > 0) {
        const GroundSheet* ground = &*sheet;
        // The page in drawing units (metres of paper), the scale from ground to paper and
        // the shift that takes the sheet's corner to the page's.
        const double scale = 1.0 / ground->denominator;
        setVariable(lines, "$PLIMMIN", {10, 20}, {dxfReal(0), dxfReal(0)});
        setVariable(lines, "$PLIMMAX", {10, 20}, {dxfReal(ground->width / 1000), dxfReal(ground->height / 1000)});
        setVariable(lines, "$PINSBASE", {10, 20, 30},
                    {dxfReal(-ground->left * scale + 0.0), dxfReal(-ground->bottom * scale + 0.0), dxfReal(0)});
        setVariable(lines, "$PSVPSCALE", {40}, {dxfReal(scale)});
    }
    if (paper) {
        // Set where the template has the limits, else placed before the units.
        auto at = std::find(lines.begin(), lines.end(), "$PLIMMIN");
        if (at == lines.end()) {
            at = std::find(lines.begin(), lines.end(), "$INSUNITS");
            if (at != lines.end() && at != lines.begin()) {
                const std::vector<std::string> limits = {groupCode(9), "$PLIMMIN", groupCode(10), dxfReal(0),
                                                         groupCode(20), dxfReal(0), groupCode(9), "$PLIMMAX",
                                                         groupCode(10), dxfReal(0), groupCode(20), dxfReal(0)};
                at = lines.insert(at - 1, limits.begin(), limits.end()) + 1;
            }
        }
        if (at != lines.end() && lines.end() - at > 10 && *(at + 6) == "$PLIMMAX") {
            *(at + 2) = dxfReal(0);
            *(at + 4) = dxfReal(0);
            *(at + 8) = dxfReal(paper->width);
            *(at + 10) = dxfReal(paper->height);
        }
    }
    // The header variables are pairs of lines: "  9", the name, then the group code and
    // its value. Only the HEADER section, the template's first, holds them.
    bool unitsDone = false, seedDone = false;
    for (size_t i = 0; i + 3 < lines.size() && !(unitsDone && seedDone); ++i) {
        const std::string name = text::trimmed(lines[i]);
        if (name == "ENDSEC")
            break;
        if (name == "$INSUNITS") {
            char value[16];
            std::snprintf(value, sizeof value, "%6d", static_cast<int>(units));
            lines[i + 2] = value;
            unitsDone = true;
        } else if (name == "$HANDSEED") {
            // A CAD program gives its own new objects handles from the seed on; a seed at or
            // below one of ours would give two objects one handle.
            const std::string seed = text::trimmed(lines[i + 2]);
            if (std::strtoll(seed.c_str(), nullptr, 16) < nextHandle)
                lines[i + 2] = hexHandle(nextHandle);
            seedDone = true;
        }
    }
    return lines;
}

namespace {

enum class ValueKind { Text, Real, Integer };

// What a group code's value holds, by the ranges of the DXF reference.
ValueKind valueKind(long code)
{
    const auto in = [code](long from, long to) { return code >= from && code <= to; };
    if (in(10, 59) || in(110, 149) || in(210, 239) || in(460, 469) || in(1010, 1059))
        return ValueKind::Real;
    if (in(60, 79) || in(90, 99) || in(160, 179) || in(270, 299) || in(370, 389) || in(400, 409) ||
        in(420, 429) || in(440, 459) || in(1060, 1071))
        return ValueKind::Integer;
    return ValueKind::Text;
}

// True when the whole of `t` (trimmed) is a whole number: an optional sign, then digits.
bool isWhole(std::string_view t)
{
    if (!t.empty() && (t.front() == '-' || t.front() == '+'))
        t.remove_prefix(1);
    return !t.empty() && t.size() <= 18 && t.find_first_not_of("0123456789") == std::string_view::npos;
}

// True when the whole of `t` (trimmed) is a finite real number.
bool isReal(const std::string& t)
{
    if (t.empty() || text::spellsNonFinite(t))
        return false;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    return end == t.c_str() + t.size() && std::isfinite(v);
}

}  // namespace

std::vector<std::string> readTemplate(const fs::path& file)
{
    std::vector<std::string> lines = text::readTextLines(file);
    // The template ends with the opening of ENTITIES; empty lines an editor left after it
    // are no group.
    text::dropEmptyLinesAtEnd(lines);
    const std::string name = file.filename().string();
    const auto refuse = [&name](size_t line, const std::string& why) {
        return text::badLine(name, line, "（" + why + "）");
    };
    if (lines.empty())
        throw refuse(1, "ファイルが空です");
    std::string open;          // the section open at this point ("" between sections)
    bool headerSeen = false, awaitingName = false;
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        const std::string codeText = text::trimmed(lines[i]);
        if (!isWhole(codeText))
            throw refuse(i + 1, "グループコードのはずの行「" + codeText.substr(0, 40) + "」が整数ではありません");
        const long code = std::strtol(codeText.c_str(), nullptr, 10);
        const std::string value = text::trimmed(lines[i + 1]);
        const ValueKind kind = valueKind(code);
        if (kind == ValueKind::Real && !isReal(value))
            throw refuse(i + 2, "グループコード " + codeText + " の値が数値ではありません");
        if (kind == ValueKind::Integer && !isWhole(value))
            throw refuse(i + 2, "グループコード " + codeText + " の値が整数ではありません");
        if (awaitingName) {
            // A SECTION is named by the pair that follows it.
            if (code != 2 || value.empty())
                throw refuse(i + 1, "SECTION の名前がありません");
            if (!headerSeen && value != "HEADER")
                throw refuse(i + 2, "最初のセクションが HEADER ではありません");
            headerSeen = true;
            open = value;
            awaitingName = false;
            continue;
        }
        if (code != 0)
            continue;
        if (value == "SECTION") {
            if (!open.empty())
                throw refuse(i + 2, open + " セクションが ENDSEC で閉じられていません");
            awaitingName = true;
        } else if (value == "ENDSEC") {
            if (open.empty())
                throw refuse(i + 2, "開いていないセクションの ENDSEC です");
            if (open == "ENTITIES")
                throw refuse(i + 2, "ENTITIES セクションが閉じられています");
            open.clear();
        } else if (value == "EOF") {
            throw refuse(i + 2, "EOF があります");
        } else if (open.empty()) {
            throw refuse(i + 2, "セクションの外にデータがあります");
        }
    }
    if (lines.size() % 2 != 0)
        throw refuse(lines.size(), "グループコードの値の前でファイルが終わっています");
    // The entities are written directly behind the last line: the opening of ENTITIES.
    if (awaitingName || open != "ENTITIES" || text::trimmed(lines.back()) != "ENTITIES")
        throw refuse(lines.size(), "ENTITIES セクションの始まりで終わっていません");
    return lines;
}

fs::path listPath() { return text::sitePath(site::gs().GenbaFolder, ListFileName); }

void DeleteList() { text::removeFile(listPath()); }

void WriteDxf(const std::string& outputName, Progress& progress, Units units, const std::optional<Paper>& paper,
              const std::optional<GroundSheet>& ground, GivenRows* given)
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    const std::string folder = programFolder();
    const auto templ = text::findFile(folder, TemplateFileName);
    try {
        if (!templ || !fs::is_regular_file(*templ)) {
            ui::MsgBox("「 " + folder + TemplateFileName + " 」が見つかりません。", ui::Icon::Critical, ui::Buttons::OK,
                       "エラー");
            g.AbortFlag = 1;
        } else {
            // Checked before the list is read: a damaged template leaves the old drawing.
            const std::vector<std::string> header = readTemplate(*templ);
            // The list is held as its text (a fraction of the drawing's size) and read
            // twice: once for the extents the header declares, once as the entities are
            // written; the entities go to the file a block at a time, so the drawing
            // itself, several times the list, is never held whole.
            ListText list(listPath());
            const int count = list.size() + (given ? given->size() : 0);
            // Replaced whole at commit; a fault before it leaves the old drawing as it was.
            text::StreamedFile out(text::sitePath(g.GenbaFolder, outputName));
            // The lines that are not ASCII are mostly a few layer names, each written with
            // every entity of its layer: their CP932 forms are kept, not made again.
            std::array<std::pair<std::string, std::string>, 8> known;
            size_t nextKnown = 0;
            const auto cp932 = [&known, &nextKnown](std::string_view utf8) -> const std::string& {
                for (const auto& k : known)
                    if (!k.first.empty() && k.first == utf8)
                        return k.second;
                auto& slot = known[nextKnown++ % known.size()];
                slot.second = text::toCp932(utf8);
                slot.first = utf8;
                return slot.second;
            };
            // Lines are gathered a few kilobytes at a time before they go to the file:
            // a drawing has millions of them.
            std::string pending;
            constexpr size_t PendingBytes = 1 << 16;
            pending.reserve(PendingBytes + 4096);
            const auto line = [&out, &cp932, &pending](std::string_view utf8) {
                // Most lines are ASCII, which CP932 writes as it stands.
                unsigned char high = 0;
                for (const char c : utf8)
                    high |= static_cast<unsigned char>(c);
                if (high < 0x80)
                    pending.append(utf8);
                else
                    pending.append(cp932(utf8));
                pending.append("\r\n", 2);
                if (pending.size() >= PendingBytes) {
                    out.write(pending);
                    pending.clear();
                }
            };
            Extents extents;
            {
                // The first reading checks every line before anything is written; the
                // extents take only the first two fields of each, looked at in place.
                list.rewind(true);
                std::array<std::string_view, 2> fields;
                auto firstTwo = [&list, &fields](int i) -> const std::array<std::string_view, 2>& {
                    splitFirstTwo(list.line(size_t(i - 1)), fields);
                    return fields;
                };
                extents = extentsOver(list.size(), firstTwo);
                if (given)
                    extents = merged(extents, given->extents());
            }
            for (const auto& l : headerLines(header, units, handleBound(count) + 1, paper, extents, ground))
                line(l);
            list.rewind(false);
            ListRows rows(list, given);
            // A group's code line is ASCII as it stands.
            const auto group = [&line, &pending](int code, std::string_view value) {
                pending.append(codeLine(code)).append("\r\n", 2);
                line(value);
            };
            writeEntities(count, rows, group, progress, list.name());
            out.write(pending);
            out.commit();
        }
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    progress.finish();
    // A list left behind would reach the next drawing, whose steps append to it.
    try {
        DeleteList();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void WriteDxf(const std::string& outputName, Units units)
{
    Progress none;
    WriteDxf(outputName, none, units);
}

}  // namespace zv::dxf::bas_DXFmk1

/*
 * Keeps received lines in a fixed ring of slots and answers what is shown, selected and saved. A
 * new line is converted if needed, tested against the filters and stored over the oldest slot once
 * the ring is full. Two lists of slot indexes, one for lines that match a filter and one for the
 * rest, are kept in age order, so a filtered view is a plain walk through one of them. Selection
 * points hold shown-line numbers and byte columns in tab-expanded text, so they must be shifted or
 * cleared when the shown lines change under them.
 */
#include "SernavisorDoc.h"

#include "CharCode.h"

#include <algorithm>
#include <cstring>

namespace zv::sernavisor {

CSernavisorDoc::CSernavisorDoc(int capacity, int filterMax)
    : capacity_(std::max(1, capacity)), filterMax_(std::max(0, filterMax))
{
    // The slots are allocated once and reused from then on; ClearLines empties them without giving
    // them up.
    slots_.resize(capacity_);
    matched_.reserve(capacity_);
    unmatched_.reserve(capacity_);
    ClearLines();
    ClearFilters();
}

int CSernavisorDoc::AddLine(const std::string& text, int charCodeSetting)
{
    // Conversion happens before storing, so filters, columns and saved text all work on the stored
    // bytes, and a later change of the setting leaves older lines as they are.
    if (ShouldConvert(charCodeSetting, DetectJapaneseCode(text)))
        return StoreLine(EucToSjis(text));
    return StoreLine(text);
}

int CSernavisorDoc::StoreLine(const std::string& text)
{
    Slot& slot = slots_[writePos_];
    // Saved before the slot is overwritten, since it tells which list still holds this slot's
    // index.
    const int oldFilter = slot.filter;
    slot.text = text;
    slot.filter = FindFilter(text);
    // When the ring is full this slot held the oldest line, first in its list.
    auto& oldList = oldFilter == -1 ? unmatched_ : matched_;
    bool shownLostFirst = !filtering_;
    // A slot not used since the last clear is in neither list, and this test then fails, so
    // nothing is removed.
    if (!oldList.empty() && oldList.front() == writePos_) {
        oldList.erase(oldList.begin());
        if (filtering_ && &oldList == &shownList()) shownLostFirst = true;
    }
    (slot.filter >= 0 ? matched_ : unmatched_).push_back(writePos_);
    // Width after ExpandTabs: a tab is one byte here and four blanks there, so "a", tab, "b"
    // counts 3 + 3 = 6.
    const int width = static_cast<int>(text.size() + 3 * std::count(text.begin(), text.end(), '\t'));
    // The width does not shrink when a long line leaves the ring; ClearLines resets it.
    maxWidth_ = std::max(maxWidth_, width);
    if (lineCount_ < capacity_) {
        ++lineCount_;
        if (++writePos_ == capacity_) writePos_ = 0;
    } else {
        // With a capacity of 3 the fourth line goes into slot 0, after which writePos_ and oldest_
        // are both 1.
        if (++writePos_ == capacity_) writePos_ = 0;
        oldest_ = writePos_;
        // Keep a selection on its text while the shown lines move up under it; with
        // filtering on that happens only when the shown list lost its first line.
        if ((anchor_.line != end_.line || anchor_.column != end_.column) && shownLostFirst)
            ShiftSelectionUp();
    }
    return 0;
}

int CSernavisorDoc::ClearLines()
{
    for (auto& s : slots_) {
        s.filter = -1;
        s.text.clear();
    }
    matched_.clear();
    unmatched_.clear();
    ClearSelection();
    writePos_ = lineCount_ = oldest_ = maxWidth_ = 0;
    return 0;
}

void CSernavisorDoc::ClearFilters() { filters_.clear(); }

int CSernavisorDoc::AddFilter(const std::string& text)
{
    // A full table refuses the new text with -1 and leaves the lists alone.
    if (GetFilterCount() >= filterMax_) return -1;
    filters_.push_back(text);
    Refilter();
    return 0;
}

int CSernavisorDoc::DeleteFilter(int index)
{
    if (index < 0 || index >= GetFilterCount()) return -1;
    // Later filters move down by one, so the indexes kept in the slots are stale until Refilter
    // has run.
    filters_.erase(filters_.begin() + index);
    Refilter();
    return 0;
}

namespace {
// Substring search that never starts a match on the second byte of a double-byte
// character (lead bytes 81-9F and E0-FC of CP932).
bool containsMultibyte(const std::string& hay, const std::string& needle)
{
    // An empty filter text matches every line.
    if (needle.empty()) return true;
    const size_t n = hay.size(), m = needle.size();
    size_t i = 0;
    while (i + m <= n) {
        if (std::memcmp(hay.data() + i, needle.data(), m) == 0) return true;
        const unsigned char b = static_cast<unsigned char>(hay[i]);
        // Stepping over whole characters matters because a second byte can equal an ASCII one: in
        // 83 5C a search for a backslash (5C) tests offset 0, jumps to 2 and finds nothing.
        i += ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) ? 2 : 1;
    }
    return false;
}
}

int CSernavisorDoc::FindFilter(const std::string& text) const
{
    // The first filter that matches wins, so the result is the lowest matching index.
    for (size_t i = 0; i < filters_.size(); ++i)
        if (containsMultibyte(text, filters_[i])) return static_cast<int>(i);
    return -1;
}

int CSernavisorDoc::Refilter()
{
    matched_.clear();
    unmatched_.clear();
    // Walking from the oldest line puts both lists in age order, which StoreLine relies on when it
    // looks for the outgoing slot at the front.
    for (int i = 0; i < lineCount_; ++i) {
        const int s = (oldest_ + i) % capacity_;
        slots_[s].filter = FindFilter(slots_[s].text);
        (slots_[s].filter >= 0 ? matched_ : unmatched_).push_back(s);
    }
    return 0;
}

int CSernavisorDoc::GetFilter(int index, std::string& text) const
{
    if (index < 0 || index >= GetFilterCount()) return -1;
    text = filters_[index];
    return 0;
}

void CSernavisorDoc::SetFiltering(bool on)
{
    // The points count shown lines, and the same number means another line once filtering changes.
    if (on != filtering_) ClearSelection();
    filtering_ = on;
}

int CSernavisorDoc::GetVisibleCount() const
{
    return filtering_ ? static_cast<int>(shownList().size()) : lineCount_;
}

std::string CSernavisorDoc::GetVisibleLine(int n) const
{
    if (!filtering_) {
        // Testing against the capacity is enough: slots not filled yet hold empty text, so a row
        // past the last line reads as empty.
        if (n < 0 || n >= capacity_) return {};
        return slots_[(oldest_ + n) % capacity_].text;
    }
    const auto& list = shownList();
    if (n < 0 || n >= static_cast<int>(list.size())) return {};
    return slots_[list[n]].text;
}

std::string CSernavisorDoc::ExpandTabs(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // A tab always becomes four blanks, whatever its column; there are no tab stops.
        if (c == '\t') out += "    ";
        else out += c;
    }
    return out;
}

int CSernavisorDoc::GetFirstLineId() const
{
    // Gives a slot index, not a line number. The view compares it with the previous one to learn
    // that the first shown line has changed.
    if (!filtering_) return oldest_;
    const auto& list = shownList();
    return list.empty() ? -1 : list.front();
}

bool CSernavisorDoc::IsDelimiter(unsigned char byte)
{
    return byte == ' ' || byte == 0 || std::strchr(",./\\;:|[](){}<>'\"#$%&?!+-*=", byte) != nullptr;
}

// Finds the word around a column. In "foo bar" column 5 gives 4 to 7, the word "bar"; column 3,
// the blank, gives 3 to 4, so a delimiter is selected by itself.
void CSernavisorDoc::FindWordBounds(int line, int column, int& start, int& end) const
{
    const std::string s = ExpandTabs(GetVisibleLine(line));
    const int L = static_cast<int>(s.size());
    const int c = std::max(0, std::min(column, L));
    auto at = [&](int i) { return i < L ? static_cast<unsigned char>(s[i]) : 0; };
    start = 0;
    end = L;
    bool reachedEnd = false;
    for (int i = 0; i <= c;) {
        // A column at or past the end of the text takes the last word, and end keeps its initial
        // value L.
        if (i >= L) { reachedEnd = true; break; }
        const unsigned char b = at(i);
        if (b >= 0x80) { i += 2; continue; }
        // A delimiter before the column moves the start to just after it; one at the column is
        // itself the start.
        if (IsDelimiter(b)) start = i < c ? i + 1 : i;
        ++i;
    }
    if (reachedEnd) return;
    // When c falls on the second byte of a double-byte character, begin after it.
    int i = 0;
    while (i < c) i += at(i) >= 0x80 ? 2 : 1;
    for (; i < L;) {
        const unsigned char b = at(i);
        if (b >= 0x80) { i += 2; continue; }
        if (IsDelimiter(b)) {
            end = i == c ? i + 1 : i;
            return;
        }
        ++i;
    }
}

// Limits the column to the text and moves it back to the start of a double-byte character when it
// falls inside: column 1 of 83 41 becomes 0.
void CSernavisorDoc::SnapColumn(int line, int& column) const
{
    const std::string s = ExpandTabs(GetVisibleLine(line));
    const int L = static_cast<int>(s.size());
    if (column >= L) { column = L; return; }
    if (column < 0) { column = 0; return; }
    int i = 0;
    while (i < column) {
        const int step = static_cast<unsigned char>(s[i]) >= 0x80 ? 2 : 1;
        if (i + step > column) { column = i; return; }
        i += step;
    }
}

void CSernavisorDoc::SetAnchor(int line, int column)
{
    if (wordMode_) {
        int s, e;
        FindWordBounds(line, column, s, e);
        // Both points get the word's bounds, so that the word is selected whole before the pointer
        // moves.
        anchor_.wordStart = end_.wordStart = s;
        anchor_.wordEnd = end_.wordEnd = e;
    } else {
        SnapColumn(line, column);
    }
    anchor_.line = line;
    anchor_.column = column;
}

void CSernavisorDoc::SetEnd(int line, int column)
{
    if (wordMode_) FindWordBounds(line, column, end_.wordStart, end_.wordEnd);
    else SnapColumn(line, column);
    end_.line = line;
    end_.column = column;
}

bool CSernavisorDoc::anchorAfterEnd() const
{
    return anchor_.line > end_.line || (anchor_.line == end_.line && anchor_.column > end_.column);
}

void CSernavisorDoc::GetSelStart(int& line, int& column) const
{
    const Point& p = anchorAfterEnd() ? end_ : anchor_;
    line = p.line;
    // In word mode the earlier point gives its word's start and GetSelEnd the later one's end, so
    // a drag takes in whole words in either direction.
    column = wordMode_ ? p.wordStart : p.column;
}

void CSernavisorDoc::GetSelEnd(int& line, int& column) const
{
    const Point& p = anchorAfterEnd() ? anchor_ : end_;
    line = p.line;
    column = wordMode_ ? p.wordEnd : p.column;
}

bool CSernavisorDoc::HasSelection() const
{
    // In word mode a selection exists even when both points are the same, as after a double click.
    return wordMode_ || anchor_.line != end_.line || anchor_.column != end_.column;
}

void CSernavisorDoc::ClearSelection()
{
    anchor_ = Point{};
    end_ = Point{};
    wordMode_ = false;
}

void CSernavisorDoc::ShiftSelectionUp()
{
    for (Point* p : {&anchor_, &end_}) {
        if (p->line > 0) --p->line;
        else p->column = 0;
    }
}

int CSernavisorDoc::GetSelectedText(std::string& text) const
{
    text.clear();
    if (!HasSelection()) return -1;
    int sl, sc, el, ec;
    GetSelStart(sl, sc);
    GetSelEnd(el, ec);
    if (sl == el) {
        const std::string s = ExpandTabs(GetVisibleLine(sl));
        // The line may now be shorter than the start column, and substr would throw past its end.
        if (static_cast<int>(s.size()) < sc) return -1;
        // The end is cut to the text: from 4 to 20 in a line of 7 bytes gives 3 bytes.
        text = s.substr(sc, std::max(0, std::min<int>(ec, s.size()) - sc));
        return static_cast<int>(text.size());
    }
    const std::string first = ExpandTabs(GetVisibleLine(sl));
    // CR LF joins the lines, with none after the last one, so a selection that ends inside a line
    // adds no break.
    if (static_cast<int>(first.size()) >= sc) text += first.substr(sc) + "\r\n";
    for (int l = sl + 1; l < el; ++l) text += ExpandTabs(GetVisibleLine(l)) + "\r\n";
    const std::string last = ExpandTabs(GetVisibleLine(el));
    text += last.substr(0, std::min<size_t>(std::max(0, ec), last.size()));
    return static_cast<int>(text.size());
}

std::string CSernavisorDoc::SerializeShown() const
{
    std::string out;
    const int n = GetVisibleCount();
    // Stored bytes are written as they are, with tabs kept, whereas GetSelectedText expands them.
    for (int i = 0; i < n; ++i) out += GetVisibleLine(i) + "\r\n";
    return out;
}

} // namespace zv::sernavisor

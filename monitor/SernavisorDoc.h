#pragma once
// What the monitor has received: a ring of the last lines (CP932 bytes as stored), the
// filter texts, which lines are shown, the selection in shown-line terms, and the text
// the selection copies or Save As writes. No widgets here.
#include <string>
#include <vector>

namespace zv::sernavisor {

class CSernavisorDoc {
public:
    // capacity is clamped to at least 1 and the filter capacity to at least 0, so a
    // hand-edited settings file cannot leave the ring without slots.
    CSernavisorDoc(int capacity = 9999, int filterMax = 10);

    int AddLine(const std::string& text, int charCodeSetting);
    int StoreLine(const std::string& text);
    int ClearLines();
    void ClearFilters();
    int AddFilter(const std::string& text);
    int DeleteFilter(int index);
    int FindFilter(const std::string& text) const;
    int Refilter();
    int GetFilterMax() const { return filterMax_; }
    int GetFilterCount() const { return static_cast<int>(filters_.size()); }
    int GetFilter(int index, std::string& text) const;
    void SetFiltering(bool on);
    void SetInverse(bool on) { inverse_ = on; }
    bool GetInverse() const { return inverse_; }
    bool GetFiltering() const { return filtering_; }
    int GetCapacity() const { return capacity_; }
    int GetLineCount() const { return lineCount_; }

    int GetVisibleCount() const;
    std::string GetVisibleLine(int n) const;
    int GetMaxWidth() const { return maxWidth_; }
    static std::string ExpandTabs(const std::string& text);
    int GetFirstLineId() const;

    void SetWordMode(bool on) { wordMode_ = on; }
    void SetAnchor(int line, int column);
    void SetEnd(int line, int column);
    void GetSelStart(int& line, int& column) const;
    void GetSelEnd(int& line, int& column) const;
    bool HasSelection() const;
    void ClearSelection();
    void ShiftSelectionUp();
    int GetSelectedText(std::string& text) const;
    void FindWordBounds(int line, int column, int& start, int& end) const;
    void SnapColumn(int line, int& column) const;
    static bool IsDelimiter(unsigned char byte);

    // The shown lines as Save As writes them: each followed by CR LF.
    std::string SerializeShown() const;

private:
    struct Slot {
        int filter = -1;
        std::string text;
    };
    struct Point {
        int line = 0, column = 0;
        int wordStart = 0, wordEnd = 0;
    };
    const std::vector<int>& shownList() const { return inverse_ ? unmatched_ : matched_; }
    bool anchorAfterEnd() const;

    int capacity_;
    int filterMax_;
    std::vector<Slot> slots_;
    int writePos_ = 0, lineCount_ = 0, oldest_ = 0, maxWidth_ = 0;
    std::vector<std::string> filters_;
    std::vector<int> matched_, unmatched_;
    bool filtering_ = false, inverse_ = false;
    bool wordMode_ = false;
    Point anchor_, end_;
};

} // namespace zv::sernavisor

#include "forms/bas_TrvAllList.h"

#include "calc/fun_Dbl_Format2.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/ProgressPace.h"

#include <QListWidget>
#include <QProgressBar>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zv::forms::bas_TrvAllList {

namespace {

using calc::fun_Dbl_Format2::appendDbl_Format2;
using text::fun_Str_Format::appendFormatted;

void appendWhole(std::string& out, int32_t value, int width) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    appendFormatted(out, std::string_view(digits, static_cast<size_t>(end - digits)), width, 1);
}

// "|X|Y|H|code", the end of both lines.
void appendCoordinateFields(std::string& out, const site::TrvRecord& p, int decimals) {
    out += '|';
    appendDbl_Format2(out, p.X, 15, decimals);
    out += '|';
    appendDbl_Format2(out, p.Y, 15, decimals);
    out += '|';
    appendDbl_Format2(out, p.H, 12, decimals);
    out += '|';
    appendWhole(out, p.Code, 2);
}

// The List1 line into `out` (emptied first); gives where its name field ends.
size_t makeList1Line(std::string& out, int32_t number, const site::TrvRecord& point, int decimals) {
    out.clear();
    appendWhole(out, number, 5);
    out += '|';
    appendFormatted(out, point.Name, 15, 0);
    const size_t nameEnd = out.size();
    appendCoordinateFields(out, point, decimals);
    return nameEnd;
}

int32_t wholeNumber(const std::string& field) {
    const double v = text::Val(field);
    if (!(v >= 1) || v > 2147483647.0) return 0;
    return static_cast<int32_t>(std::floor(v));
}

// Calls `each` with every registered point of the current site's point file, in
// registration order; gives the highest registered number (readPointLists tells the rest).
int32_t eachPoint(const std::function<void(int32_t)>& progress,
                  const std::function<void(int32_t, const site::TrvRecord&)>& each) {
    site::TrvFile file = site::TrvFile::openCurrent(false);
    const int32_t lastNo = file.lastNo();
    site::gs().TrvLastNo = lastNo;
    // The records are read a block at a time: one request of the system per block.
    constexpr int32_t Block = 4096;
    for (int32_t from = 1; from <= lastNo; from += Block) {
        const int32_t to = std::min(lastNo, from + Block - 1);
        const std::vector<site::TrvRecord> block = file.readRange(from, to);
        for (int32_t n = from; n <= to; ++n) {
            const site::TrvRecord& point = block[static_cast<size_t>(n - from)];
            if (progress && lastNo > 1) progress(n);
            if (!point.empty()) each(n, point);
        }
    }
    return lastNo;
}

// The lines of the name-ordered list, kept end to end in one text while they are sorted.
class NameOrder {
public:
    // Adds the List2 line of a List1 line whose name field ends at `nameEnd`.
    void add(const std::string& list1Line, size_t nameEnd) {
        constexpr size_t NameStart = 6;   // after the number column and its "|"
        Row row;
        row.at = static_cast<uint32_t>(lines_.size());
        row.length = static_cast<uint32_t>(list1Line.size());
        row.nameLength = static_cast<uint32_t>(nameEnd - NameStart);
        lines_.append(list1Line, NameStart, nameEnd - NameStart);
        lines_ += '|';
        lines_.append(list1Line, 0, NameStart - 1);
        lines_.append(list1Line, nameEnd, std::string::npos);
        // Lines are ordered by their CP932 bytes. All but the name is ASCII, the same in
        // both codes, so only a name beyond ASCII needs its CP932 form for the key.
        const std::string_view name(list1Line.data() + NameStart, row.nameLength);
        if (!std::all_of(name.begin(), name.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; })) {
            const std::string key = text::toCp932(name);
            row.keyAt = static_cast<uint32_t>(keys_.size());
            row.keyLength = static_cast<uint32_t>(key.size());
            row.cp932Key = true;
            keys_ += key;
        }
        rows_.push_back(row);
    }

    // The lines sorted as sortList2 sorts them.
    QStringList sorted() {
        std::vector<uint32_t> order(rows_.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
        std::stable_sort(order.begin(), order.end(), [this](uint32_t a, uint32_t b) {
            const Row& x = rows_[a];
            const Row& y = rows_[b];
            // string_view compares its bytes as unsigned char, as std::string does. The
            // name fields are 15 columns, so 15 bytes in CP932: the keys compare first.
            const std::string_view kx = key(x), ky = key(y);
            if (kx.size() != ky.size()) return std::string(kx).append(rest(x)) < std::string(ky).append(rest(y));
            if (const int c = kx.compare(ky); c != 0) return c < 0;
            return rest(x) < rest(y);
        });
        QStringList lines;
        lines.reserve(static_cast<qsizetype>(order.size()));
        for (const uint32_t i : order)
            lines.push_back(QString::fromUtf8(lines_.data() + rows_[i].at, rows_[i].length));
        return lines;
    }

private:
    struct Row {
        uint32_t at = 0, length = 0, nameLength = 0, keyAt = 0, keyLength = 0;
        bool cp932Key = false;
    };
    std::string_view key(const Row& r) const {
        return r.cp932Key ? std::string_view(keys_).substr(r.keyAt, r.keyLength)
                          : std::string_view(lines_).substr(r.at, r.nameLength);
    }
    std::string_view rest(const Row& r) const {
        return std::string_view(lines_).substr(r.at + r.nameLength, r.length - r.nameLength);
    }
    std::string lines_, keys_;
    std::vector<Row> rows_;
};

}  // namespace

std::string List1Line(int32_t number, const site::TrvRecord& point, int decimals) {
    std::string line;
    makeList1Line(line, number, point, decimals);
    return line;
}

std::string List2Line(int32_t number, const site::TrvRecord& point, int decimals) {
    std::string line;
    appendFormatted(line, point.Name, 15, 0);
    line += '|';
    appendWhole(line, number, 5);
    appendCoordinateFields(line, point, decimals);
    return line;
}

int32_t List1Number(const std::string& line) { return wholeNumber(line.substr(0, line.find('|'))); }

int32_t List2Number(const std::string& line) {
    const auto first = line.find('|');
    if (first == std::string::npos) return 0;
    const auto second = line.find('|', first + 1);
    return wholeNumber(line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
}

void sortList2(std::vector<std::string>& lines) {
    // The lines are ordered by their CP932 bytes; the keys are made once, for the lines
    // beyond ASCII only (an ASCII line is its own key), and the sort moves row numbers,
    // not the lines and their keys.
    std::vector<std::string> keys(lines.size());
    std::vector<const std::string*> key(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        const bool ascii = std::all_of(l.begin(), l.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
        if (!ascii) keys[i] = text::toCp932(l);
        key[i] = ascii ? &l : &keys[i];
    }
    std::vector<uint32_t> order(lines.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
    std::stable_sort(order.begin(), order.end(), [&key](uint32_t a, uint32_t b) {
        const std::string& x = *key[a];
        const std::string& y = *key[b];
        // std::string compares its bytes as unsigned char.
        return x < y;
    });
    std::vector<std::string> sorted;
    sorted.reserve(lines.size());
    for (const uint32_t i : order) sorted.push_back(std::move(lines[i]));
    lines = std::move(sorted);
}

PointLists readPointLists(bool both, int decimals, const std::function<void(int32_t)>& progress) {
    PointLists lists;
    lists.lastNo = eachPoint(progress, [&](int32_t n, const site::TrvRecord& point) {
        lists.list1.push_back(List1Line(n, point, decimals));
        if (both) lists.list2.push_back(List2Line(n, point, decimals));
    });
    if (both) sortList2(lists.list2);
    return lists;
}

void TrvAllList(int16_t both, QListWidget* List1, QListWidget* List2, QProgressBar* ProgressBar1,
                int16_t decimals) {
    List1->clear();
    if (both != 0) List2->clear();
    // The lines go straight into the lists' own texts: one line made at a time and no
    // text kept for each line but the one the list shows.
    QStringList list1;
    NameOrder list2;
    std::string line;
    int32_t lastNo = 0;
    ui::ProgressPace pace([&](int n) { ProgressBar1->setValue(n); });
    try {
        lastNo = eachPoint(
            [&](int32_t n) {
                if (n == 1) {
                    ProgressBar1->setRange(1, site::gs().TrvLastNo);
                    ProgressBar1->setVisible(true);
                }
                pace(n);
            },
            [&](int32_t n, const site::TrvRecord& point) {
                const size_t nameEnd = makeList1Line(line, n, point, decimals);
                list1.push_back(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
                if (both != 0) list2.add(line, nameEnd);
            });
        pace.finish();
    } catch (...) {
        ProgressBar1->setVisible(false);
        throw;
    }
    ProgressBar1->setVisible(false);
    if (lastNo < 1) {
        ui::MsgBox("座標が登録されていません。", ui::Icon::Exclamation, ui::Buttons::OK, "座標ファイル");
        return;
    }
    // Every line is one row of the list's font: the list is laid out from the measure of
    // one row instead of the text of every line.
    List1->setUniformItemSizes(true);
    List1->addItems(list1);
    if (both != 0) {
        List2->setUniformItemSizes(true);
        List2->addItems(list2.sorted());
    }
}

}  // namespace zv::forms::bas_TrvAllList

#include "forms/bas_TrvAllList.h"

#include "calc/fun_Dbl_Format2.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/ListRows.h"
#include "ui/ProgressPace.h"

#include <QListWidget>
#include <QProgressBar>

#include <algorithm>
#include <cmath>

namespace zv::forms::bas_TrvAllList {

using calc::fun_Dbl_Format2::Dbl_Format2;

namespace {

std::string numberColumn(int32_t number) { return text::fun_Str_Format::Str_Format(std::to_string(number), 5, 1); }

std::string coordinateFields(const site::TrvRecord& p, int decimals) {
    return Dbl_Format2(p.X, 15, decimals) + "|" + Dbl_Format2(p.Y, 15, decimals) + "|" +
           Dbl_Format2(p.H, 12, decimals) + "|" + text::fun_Str_Format::Str_Format(std::to_string(p.Code), 2, 1);
}

int32_t wholeNumber(const std::string& field) {
    const double v = text::Val(field);
    if (!(v >= 1) || v > 2147483647.0) return 0;
    return static_cast<int32_t>(std::floor(v));
}

}  // namespace

std::string List1Line(int32_t number, const site::TrvRecord& point, int decimals) {
    return numberColumn(number) + "|" + text::fun_Str_Format::Str_Format(point.Name, 15, 0) + "|" + coordinateFields(point, decimals);
}

std::string List2Line(int32_t number, const site::TrvRecord& point, int decimals) {
    return text::fun_Str_Format::Str_Format(point.Name, 15, 0) + "|" + numberColumn(number) + "|" + coordinateFields(point, decimals);
}

int32_t List1Number(const std::string& line) { return wholeNumber(line.substr(0, line.find('|'))); }

int32_t List2Number(const std::string& line) {
    const auto first = line.find('|');
    if (first == std::string::npos) return 0;
    const auto second = line.find('|', first + 1);
    return wholeNumber(line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
}

void sortList2(std::vector<std::string>& lines) {
    // The lines are ordered by their CP932 bytes; the keys are made once and the sort
    // moves row numbers, not the lines and their keys.
    std::vector<std::string> keys;
    keys.reserve(lines.size());
    for (const auto& l : lines) keys.push_back(text::toCp932(l));
    std::vector<uint32_t> order(lines.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
    std::stable_sort(order.begin(), order.end(), [&keys](uint32_t a, uint32_t b) {
        const std::string& x = keys[a];
        const std::string& y = keys[b];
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
    site::TrvFile file = site::TrvFile::openCurrent(false);
    lists.lastNo = file.lastNo();
    site::gs().TrvLastNo = lists.lastNo;
    // The records are read a block at a time: one request of the system per block.
    constexpr int32_t Block = 4096;
    for (int32_t from = 1; from <= lists.lastNo; from += Block) {
        const int32_t to = std::min(lists.lastNo, from + Block - 1);
        const std::vector<site::TrvRecord> block = file.readRange(from, to);
        for (int32_t n = from; n <= to; ++n) {
            const site::TrvRecord& point = block[static_cast<size_t>(n - from)];
            if (progress && lists.lastNo > 1) progress(n);
            if (point.empty()) continue;
            lists.list1.push_back(List1Line(n, point, decimals));
            if (both) lists.list2.push_back(List2Line(n, point, decimals));
        }
    }
    if (both) sortList2(lists.list2);
    return lists;
}

void TrvAllList(int16_t both, QListWidget* List1, QListWidget* List2, QProgressBar* ProgressBar1,
                int16_t decimals) {
    List1->clear();
    if (both != 0) List2->clear();
    PointLists lists;
    ui::ProgressPace pace([&](int n) { ProgressBar1->setValue(n); });
    try {
        lists = readPointLists(both != 0, decimals, [&](int32_t n) {
            if (n == 1) {
                ProgressBar1->setRange(1, site::gs().TrvLastNo);
                ProgressBar1->setVisible(true);
            }
            pace(n);
        });
        pace.finish();
    } catch (...) {
        ProgressBar1->setVisible(false);
        throw;
    }
    ProgressBar1->setVisible(false);
    if (lists.lastNo < 1) {
        ui::MsgBox("座標が登録されていません。", ui::Icon::Exclamation, ui::Buttons::OK, "座標ファイル");
        return;
    }
    ui::setUniformLines(List1, lists.list1);
    if (both != 0) ui::setUniformLines(List2, lists.list2);
}

}  // namespace zv::forms::bas_TrvAllList

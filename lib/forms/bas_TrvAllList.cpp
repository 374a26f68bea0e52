#include "forms/bas_TrvAllList.h"

#include <QListWidget>
#include <QProgressBar>
#include <algorithm>
#include <cmath>

#include "calc/fun_Dbl_Format2.h"
#include "calc/fun_Str_Format.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/ListRows.h"
#include "ui/ProgressPace.h"

namespace zv::forms::bas_TrvAllList {

using calc::fun_Dbl_Format2::Dbl_Format2;
using calc::fun_Str_Format::Str_Format;

namespace {

std::string numberColumn(int32_t number) { return Str_Format(std::to_string(number), 5, 1); }

std::string coordinateFields(const site::TrvRecord& p, int decimals) {
    return Dbl_Format2(p.X, 15, decimals) + "|" + Dbl_Format2(p.Y, 15, decimals) + "|" +
           Dbl_Format2(p.H, 12, decimals) + "|" + Str_Format(std::to_string(p.Code), 2, 1);
}

int32_t wholeNumber(const std::string& field) {
    const double v = text::Val(field);
    if (!(v >= 1) || v > 2147483647.0) return 0;
    return static_cast<int32_t>(std::floor(v));
}

}  // namespace

std::string List1Line(int32_t number, const site::TrvRecord& point, int decimals) {
    return numberColumn(number) + "|" + Str_Format(point.Name, 15, 0) + "|" + coordinateFields(point, decimals);
}

std::string List2Line(int32_t number, const site::TrvRecord& point, int decimals) {
    return Str_Format(point.Name, 15, 0) + "|" + numberColumn(number) + "|" + coordinateFields(point, decimals);
}

int32_t List1Number(const std::string& line) { return wholeNumber(line.substr(0, line.find('|'))); }

int32_t List2Number(const std::string& line) {
    const auto first = line.find('|');
    if (first == std::string::npos) return 0;
    const auto second = line.find('|', first + 1);
    return wholeNumber(line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
}

void sortList2(std::vector<std::string>& lines) {
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(lines.size());
    for (auto& l : lines) keyed.emplace_back(text::toCp932(l), std::move(l));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return std::lexicographical_compare(a.first.begin(), a.first.end(), b.first.begin(), b.first.end(),
                                            [](char x, char y) {
                                                return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
                                            });
    });
    for (size_t i = 0; i < lines.size(); ++i) lines[i] = std::move(keyed[i].second);
}

PointLists readPointLists(bool both, int decimals, const std::function<void(int32_t)>& progress) {
    PointLists lists;
    site::TrvFile file = site::TrvFile::openCurrent(false);
    lists.lastNo = file.lastNo();
    site::gs().TrvLastNo = lists.lastNo;
    for (int32_t n = 1; n <= lists.lastNo; ++n) {
        const site::TrvRecord point = file.read(n);
        if (progress && lists.lastNo > 1) progress(n);
        if (point.empty()) continue;
        lists.list1.push_back(List1Line(n, point, decimals));
        if (both) lists.list2.push_back(List2Line(n, point, decimals));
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

#pragma once
// A small network as the surveyor types it into the rigorous-network editor, tab by tab:
// the known points K1 (1000, 1000) and K2 (1000, 2000), both at 100 m, the new point P1
// near (1500, 1500) at 104 m, both distances to P1, a direction set at P1 and the height
// pair K1 ↔ P1. Each tab is written with the editor's write button as it is filled.
#include "control/files/bas_T_GenmituData.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zv::testing_support {

// Types the network into `editor` (the program's data editor, its grade already chosen):
// whether every cell took what was typed. It stops at the first refused cell.
template <class Editor>
bool typeSmallRigorousNetwork(Editor& editor)
{
    const std::vector<std::vector<std::vector<const char*>>> tabs = {
        {{"K1", "", "1000", "1000", "100"}, {"K2", "", "1000", "2000", "100"}},
        {{"P1", "", "1500.02", "1499.98", "104"}},
        {{"K1", "P1", "707.107"}, {"K2", "P1", "707.107"}},
        {},
        {{"P1", "K1", "0"}, {"", "K2", "270"}},
        {{"K1", "P1", "0.2418", "1.5", "1.5", ""}, {}, {"P1", "K1", "-0.2418", "1.5", "1.5", ""}}};
    for (int tab = 0; tab < 6; ++tab) {
        editor.SSTab->setCurrentIndex(tab);
        const auto& rows = tabs[static_cast<std::size_t>(tab)];
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                if (!editor.grid(tab)->enterText(static_cast<int>(c) + 1, static_cast<int>(r) + 1, rows[r][c]))
                    return false;
        editor.cmdWrite_Click();
    }
    return true;
}

// The same network as the editor writes its data file, the distance K2 - P1 as given
// (707.107 is the one typed above).
inline std::vector<std::string> smallRigorousNetworkFile(const std::string& distanceK2P1 = "707.107")
{
    namespace entry = control::bas_T_GenmituData::entry;
    int n = 1;
    auto data = entry::headLines({"試験", "0", "3.50", "1.00", "5.00"}, n);
    auto add = [&](entry::Section s, const entry::Rows& rows) {
        for (auto& l : entry::sectionLines(s, rows, n))
            data.push_back(l);
    };
    add(entry::Section::Known, {{"K1", "", "1000.000", "1000.000", "100.000"}, {"K2", "", "1000.000", "2000.000", "100.000"}});
    add(entry::Section::Fresh, {{"P1", "", "1500.020", "1499.980", "104.000"}});
    add(entry::Section::Distance, {{"K1", "P1", "707.107"}, {"K2", "P1", distanceK2P1}});
    add(entry::Section::Fixed, {});
    add(entry::Section::Angle, {{"P1", "K1", "0.000000"}, {"", "K2", "270.000000"}});
    add(entry::Section::Height, {{"K1", "P1", "0.2418", "1.5", "1.5", ""}, {}, {"P1", "K1", "-0.2418", "1.5", "1.5", ""}});
    for (auto& l : entry::endLines(n))
        data.push_back(l);
    return data;
}

}  // namespace zv::testing_support

/*
 * Turns the scanned site list into the lines of one of three list boxes. ShowSiteList picks the
 * view by SiteView; each view builds an order of indices into the parallel site vectors, and fill
 * copies the lines in that order, keeping each index beside its line so that a chosen row leads
 * back to its site. Nothing is kept between calls and the list itself is not changed.
 */
#include "site/bas_GenbaGlobal.h"

#include "text/Cp932.h"

#include <algorithm>
#include <charconv>
#include <numeric>

namespace zv::site::bas_GenbaGlobal {

namespace {

std::vector<size_t> listingOrder(const SiteList& list)
{
    // SiteCount must not be negative or exceed the parallel vectors, because the views index them
    // without a check.
    std::vector<size_t> order(static_cast<size_t>(list.SiteCount));
    std::iota(order.begin(), order.end(), size_t{0});
    return order;
}

ViewFill fill(int which, const SiteList& list, const std::vector<size_t>& order)
{
    ViewFill view{which, {}, {}};
    for (size_t i : order) {
        view.lines.push_back(list.SiteLines[i]);
        view.sites.push_back(i);
    }
    return view;
}

// The order of a sorted list box: by the text, ASCII letters without regard to case,
// otherwise by the bytes of the file encoding.
bool listBefore(const std::string& a, const std::string& b)
{
    const std::string ca = text::toCp932(a), cb = text::toCp932(b);
    return std::lexicographical_compare(ca.begin(), ca.end(), cb.begin(), cb.end(), [](char x, char y) {
        auto fold = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
        // The casts keep bytes from 0x80 up positive; as signed values, Japanese text would sort
        // before ASCII.
        return fold(static_cast<unsigned char>(x)) < fold(static_cast<unsigned char>(y));
    });
}

// A date key as a number; a key that is not one counts 0.
double dateValue(const std::string& key)
{
    double value = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
    // The whole key has to be a number: "2024" gives 2024, while "2024/5" stops at the slash and
    // gives 0, as an empty key does.
    if (ec != std::errc() || end != key.data() + key.size())
        return 0;
    return value;
}

}  // namespace

const std::vector<std::string>& viewNames()
{
    static const std::vector<std::string> names{"名前(現場)順", "座標系順", "管理者別", "新しい日付順", "古い日付順"};
    return names;
}

std::string viewName(const SiteList& list)
{
    switch (list.SiteView) {
    case 1: return viewNames()[0];
    case 2: return viewNames()[1];
    case 3: return viewNames()[2];
    case 4: return list.DateOrder == 2 ? viewNames()[4] : viewNames()[3];
    default: return {};
    }
}

ViewFill ListByName(const SiteList& list)
{
    auto order = listingOrder(list);
    // The descending view is the scan order turned round, with no sort by text; only the ascending
    // view below is sorted here.
    if (list.NameOrder == 2) {
        std::reverse(order.begin(), order.end());
        return fill(3, list, order);
    }
    // Stable, so lines that compare equal, such as "abc" and "ABC", stay in scan order.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return listBefore(list.SiteLines[a], list.SiteLines[b]); });
    return fill(1, list, order);
}

ViewFill ListBySystem(const SiteList& list)
{
    auto order = listingOrder(list);
    const bool descending = list.SystemOrder == 2;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return descending ? list.SiteSystems[a] > list.SiteSystems[b] : list.SiteSystems[a] < list.SiteSystems[b];
    });
    return fill(2, list, order);
}

ViewFill ListByAdministrator(const SiteList& list)
{
    // Groups stand in the order their administrator first appears, not by name: administrators B,
    // A, B give the groups B, A and the site order 0, 2, 1.
    std::vector<std::string> groups;
    for (const auto& admin : list.SiteAdmins)
        if (std::find(groups.begin(), groups.end(), admin) == groups.end())
            groups.push_back(admin);
    std::vector<size_t> order;
    for (const auto& group : groups)
        for (size_t i = 0; i < list.SiteAdmins.size(); ++i)
            if (list.SiteAdmins[i] == group)
                order.push_back(i);
    // Reversing the finished order turns round the groups and also the sites within each: 0, 2, 1
    // becomes 1, 2, 0.
    if (list.AdminOrder == 2)
        std::reverse(order.begin(), order.end());
    return fill(2, list, order);
}

ViewFill ListByDate(const SiteList& list)
{
    auto order = listingOrder(list);
    const bool oldestFirst = list.DateOrder == 2;
    // Sites whose key is not a number count as 0, so they come after positive keys with the newest
    // first and before them with the oldest first.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const double ka = dateValue(list.SiteDateKeys[a]), kb = dateValue(list.SiteDateKeys[b]);
        return oldestFirst ? ka < kb : ka > kb;
    });
    return fill(2, list, order);
}

ViewFill ShowSiteList(const SiteList& list)
{
    switch (list.SiteView) {
    case 1: return ListByName(list);
    case 2: return ListBySystem(list);
    case 3: return ListByAdministrator(list);
    case 4: return ListByDate(list);
    default: return {};
    }
}

std::vector<std::string> scanErrorLines(const std::string& folderName)
{
    return {"",
            " ディレクトリ エラー",
            "",
            "・Zorvatrine専用の現場フォルダでない。",
            "",
            "・現場名：「 " + folderName + " 」の現場管理File",
            "                            「GenbaKanri.sav」が無い又は内容がおかしい。",
            "・現場の数が１００以上ある。",
            "",
            "・その他。"};
}

}  // namespace zv::site::bas_GenbaGlobal

#pragma once
// The list of the sites under the site root, as the site manager shows it: one display
// line per site folder in the listing order of the scan, with the keys of the other
// views, and the current view and its orders.
#include <string>
#include <vector>

namespace zv::site {

struct SiteList {
    std::vector<std::string> SiteLines;      // display lines in listing order
    std::vector<std::string> SiteFolders;    // the folder behind each line, as named on disk
    std::vector<bool> SiteChoosable;         // false: the line says why the folder cannot be chosen
    std::vector<std::string> SiteDateKeys;   // creation date as "yyyy.mmdd"
    std::vector<int> SiteSystems;            // coordinate system (item 4)
    std::vector<std::string> SiteAdmins;     // administrator padded to 6 columns
    int SiteCount = 0;

    int SiteView = 0;        // 1 name, 2 system, 3 administrator, 4 date; 0 never chosen
    int NameOrder = 1;       // 1 ascending, 2 descending
    int SystemOrder = 1;     // 1 ascending, 2 descending
    int AdminOrder = 1;      // 1 groups by first appearance, 2 that sequence reversed
    int DateOrder = 1;       // 1 newest first, 2 oldest first
};

// The most sites one root may hold.
constexpr int MaxSites = 100;

// What the list knows of one site folder.
struct SiteEntry {
    std::string name;            // folder name
    std::string CreationDate;    // item 1
    std::string Remarks;         // item 2
    long Trvmax = 0;             // item 3
    int AreaNo = 0;              // item 4
    std::string Administrator;   // item 6
    long TrvLastNo = 0;          // header of the point file
    std::string notChoosable;    // why the folder cannot be chosen; empty when it can
};

// Why a folder cannot be chosen as a site: its name, or its identity file.
constexpr const char* BadSiteNameNote = "選択不可：現場名に使えない文字がある。";
constexpr const char* DamagedSiteNote = "選択不可：「GenbaKanri.sav」が無い又は内容がおかしい。";

// True for a folder name that the current-site file carries back whole, so that every
// program opens this folder and no other: a plain folder name (not empty, not "." or
// "..", no "/" or "\"), no control character, no double quote (it ends the quoted
// text), no blank at either end (readers trim the name) and only characters CP932 holds.
bool canCarrySiteName(const std::string& name);

// The display line: name (16 columns) | system (2) | remarks (26) | last point (5) " / "
// capacity (5, left) | administrator (6) | creation date from its third character.
// A folder that cannot be chosen shows its name (control characters as "?") and why.
std::string siteLine(const SiteEntry& site);
// The sortable date key: characters 1-4, ".", 6-7, 9-10 of the creation date.
std::string siteDateKey(const std::string& creationDate);
// The site name of a list line: the text before the first "|", trimmed, when a "|"
// stands among the first 20 characters; nothing otherwise.
bool pickSiteName(const std::string& line, std::string& name);

// Appends a site to the list (listing order), keeping its folder name.
void addSite(SiteList& list, const SiteEntry& site);

}  // namespace zv::site

#pragma once
// The views of the site list: which of the manager's three lists shows it and its
// lines in order. List 1 is the name view ascending, list 3 the name view descending,
// list 2 the system, administrator and date views.
#include "site/SiteList.h"

#include <string>
#include <vector>

namespace zv::site::bas_GenbaGlobal {

struct ViewFill {
    int list = 0;                     // 1, 2 or 3; 0 shows nothing
    std::vector<std::string> lines;
    std::vector<size_t> sites;        // the index in the scanned list of each line's folder
};

// The five entries of the view selector.
const std::vector<std::string>& viewNames();
// The selector text of the current view ("新しい日付順" or "古い日付順" by the date order).
std::string viewName(const SiteList& list);

ViewFill ListByName(const SiteList& list);
ViewFill ListBySystem(const SiteList& list);
ViewFill ListByAdministrator(const SiteList& list);
ViewFill ListByDate(const SiteList& list);
// The view named by SiteView; view 0 shows nothing.
ViewFill ShowSiteList(const SiteList& list);

// The explanation shown in list 2 when a scan fails on the folder `folderName`.
std::vector<std::string> scanErrorLines(const std::string& folderName);

}  // namespace zv::site::bas_GenbaGlobal

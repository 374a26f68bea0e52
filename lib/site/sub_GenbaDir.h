#pragma once
// The scan of the site root that builds the site list: every folder directly under the
// root, in name order, read through its identity file and the header of its point file.
#include "site/SiteList.h"

#include <string>

namespace zv::site::sub_GenbaDir {

struct ScanResult {
    bool ok = false;
    SiteList list;              // the sites found (views and orders left at their defaults)
    std::string failedFolder;   // on failure: the folder being read ("" for the root itself)
};

// Scans `root`. Plain files are passed over; a folder whose name the current-site file
// cannot carry, or whose identity file is missing or does not read as text, text,
// integer, integer, text, text, is listed as not choosable with the reason; a site
// beyond the 100th or an unreadable root fail the scan. A missing or short point file,
// or a header beyond the capacity, counts as no point registered. Temporaries left by
// ended programs directly under the root are removed.
ScanResult scanSiteRoot(const std::string& root);

// The folders directly under `root` in listing order (names without case first, then
// exactly); "." and ".." never appear. Throws RuntimeError when the root cannot be read.
std::vector<std::string> siteFolders(const std::string& root);

}  // namespace zv::site::sub_GenbaDir

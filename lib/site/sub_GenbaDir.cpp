#include "site/sub_GenbaDir.h"

#include "site/GenbaKanriFile.h"
#include "site/TrvFile.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <filesystem>

namespace zv::site::sub_GenbaDir {

namespace fs = std::filesystem;

namespace {

// The highest registered point number; 0 when the point file cannot tell.
long lastPointNo(const fs::path& folder, long capacity)
{
    try {
        if (capacity < 1 || capacity > TrvmaxLimit)
            return 0;
        TrvFile file(trvFilePath(folder), static_cast<int32_t>(capacity), false);
        const int32_t last = file.lastNo();
        // A header beyond the capacity is no count of this file's points.
        return last >= 0 && last < capacity ? last : 0;
    } catch (const text::RuntimeError&) {
        return 0;
    }
}

}  // namespace

std::vector<std::string> siteFolders(const std::string& root)
{
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(root, ec), end;
    if (ec)
        throw text::pathNotFound(root);
    for (; it != end; it.increment(ec)) {
        if (ec)
            throw text::RuntimeError::of(text::err::PathFileAccess);
        // A name starting with "." is a hidden folder (a desktop's trash on a removable
        // drive, say): like hidden folders elsewhere it is never a site.
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (!name.starts_with('.') && it->is_directory(typeError))
            names.push_back(name);
    }
    if (ec)
        throw text::RuntimeError::of(text::err::PathFileAccess);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string fa = text::asciiUpper(a), fb = text::asciiUpper(b);
        return fa != fb ? fa < fb : a < b;
    });
    return names;
}

ScanResult scanSiteRoot(const std::string& root)
{
    ScanResult result;
    std::vector<std::string> names;
    try {
        names = siteFolders(root);
    } catch (const text::RuntimeError&) {
        return result;
    }
    // A site whose making was cut off (the program killed) lies under a hidden name.
    text::removeStaleTemporaries(root);
    for (const auto& name : names) {
        result.failedFolder = name;
        if (result.list.SiteCount >= MaxSites)
            return result;
        const fs::path folder = fs::path(root) / name;
        SiteEntry site;
        site.name = name;
        // A folder that cannot be a site is listed with the reason, so that one folder
        // made by hand or left by a failure does not hide every other site.
        if (!canCarrySiteName(name)) {
            site.notChoosable = BadSiteNameNote;
        } else {
            try {
                const GenbaInfo info = readGenbaInfo(folder, 6);
                site.CreationDate = info.CreationDate;
                site.Remarks = info.Remarks;
                site.Trvmax = info.Trvmax;
                site.AreaNo = info.AreaNo;
                site.Administrator = info.Administrator;
                site.TrvLastNo = lastPointNo(folder, site.Trvmax);
            } catch (...) {
                site = SiteEntry{};
                site.name = name;
                site.notChoosable = DamagedSiteNote;
            }
        }
        addSite(result.list, site);
    }
    result.ok = true;
    result.failedFolder.clear();
    return result;
}

}  // namespace zv::site::sub_GenbaDir

#include "site/forms/SiteEditing.h"

#include "site/forms/bas_TrvSyokika.h"
#include "site/Globals.h"
#include "site/ProgramSettings.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <vector>

namespace zv::site::forms {

namespace fs = std::filesystem;

namespace {

using text::trimmed;

// Cut to `width` columns, then trimmed.
std::string cutTrimmed(const std::string& s, int width) { return trimmed(text::fun_Str_Format::Str_Format(s, width, 0)); }

std::string padded(const std::string& s, int width) { return s.empty() ? s : text::fun_Str_Format::Str_Format(s, width, 0); }

fs::path siteFolder(const std::string& name) { return fs::path(gs().GenbaRoot) / name; }

// The point file of a new site, made with the entered capacity. The initialiser works
// on the program-wide capacity, which belongs to the current site and is put back.
void initialisePointFile(const std::string& name, int32_t capacity)
{
    const int32_t currentCapacity = gs().Trvmax;
    gs().GenbaName = name;
    gs().Trvmax = capacity;
    try {
        bas_TrvSyokika::TrvSyokika();
    } catch (...) {
        gs().Trvmax = currentCapacity;
        throw;
    }
    gs().Trvmax = currentCapacity;
}

// Makes the site `name` under a hidden temporary name beside its place, lets `fill` put
// its files into that folder (given by its name under the root), and renames it into
// place only when it is whole. A failure (a full disk, say) removes what was made, so
// that no half-made site stays to be listed or to block its name; it throws on.
void buildSite(const std::string& name, const std::function<void(const std::string&)>& fill)
{
    const std::string temp = text::temporaryName(name);
    const fs::path made = siteFolder(temp);
    std::error_code ec;
    if (!fs::create_directory(made, ec) || ec)
        throw text::RuntimeError::of(text::err::PathFileAccess);
    try {
        fill(temp);
        const fs::path place = siteFolder(name);
        // Never over a folder made meanwhile under the same name.
        int renamed = ::renameat2(AT_FDCWD, made.c_str(), AT_FDCWD, place.c_str(), RENAME_NOREPLACE);
        if (renamed != 0 && errno == EINVAL && !fs::exists(fs::symlink_status(place, ec)))
            renamed = ::rename(made.c_str(), place.c_str());   // a file system without the no-replace rename
        if (renamed != 0)
            throw text::RuntimeError::of(errno == EEXIST || errno == ENOTEMPTY ? text::err::FileExists : text::err::PathFileAccess);
    } catch (...) {
        fs::remove_all(made, ec);
        throw;
    }
}

}  // namespace

bool isPlainFolderName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

bool isSiteName(const std::string& name)
{
    return canCarrySiteName(name) && !name.starts_with('.') && name.find('|') == std::string::npos;
}

std::string existingFolder(const std::string& name)
{
    std::error_code ec;
    std::string found;
    for (fs::directory_iterator it(gs().GenbaRoot, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_directory(typeError))
            continue;
        const std::string entry = it->path().filename().string();
        if (entry == name)
            return entry;
        if (found.empty() && text::asciiUpper(entry) == text::asciiUpper(name))
            found = entry;
    }
    return found;
}

std::string todayText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y/%m/%d", &local);
    return buf;
}

SiteEdit newSiteEdit()
{
    SiteEdit edit;
    edit.SiteEditMode = 0;
    edit.info.AreaNo = readArea();
    edit.info.Trvmax = 0;
    edit.info.CreationDate = todayText();
    edit.info.PeriodFromYear = std::string(YearWidth, ' ');
    edit.info.PeriodFromMonth = std::string(MonthWidth, ' ');
    edit.info.PeriodFromDay = std::string(DayWidth, ' ');
    edit.info.PeriodToYear = std::string(YearWidth, ' ');
    edit.info.PeriodToMonth = std::string(MonthWidth, ' ');
    edit.info.PeriodToDay = std::string(DayWidth, ' ');
    return edit;
}

SiteEdit changeSiteEdit(const std::string& name)
{
    SiteEdit edit;
    edit.SiteEditMode = 1;
    edit.info = readGenbaInfo(siteFolder(trimmed(name)));
    // The reader trims every text; the report items go back to the widths they are
    // stored at, so that a change without the details window keeps them as they were.
    auto& i = edit.info;
    i.District = padded(i.District, DistrictWidth);
    i.Purpose = padded(i.Purpose, PurposeWidth);
    i.PlanningBody = padded(i.PlanningBody, PlanningBodyWidth);
    i.WorkingBody = padded(i.WorkingBody, WorkingBodyWidth);
    i.CrewChief = padded(i.CrewChief, CrewChiefWidth);
    i.ChiefEngineer = padded(i.ChiefEngineer, ChiefEngineerWidth);
    i.PeriodFromYear = text::fun_Str_Format::Str_Format(i.PeriodFromYear, YearWidth, 1);
    i.PeriodFromMonth = text::fun_Str_Format::Str_Format(i.PeriodFromMonth, MonthWidth, 1);
    i.PeriodFromDay = text::fun_Str_Format::Str_Format(i.PeriodFromDay, DayWidth, 1);
    i.PeriodToYear = text::fun_Str_Format::Str_Format(i.PeriodToYear, YearWidth, 1);
    i.PeriodToMonth = text::fun_Str_Format::Str_Format(i.PeriodToMonth, MonthWidth, 1);
    i.PeriodToDay = text::fun_Str_Format::Str_Format(i.PeriodToDay, DayWidth, 1);
    return edit;
}

SaveResult saveSite(SiteEdit& edit, const SiteSettingsEntry& entry)
{
    SaveResult result;
    auto& info = edit.info;
    info.CreationDate = trimmed(entry.date);
    result.name = cutTrimmed(trimmed(entry.name), 16);
    gs().GenbaName = result.name;
    info.Remarks = cutTrimmed(trimmed(entry.remarks), 26);
    try {
        const long capacity = text::CLng(text::Val(entry.capacity));
        if (capacity <= 0)
            return result;
        // Other programs size their tables for at most this many records.
        if (capacity > TrvmaxLimit) {
            result.outcome = SaveOutcome::CapacityOverflow;
            return result;
        }
        info.Trvmax = static_cast<int32_t>(capacity);
    } catch (const text::RuntimeError&) {
        return result;   // a capacity beyond any integer
    }
    info.AreaNo = static_cast<int16_t>(entry.areaNo);
    info.WorkName = cutTrimmed(entry.workName, 50);
    if (info.WorkName.empty())
        return result;
    info.Administrator = cutTrimmed(entry.administrator, 6);
    if (result.name.empty())
        return result;
    // An existing site keeps its folder name; a new one must be able to come back whole.
    if (!(edit.SiteEditMode == 0 ? isSiteName(result.name) : isPlainFolderName(result.name))) {
        result.outcome = SaveOutcome::BadName;
        return result;
    }

    try {
        if (edit.SiteEditMode == 0) {
            if (!existingFolder(result.name).empty())
                return result;   // the name is taken
            std::error_code ec;
            if (!fs::is_directory(gs().GenbaRoot, ec))
                return result;
            try {
                buildSite(result.name, [&](const std::string& made) {
                    initialisePointFile(made, info.Trvmax);
                    writeGenbaInfo(siteFolder(made), info);
                });
            } catch (...) {
                gs().GenbaName = result.name;
                throw;
            }
            gs().GenbaName = result.name;
        } else {
            writeGenbaInfo(siteFolder(result.name), info);
        }
        writeArea(info.AreaNo);
    } catch (...) {
        return result;
    }
    result.outcome = SaveOutcome::Saved;
    return result;
}

void applyDetails(GenbaInfo& info, const SiteDetailsEntry& entry)
{
    info.District = text::fun_Str_Format::Str_Format(entry.District, DistrictWidth, 0);
    info.Purpose = text::fun_Str_Format::Str_Format(entry.Purpose, PurposeWidth, 0);
    info.PlanningBody = text::fun_Str_Format::Str_Format(entry.PlanningBody, PlanningBodyWidth, 0);
    info.WorkingBody = text::fun_Str_Format::Str_Format(entry.WorkingBody, WorkingBodyWidth, 0);
    info.CrewChief = text::fun_Str_Format::Str_Format(entry.CrewChief, CrewChiefWidth, 0);
    info.ChiefEngineer = text::fun_Str_Format::Str_Format(entry.ChiefEngineer, ChiefEngineerWidth, 0);
    info.PeriodFromYear = text::fun_Str_Format::Str_Format(trimmed(entry.FromYear), YearWidth, 1);
    info.PeriodFromMonth = text::fun_Str_Format::Str_Format(trimmed(entry.FromMonth), MonthWidth, 1);
    info.PeriodFromDay = text::fun_Str_Format::Str_Format(trimmed(entry.FromDay), DayWidth, 1);
    info.PeriodToYear = text::fun_Str_Format::Str_Format(trimmed(entry.ToYear), YearWidth, 1);
    info.PeriodToMonth = text::fun_Str_Format::Str_Format(trimmed(entry.ToMonth), MonthWidth, 1);
    info.PeriodToDay = text::fun_Str_Format::Str_Format(trimmed(entry.ToDay), DayWidth, 1);
}

bool periodFieldInRange(const std::string& text, int low, int high)
{
    if (trimmed(text).empty())
        return true;
    const double value = text::Val(text);
    return value >= low && value <= high;
}

CopyResult copySite(const std::string& source, const std::string& newNameEntry)
{
    CopyResult result;
    const std::string newName = cutTrimmed(newNameEntry, 16);
    if (newName.empty()) {
        result.outcome = CopyOutcome::EmptyName;
        return result;
    }
    if (!isSiteName(newName)) {
        result.outcome = CopyOutcome::BadName;
        return result;
    }
    // A folder of the same name in any case is the same site on a case-blind disk.
    if (!existingFolder(newName).empty()) {
        result.outcome = CopyOutcome::Duplicate;
        return result;
    }
    try {
        const fs::path from = siteFolder(trimmed(source));
        std::error_code ec;
        // A site that is a link to a folder elsewhere is read, never changed: the files it
        // leads to are not the site root's.
        const bool fromLink = fs::is_symlink(fs::symlink_status(from, ec));
        if (!fromLink)
            text::removeStaleTemporaries(from);
        buildSite(newName, [&](const std::string& made) {
            const fs::path to = siteFolder(made);
            std::error_code listError;
            for (fs::directory_iterator it(from, listError), end; it != end; it.increment(listError)) {
                if (listError)
                    break;
                const std::string name = it->path().filename().string();
                if (text::isTemporaryName(name))
                    continue;   // another program's write in progress, or left by a killed one
                std::error_code copyError;
                const auto status = it->symlink_status(copyError);
                if (fs::is_symlink(status)) {
                    fs::copy_symlink(it->path(), to / name, copyError);   // the link, never its target
                } else if (fs::is_regular_file(status)) {
                    if (!fromLink)
                        text::setReadOnly(it->path(), false);
                    fs::copy_file(it->path(), to / name, copyError);
                    if (!copyError)
                        fs::permissions(to / name, fs::perms::owner_write, fs::perm_options::add, copyError);
                } else {
                    continue;   // folders, FIFOs and devices are not part of a site
                }
                if (copyError)
                    throw text::RuntimeError::of(text::err::PathFileAccess);
            }
            if (listError)
                throw text::RuntimeError::of(text::err::PathNotFound);
        });
    } catch (const text::RuntimeError& error) {
        result.outcome = CopyOutcome::Failed;
        result.error = error;
        return result;
    }
    result.outcome = CopyOutcome::Copied;
    return result;
}

void deleteSite(const std::string& name)
{
    const std::string site = trimmed(name);
    if (!isPlainFolderName(site))
        return;
    const fs::path folder = siteFolder(site);
    std::error_code ec;
    // A site that is a link to a folder elsewhere goes as the link alone: the files it
    // leads to are not the site root's to delete.
    if (fs::is_symlink(fs::symlink_status(folder, ec))) {
        fs::remove(folder, ec);
        return;
    }
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    for (const auto& entry : entries) {
        std::error_code statusError;
        const auto status = entry.symlink_status(statusError);
        if (statusError || fs::is_directory(status))
            continue;
        try {
            if (fs::is_symlink(status))
                fs::remove(entry.path(), statusError);   // the link only, never its target
            else
                text::removeFile(entry.path());
        } catch (...) {
            // a file that cannot be deleted stays, and so does the folder
        }
    }
    fs::remove(folder, ec);
}

}  // namespace zv::site::forms

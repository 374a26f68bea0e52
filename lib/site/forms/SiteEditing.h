#pragma once
// Creating, changing, copying and deleting sites: the work behind the site settings,
// details, copy and delete windows, with no window of its own (a new site's point file
// is made under the progress window). A site is a folder directly under the site root
// holding its identity file and its point file; its name is a plain folder name. Every
// site is taken under the site root gs().GenbaRoot.
#include "site/GenbaKanriFile.h"
#include "site/SiteList.h"
#include "text/RuntimeError.h"

#include <string>
#include <vector>

namespace zv::site::forms {

// The widths of the report items 7 to 12 and of the period items 13 to 18.
constexpr int DistrictWidth = 24, PurposeWidth = 34, PlanningBodyWidth = 24, WorkingBodyWidth = 24,
              CrewChiefWidth = 14, ChiefEngineerWidth = 24;
constexpr int YearWidth = 4, MonthWidth = 2, DayWidth = 2;

// A site being created (mode 0) or changed (mode 1), with all 18 items.
struct SiteEdit {
    int SiteEditMode = 0;
    GenbaInfo info;
};

// True for a name that names one folder: not empty, not "." or "..", no "/" or "\".
bool isPlainFolderName(const std::string& name);
// A name the current-site file carries back whole (canCarrySiteName: no control
// character, no double quote, no blank at either end, only characters CP932 holds;
// otherwise the programs would open another folder), with no leading "." (a hidden
// folder, which the site list skips) and no "|" (the site list's column mark). New and
// copied sites must have such a name.
bool isSiteName(const std::string& name);
// The folder directly under the site root whose name equals `name` ignoring the case of ASCII
// letters ("" when there is none); an exact match wins.
std::string existingFolder(const std::string& name);

// Today as "yyyy/mm/dd".
std::string todayText();

// A new site: system from Area.sav (8 when missing), capacity 0, every text empty, the
// period items blank at their widths, today's date.
SiteEdit newSiteEdit();
// An existing site to change: all 18 items of its identity file, the report items at
// their widths as stored. Throws RuntimeError when the file is missing or short.
SiteEdit changeSiteEdit(const std::string& name);

// The entries of the site settings window.
struct SiteSettingsEntry {
    std::string name;            // txtGenbamei
    std::string remarks;         // txtBikou
    std::string capacity;        // txtTrvmax
    int areaNo = 0;              // the number of the chosen system entry
    std::string date;            // txtDate
    std::string workName;        // txtSagyou
    std::string administrator;   // txtKanrisya
};

enum class SaveOutcome {
    Saved,
    InputError,         // the "現場項目" input-error box
    CapacityOverflow,   // capacity above 99999: "点数オーバーフロー"
    BadName,            // not a site name (isSiteName; when changing, isPlainFolderName)
};

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::InputError;
    std::string name;            // the site name as saved (cut to 16 columns, trimmed)
};

// Saves the site gs().GenbaName := the entered name: when creating, makes its folder and
// its empty point file (with the capacity of the entry);
// then writes the identity file with all 18 items and Area.sav with the system. Nothing
// is written when the capacity, the work name or the name is refused; a folder that
// exists under any case of the name is an input error. A new site is made under a
// hidden name and renamed into place when whole: a failure leaves no folder. `edit`
// takes the entered items.
SaveResult saveSite(SiteEdit& edit, const SiteSettingsEntry& entry);

// The texts of the details window.
struct SiteDetailsEntry {
    std::string District, Purpose, PlanningBody, WorkingBody, CrewChief, ChiefEngineer;
    std::string FromYear, FromMonth, FromDay, ToYear, ToMonth, ToDay;
};
// Items 7 to 12 cut and padded to their widths; the period items trimmed and
// right-aligned in their widths (a longer text keeps its first characters).
void applyDetails(GenbaInfo& info, const SiteDetailsEntry& entry);
// A period field's value is in range: empty, or a year 1..9999, month 1..12, day 1..31.
bool periodFieldInRange(const std::string& text, int low, int high);

enum class CopyOutcome {
    Copied,
    EmptyName,   // "複写現場名を入力してください。"
    BadName,     // not a site name (isSiteName)
    Duplicate,   // "現場名が重複しています。" (also a folder of another case of the name)
    Failed,      // a folder or file that could not be made; `error` tells why
};
struct CopyResult {
    CopyOutcome outcome = CopyOutcome::Failed;
    text::RuntimeError error{0, ""};
};
// Copies every file directly in the site `source` into a new site folder named by the
// entry (cut to 16 columns and trimmed). The source files lose their read-only mark
// (not those a site that is a link leads to); links are copied as links, temporaries
// of writers are not copied. The copy is made under a hidden name and renamed into
// place when whole: a failure leaves no folder.
CopyResult copySite(const std::string& source, const std::string& newNameEntry);

// Deletes every file directly in the site folder and then the folder, passing over what
// cannot be deleted (a folder that is not empty stays). Does nothing for a name that is
// not a plain folder name; a site that is a link to a folder goes as the link alone.
void deleteSite(const std::string& name);

}  // namespace zv::site::forms

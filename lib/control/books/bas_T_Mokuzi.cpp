/*
 * Lays out the tables of contents as ruled pages. WriteContents reads the known points, the page
 * list and the station order, ContentsEntries merges them into one sequence, and ContentsPages
 * cuts that into blocks for printPage. The blank form skips the reading and prints one block of
 * empty entries. The result is written in one go at the end.
 */
#include "control/books/bas_T_Mokuzi.h"

#include "control/files/CountLimits.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/observations/bas_T_Syubo.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cstdio>
#include <set>

namespace zv::control::bas_T_Mokuzi {

namespace {

std::string fit(const std::string& s, int width) { return text::fun_Str_Format::Str_Format(s, width, 0); }
// Names are compared trimmed and fitted to 10 columns, so padding in one of the files does not
// prevent a match.
std::string key(const std::string& s) { return fit(text::trimmed(s), 10); }

// Indexed by ContentsKind, whose values start at 1; the empty first element fills index 0.
const char* const kTitles[] = {
    "",
    "                                                      目      次",
    "                                                観  測  手  簿   目  次",
    "                                                観  測  記  簿   目  次",
};
const char* const kTop = "            ┏━━┯━━━┯━━━━┯━━┓┏━━┯━━━┯━━━━┯━━┓┏━━┯━━━┯━━━━┯━━┓";
const char* const kHeads = "            ┃等級│番  号│測点名称│ 項 ┃┃等級│番  号│測点名称│ 項 ┃┃等級│番  号│測点名称│ 項 ┃";
const char* const kHeadRule = "            ┣━━┿━━━┷━━━━┿━━┫┣━━┿━━━┷━━━━┿━━┫┣━━┿━━━┷━━━━┿━━┫";
const char* const kRowRule = "            ┠──┼────────┼──┨┠──┼────────┼──┨┠──┼────────┼──┨";
const char* const kBottom = "            ┗━━┷━━━━━━━━┷━━┛┗━━┷━━━━━━━━┷━━┛┗━━┷━━━━━━━━┷━━┛";

// Expects page to point at 99 entries, blank ones included. The lines add up to kLinesPerPage: 4 +
// 1 + 2 + 3 above the table, 33 rows with 32 rules between them, the bottom rule and the form feed
// make 77.
void printPage(int kind, const Entry* page, std::vector<std::string>& out) {
    for (int k = 0; k < 4; ++k) out.emplace_back();
    out.emplace_back(kTitles[kind]);
    out.emplace_back();
    out.emplace_back();
    out.emplace_back(kTop);
    out.emplace_back(kHeads);
    out.emplace_back(kHeadRule);
    for (int r = 0; r < kRows; ++r) {
        std::string line;
        for (int c = 0; c < 3; ++c) {
            // Entries run down a column before going on to the next: the first printed row shows
            // entries 0, 33 and 66.
            const Entry& en = page[r + c * kRows];
            char pageText[16];
            std::snprintf(pageText, sizeof pageText, "%4d", en.page);
            line += c == 0 ? "            ┃ " : "┃┃ ";
            // Page 0 means no page, so mark and number give way to blanks of the same width and
            // the ruling stays straight.
            line += en.page == 0 ? "  " : fit(en.mark, 2);
            line += " │" + fit(en.name, 10) + "      │" + (en.page == 0 ? std::string(4, ' ') : std::string(pageText));
        }
        out.push_back(line + "┃");
        if (r < kRows - 1) out.emplace_back(kRowRule);
    }
    out.emplace_back(kBottom);
    out.emplace_back("\f");
}

}  // namespace

std::string outputFile(int kind) {
    switch (kind) {
    case Form: return "T_Mokuzi.txt";
    case Handbook: return "T_SyuboMokuzi.txt";
    case RecordBook: return "T_KiboMokuzi.txt";
    }
    // Reached for a value outside the enumeration, which a plain int parameter lets through.
    throw text::RuntimeError::of(text::err::InvalidCall);
}

std::string pageListFile(int kind) {
    switch (kind) {
    case Form: return "";
    case Handbook: return bas_T_Syubo::kContentsFile;
    case RecordBook: return kRecordBookPageList;
    }
    throw text::RuntimeError::of(text::err::InvalidCall);
}

std::string gradeMark(int gradeCode) {
    switch (gradeCode) {
    case 1: return "①";
    case 2: return "②";
    case 3: return "③";
    case 4: return "④";
    }
    return "  ";
}

// With order A, B and a page list of B 1, C 3, A 5 the result is A 5, B 1, C 3.
std::vector<Entry> ContentsEntries(const std::vector<std::string>& order, const std::vector<PageListEntry>& pageList,
                                   const std::vector<std::string>& knownPoints, int gradeCode) {
    std::set<std::string> known;
    for (const auto& k : knownPoints) known.insert(key(k));
    auto entryOf = [&](const PageListEntry& p) {
        return Entry{known.count(key(p.name)) ? std::string() : gradeMark(gradeCode), text::trimmed(p.name), p.page};
    };
    std::vector<Entry> entries;
    std::set<std::string> listed;
    for (const auto& name : order) {
        // Stays as it is, a name with page 0, when the page list has no entry for it. A name given
        // twice in the order is also listed twice.
        Entry en{"", text::trimmed(name), 0};
        for (const auto& p : pageList)
            if (key(p.name) == key(name)) {
                en = entryOf(p);
                break;
            }
        entries.push_back(en);
        listed.insert(key(name));
    }
    // Stations of the book that the order leaves out follow, each once.
    for (const auto& p : pageList)
        if (listed.insert(key(p.name)).second) entries.push_back(entryOf(p));
    return entries;
}

std::vector<std::string> ContentsPages(int kind, const std::vector<Entry>& entries) {
    std::vector<std::string> out;
    for (size_t at = 0; at < entries.size(); at += kEntriesPerPage) {
        // Starts as 99 blank entries, so a part-filled last page is still ruled in full: 100
        // entries give a second page with one name and 98 empty places.
        std::vector<Entry> page(kEntriesPerPage);
        for (size_t k = 0; k < kEntriesPerPage && at + k < entries.size(); ++k) page[k] = entries[at + k];
        printPage(kind, page.data(), out);
    }
    return out;
}

void WriteContents(const std::filesystem::path& siteFolder, int kind, int gradeCode) {
    auto& g = site::gs();
    g.AbortFlag = 0;
    try {
        // Comes first so that an invalid kind fails before any file is read, and inside the try so
        // that it sets AbortFlag too.
        const std::string output = outputFile(kind);
        std::vector<std::string> lines;
        if (kind == Form) {
            std::vector<Entry> blank(kEntriesPerPage);
            printPage(kind, blank.data(), lines);
        } else {
            const auto rows = readKnownPointRows(siteFolder);
            requireCount(rows.size(), kMaxKnownPoints, knownPoints(), "点");
            std::vector<std::string> known;
            for (const auto& r : rows) known.push_back(r.name);
            const auto pageList = readPageList(text::sitePath(siteFolder, pageListFile(kind)));
            const auto order = readOrderData(siteFolder);
            lines = ContentsPages(kind, ContentsEntries(order, pageList, known, gradeCode));
        }
        // The only write, made once all lines exist, so a failure while reading leaves an earlier
        // table untouched.
        text::atomicWriteLines(text::sitePath(siteFolder, output), lines);
    } catch (const text::RuntimeError&) {
        g.AbortFlag = 1;
        throw;
    }
}

}  // namespace zv::control::bas_T_Mokuzi

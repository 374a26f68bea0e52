#include "site/GenbaKanriFile.h"

#include "site/ItemParsing.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"

#include <algorithm>

namespace zv::site {

namespace {

std::string quotedText(const std::string& value) { return quotedItem(value); }

}  // namespace

std::filesystem::path genbaKanriPath(const std::filesystem::path& folder)
{
    return text::sitePath(folder, GenbaKanriFileName);
}

GenbaInfo readGenbaInfo(const std::filesystem::path& folder, int items)
{
    // One short item a line: a line that is not text, or one far longer than any item
    // the site window takes, is a damaged file, not a site whose items run into each other.
    auto rows = text::RowReader::fromFile(genbaKanriPath(folder), 1024);
    if (rows.empty())
        throw rows.emptyFile();
    items = std::clamp(items, 0, GenbaInfoItems);

    GenbaInfo info;
    // The text items in file order; items 3 and 4 are the numbers.
    std::string* const texts[GenbaInfoItems] = {
        &info.CreationDate,   &info.Remarks,         nullptr,
        nullptr,              &info.WorkName,        &info.Administrator,
        &info.District,       &info.Purpose,         &info.PlanningBody,
        &info.WorkingBody,    &info.CrewChief,       &info.ChiefEngineer,
        &info.PeriodFromYear, &info.PeriodFromMonth, &info.PeriodFromDay,
        &info.PeriodToYear,   &info.PeriodToMonth,   &info.PeriodToDay,
    };
    constexpr std::string_view what = "現場の管理項目";
    for (int i = 0; i < items; ++i) {
        if (i == 2)
            info.Trvmax = settingLong(rows, what);
        else if (i == 3)
            info.AreaNo = settingInt(rows, what);
        else
            *texts[i] = trimBlanks(settingValue(rows, what));
    }
    return info;
}

std::vector<std::string> genbaInfoLines(const GenbaInfo& info)
{
    return {
        quotedText(info.CreationDate),   quotedText(info.Remarks),
        std::to_string(info.Trvmax),     std::to_string(info.AreaNo),
        quotedText(info.WorkName),       quotedText(info.Administrator),
        quotedText(info.District),       quotedText(info.Purpose),
        quotedText(info.PlanningBody),   quotedText(info.WorkingBody),
        quotedText(info.CrewChief),      quotedText(info.ChiefEngineer),
        quotedText(info.PeriodFromYear), quotedText(info.PeriodFromMonth),
        quotedText(info.PeriodFromDay),  quotedText(info.PeriodToYear),
        quotedText(info.PeriodToMonth),  quotedText(info.PeriodToDay),
    };
}

void writeGenbaInfo(const std::filesystem::path& folder, const GenbaInfo& info)
{
    text::atomicWriteLines(std::filesystem::path(folder) / GenbaKanriFileName, genbaInfoLines(info));
}

}  // namespace zv::site

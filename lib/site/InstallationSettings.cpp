#include "site/InstallationSettings.h"

#include "site/Globals.h"
#include "site/ItemParsing.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace zv::site {

namespace {

constexpr const char* EraFile = "S_Wareki.sav";
constexpr const char* AdministratorFile = "S_Kanrisya.sav";
constexpr const char* GeoidFile = "GeoidPath.sav";

using text::trimmed;

std::string quoted(const std::string& s) { return quotedItem(s); }

// The rows of an existing settings file; nothing when it is missing. An empty file is
// refused naming it: the menu item that writes the file always writes its lines.
std::optional<text::RowReader> openSetting(const char* name)
{
    if (!std::filesystem::exists(programFile(name)))
        return std::nullopt;
    auto rows = text::RowReader::fromFile(programFile(name));
    if (rows.empty())
        throw rows.emptyFile();
    return rows;
}

// A text as typed, written plain; quoted only where the reader would take less than the
// whole text (a comma, a blank or a quote at either end), so that it reads back as typed.
std::string typedLine(const std::string& value)
{
    const bool edge = !value.empty() && (value.front() == ' ' || value.front() == '"' || value.back() == ' ' ||
                                         value.front() == '\t' || value.back() == '\t');
    return edge || value.find(',') != std::string::npos ? quoted(value) : value;
}

}  // namespace

std::filesystem::path programFile(const char* name) { return std::filesystem::path(gs().ProgramFolder) / name; }

EraSetting requireEraFile()
{
    if (auto era = readEraFile())
        return *era;
    throw MissingSettingFile(EraFile, "西暦 → 和暦（元号）換算");
}

MissingSettingFile::MissingSettingFile(std::string file, const std::string& menuItem)
    : text::RuntimeError(text::err::FileNotFound, "設定ファイル " + file + " が有りません。\n\nZorvatrineメイン画面の「設定」「" +
                                          menuItem + "」で設定してください。"),
      file_(std::move(file))
{
}

std::string settingLine(const std::string& value)
{
    const bool cut = value.find(',') != std::string::npos || (!value.empty() && (value[0] == ' ' || value[0] == '"'));
    return cut ? quoted(value) : value;
}

std::string eraYearText(long eraYear)
{
    if (eraYear == 1)
        return "元";
    return text::fun_Str_Format::Str_Format(std::to_string(eraYear), 2, 1);
}

std::optional<EraSetting> readEraFile()
{
    auto reader = openSetting(EraFile);
    if (!reader)
        return std::nullopt;
    EraSetting era;
    SettingItems items(*reader, "元号の設定", 2);
    era.Nengou = items.value();
    era.Nensa = items.integer();
    items.requireEnd();
    return era;
}

void writeEraFile(const EraSetting& era)
{
    text::atomicWriteLines(programFile(EraFile), {quoted(trimmed(era.Nengou)), std::to_string(era.Nensa)});
}

std::optional<AdministratorSetting> readAdministratorFile()
{
    auto reader = openSetting(AdministratorFile);
    if (!reader)
        return std::nullopt;
    AdministratorSetting admin;
    SettingItems items(*reader, "管理者の設定", 2);
    admin.Kaisya = items.value();
    admin.Kanrisya = items.value();
    items.requireEnd();
    return admin;
}

void writeAdministratorFile(const AdministratorSetting& admin)
{
    text::atomicWriteLines(programFile(AdministratorFile), {typedLine(admin.Kaisya), typedLine(admin.Kanrisya)});
}

std::optional<GeoidSetting> readGeoidPathFile()
{
    GeoidSetting geoid;
    if (!readGeoidPathFileInto(geoid))
        return std::nullopt;
    return geoid;
}

bool readGeoidPathFileInto(GeoidSetting& geoid)
{
    auto reader = openSetting(GeoidFile);
    if (!reader)
        return false;
    // The four values are one record: the settings window writes one a line, the
    // adjustments' own description has them comma-separated on one line, so the record
    // goes on to the next line until it holds four (a blank line is one empty value).
    // Each line's values are taken whole; more than four is a damaged file.
    std::string* const values[] = {&geoid.GeoidFile1, &geoid.GeoidFile2, &geoid.GeoidFile3, &geoid.GeoidVersion};
    std::size_t taken = 0;
    while (taken < std::size(values)) {
        const text::LineItems row = reader->row(0, "ジオイドの設定");
        const std::size_t count = std::max<std::size_t>(row.size(), 1);
        if (taken + count > std::size(values))
            throw row.error("（項目が 4 個のはずが " + std::to_string(taken + count) + " 個です）");
        for (std::size_t i = 0; i < count; ++i) {
            if (row.raw(i).size() > 4096)
                throw row.error("（" + std::to_string(i + 1) + " 番目の項目が長すぎます）");
            *values[taken++] = row.raw(i);
        }
    }
    // A line after the four values (a value written twice) would have moved the ones
    // after it: refused as more than four.
    while (!reader->atEnd())
        if (const text::LineItems row = reader->row(); !text::trimmed(row.raw(0)).empty() || row.size() > 1)
            throw row.error("（項目が 4 個のはずが " + std::to_string(taken + row.size()) + " 個以上です）");
    return true;
}

void writeGeoidPathFile(const GeoidSetting& geoid)
{
    text::atomicWriteLines(programFile(GeoidFile),
                           {settingLine(geoid.GeoidFile1), settingLine(geoid.GeoidFile2),
                            settingLine(geoid.GeoidFile3), settingLine(geoid.GeoidVersion)});
}

}  // namespace zv::site

#include "site/InstallationSettings.h"

#include <utility>
#include <vector>

#include "site/Globals.h"
#include "site/ItemParsing.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"

namespace zv::site {

namespace {

constexpr const char* EraFile = "S_Wareki.sav";
constexpr const char* AdministratorFile = "S_Kanrisya.sav";
constexpr const char* GeoidFile = "GeoidPath.sav";

using text::trimmed;

std::string quoted(const std::string& s) { return quotedItem(s); }

// The reader of an existing settings file; nothing when it is missing.
std::optional<text::ItemReader> openSetting(const char* name)
{
    if (!std::filesystem::exists(programFile(name)))
        return std::nullopt;
    return text::ItemReader::fromFile(programFile(name));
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
    : RuntimeError(err::FileNotFound, "設定ファイル " + file + " が有りません。\n\nZorvatrineメイン画面の「設定」「" +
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
    return text::fitToWidth(std::to_string(eraYear), 2, 1);
}

std::optional<EraSetting> readEraFile()
{
    auto reader = openSetting(EraFile);
    if (!reader)
        return std::nullopt;
    EraSetting era;
    era.Nengou = reader->item();
    era.Nensa = static_cast<int16_t>(reader->integer());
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
    admin.Kaisya = reader->item();
    admin.Kanrisya = reader->item();
    return admin;
}

void writeAdministratorFile(const AdministratorSetting& admin)
{
    text::atomicWriteLines(programFile(AdministratorFile), {quoted(admin.Kaisya), quoted(admin.Kanrisya)});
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
    for (std::string* value : {&geoid.GeoidFile1, &geoid.GeoidFile2, &geoid.GeoidFile3, &geoid.GeoidVersion})
        *value = reader->item();
    return true;
}

void writeGeoidPathFile(const GeoidSetting& geoid)
{
    text::atomicWriteLines(programFile(GeoidFile),
                           {settingLine(geoid.GeoidFile1), settingLine(geoid.GeoidFile2),
                            settingLine(geoid.GeoidFile3), settingLine(geoid.GeoidVersion)});
}

}  // namespace zv::site

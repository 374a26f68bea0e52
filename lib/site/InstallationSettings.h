#pragma once
// Settings of the installation kept in the program folder beside the executables: the
// era of report dates (S_Wareki.sav), the organisation and administrator printed in
// reports (S_Kanrisya.sav) and the geoid model files (GeoidPath.sav). One value a
// line; each line reads back as one delimited item, so a value that holds a comma is
// written in quotes.
#include "text/RuntimeError.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace zv::site {

// S_Wareki.sav: the era name and the year offset (era year = western year - offset).
struct EraSetting {
    std::string Nengou;
    int16_t Nensa = 0;
};
// Nothing when the file is missing; a damaged file throws RuntimeError.
std::optional<EraSetting> readEraFile();
// The era name is written trimmed, in quotes; the offset bare.
void writeEraFile(const EraSetting& era);
// The era for a report that prints one: MissingSettingFile when the file is missing.
EraSetting requireEraFile();

// S_Kanrisya.sav: organisation and administrator, as typed.
struct AdministratorSetting {
    std::string Kaisya;
    std::string Kanrisya;
};
std::optional<AdministratorSetting> readAdministratorFile();
// Both texts as typed, one a line, plain; a text with a comma or a blank or quote at
// either end is written in quotes, so that it reads back whole (a double quote inside a
// quoted text becomes an apostrophe, quotedItem, so that the rest is not lost). The
// reader takes the two values one a line or both on one line.
void writeAdministratorFile(const AdministratorSetting& admin);

// GeoidPath.sav: the three model files and the version name, one a line or
// comma-separated; an empty value is a model that is not set.
struct GeoidSetting {
    std::string GeoidFile1;   // geoid height
    std::string GeoidFile2;   // reference-surface correction
    std::string GeoidFile3;   // both combined
    std::string GeoidVersion;
};
std::optional<GeoidSetting> readGeoidPathFile();
// The lines there are, read into `geoid` in file order; false when the file is missing.
// A short or damaged file throws RuntimeError after the lines before the damage have
// been stored, so that a window that goes on keeps what could be read.
bool readGeoidPathFileInto(GeoidSetting& geoid);
void writeGeoidPathFile(const GeoidSetting& geoid);

// A settings value as one line: plain, or in quotes when a comma, a leading blank or a
// leading quote would change what the reader takes.
std::string settingLine(const std::string& value);

// The era year of a western year as printed: "元" for the first year of the era,
// otherwise the digits right-aligned in two columns (cut to two columns when longer).
std::string eraYearText(long eraYear);

// The program-folder path of a settings file.
std::filesystem::path programFile(const char* name);

// A settings file of the program folder that a report needs and that is missing: a
// FileNotFound whose description names the file and the menu item that writes it, so
// that the step's message says what to set rather than guessing at other files.
class MissingSettingFile : public text::RuntimeError {
public:
    MissingSettingFile(std::string file, const std::string& menuItem);
    const std::string& file() const noexcept { return file_; }

private:
    std::string file_;
};

}  // namespace zv::site

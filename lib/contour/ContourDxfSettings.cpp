/*
 * Maps four small text files to the fields of one settings structure. fieldsOf gives the fields of
 * a file in line order as typed pointers, and loading, saving and resetting all walk that list, so
 * the order is stated in one place. Loading first puts the file's fields back to their defaults,
 * then overwrites them with the values it can read. The functions at the end do the same for the
 * current site folder.
 */
#include "contour/ContourDxfSettings.h"

#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <charconv>
#include <cmath>
#include <variant>

namespace zv::contour {

namespace {

using Field = std::variant<int16_t*, int32_t*, double*>;

// The order here is the line order in the files, so moving or inserting a field changes the
// meaning of files already saved. The pointers reach into `s` and are valid only while it lives.
std::vector<Field> fieldsOf(DxfSettingsFile file, ContourDxfSettings& s)
{
    switch (file) {
    case DxfSettingsFile::Mesh: return {&s.MeshPitch, &s.MeshTickLength, &s.MeshColor};
    case DxfSettingsFile::Line: return {&s.MainContourColor, &s.IndexContourColor, &s.BreakLineColor};
    case DxfSettingsFile::Mark: return {&s.MarkSize, &s.MarkReserve, &s.MarkColor};
    case DxfSettingsFile::Text:
        return {&s.TextReserve,      &s.HeightTextSize,  &s.HeightTextGap,
                &s.TextReserveColor, &s.HeightTextColor, &s.HeightDecimals};
    }
    return {};
}

// The number an item holds, blanks around it ignored; nothing for any other text.
bool numberOf(const std::string& item, double& value)
{
    std::string t = text::trimmed(item);
    // from_chars accepts no leading plus sign, so one is taken off first.
    if (!t.empty() && t[0] == '+')
        t.erase(0, 1);
    if (t.empty())
        return false;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // The whole text must be the number: "50m" stops before the m and is refused. from_chars also
    // accepts "inf" and "nan", which the last test turns away.
    return ec == std::errc() && end == t.data() + t.size() && std::isfinite(value);
}

void readInto(const std::string& item, const Field& f)
{
    double v = 0;
    if (!numberOf(item, v))
        return;
    try {
        // The conversion comes before the assignment, so when it raises (70000 for a 16-bit field)
        // the field has not been touched.
        if (auto* i = std::get_if<int16_t*>(&f))
            **i = text::CInt(v);
        else if (auto* l = std::get_if<int32_t*>(&f))
            **l = text::CLng(v);
        else
            *std::get<double*>(f) = v;
    } catch (const text::RuntimeError&) {
        // Beyond the range of its type: the value keeps what it had.
    }
}

}  // namespace

const char* settingsFileName(DxfSettingsFile file)
{
    switch (file) {
    case DxfSettingsFile::Mesh: return kMeshSettingsFile;
    case DxfSettingsFile::Line: return kLineSettingsFile;
    case DxfSettingsFile::Mark: return kMarkSettingsFile;
    case DxfSettingsFile::Text: return kTextSettingsFile;
    }
    return kMeshSettingsFile;
}

std::vector<std::string> settingsLines(DxfSettingsFile file, const ContourDxfSettings& s)
{
    // fieldsOf needs a structure it may write to, so the constant settings are copied.
    ContourDxfSettings copy = s;
    std::vector<std::string> lines;
    for (const Field& f : fieldsOf(file, copy))
        lines.push_back(std::visit([](auto* v) { return text::printNumber(static_cast<double>(*v)); }, f));
    return lines;
}

void readSettingsFile(const std::filesystem::path& path, DxfSettingsFile file, ContourDxfSettings& s)
{
    // One value a line: a line of several items gives its first, never lends the others to
    // the next values.
    auto in = text::RowReader::fromFile(path);
    // The file holds its values and nothing after them: a line more would shift every
    // value after it into the next field, so such a file is refused before any is taken.
    const std::vector<Field> fields = fieldsOf(file, s);
    {
        // The check runs on a copy of the reader, so `in` still stands at the first line
        // afterwards. Blank lines at the end are accepted; for the grid file with its three
        // values, a fourth line with text throws.
        auto check = in;
        for (size_t i = 0; i < fields.size() && !check.atEnd(); ++i)
            check.wholeLine();
        while (!check.atEnd())
            if (!text::trimmed(check.wholeLine()).empty())
                throw check.error("（設定の行が " + std::to_string(fields.size()) + " 行より多くあります）");
    }
    for (const Field& f : fields) {
        if (in.atEnd())
            return;
        readInto(in.row().raw(0), f);
    }
}

void loadSettings(const std::filesystem::path& siteFolder, DxfSettingsFile file, ContourDxfSettings& s)
{
    const ContourDxfSettings defaults;
    ContourDxfSettings fresh = defaults;
    const std::vector<Field> from = fieldsOf(file, fresh);
    const std::vector<Field> to = fieldsOf(file, s);
    // Both lists are built for the same file, so entry i has the same type in each and std::get
    // finds it. Fields that belong to the other files keep their values.
    for (size_t i = 0; i < to.size(); ++i)
        std::visit([&](auto* target) { *target = *std::get<std::remove_reference_t<decltype(target)>>(from[i]); },
                   to[i]);
    try {
        if (const auto path = text::findFile(siteFolder, settingsFileName(file)))
            readSettingsFile(*path, file, s);
    } catch (const text::RuntimeError&) {
        // A file that cannot be read leaves the values read so far.
    }
}

void saveSettings(const std::filesystem::path& siteFolder, DxfSettingsFile file, const ContourDxfSettings& s)
{
    text::atomicWriteLines(text::sitePath(siteFolder, settingsFileName(file)), settingsLines(file, s));
}

int16_t meshPitchOfText(const std::string& typed) { return text::CInt(text::Val(typed)); }

namespace bas_Cont_toDXF {

namespace {
// Read at each call, so a change of site takes effect with the next load or save.
std::filesystem::path folder() { return site::gs().GenbaFolder; }
}  // namespace

void LoadMeshSettings(ContourDxfSettings& s) { loadSettings(folder(), DxfSettingsFile::Mesh, s); }
void SaveMeshSettings(const ContourDxfSettings& s) { saveSettings(folder(), DxfSettingsFile::Mesh, s); }
void LoadLineSettings(ContourDxfSettings& s) { loadSettings(folder(), DxfSettingsFile::Line, s); }
void SaveLineSettings(const ContourDxfSettings& s) { saveSettings(folder(), DxfSettingsFile::Line, s); }
void LoadMarkSettings(ContourDxfSettings& s) { loadSettings(folder(), DxfSettingsFile::Mark, s); }
void SaveMarkSettings(const ContourDxfSettings& s) { saveSettings(folder(), DxfSettingsFile::Mark, s); }
void LoadTextSettings(ContourDxfSettings& s) { loadSettings(folder(), DxfSettingsFile::Text, s); }
void SaveTextSettings(const ContourDxfSettings& s) { saveSettings(folder(), DxfSettingsFile::Text, s); }

}  // namespace bas_Cont_toDXF

}  // namespace zv::contour

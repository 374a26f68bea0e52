/*
 * Moves the drawing settings between the shared site state and one text file per settings group in
 * the site folder. For each group a fieldsOf overload gives an ordered list of pointers to its
 * members, and reading and writing both go through that list. The Load and Save functions work on
 * site::gs().Drawing, while the read and lines functions take the path or the settings from the
 * caller. CheckDrawingValues tests the shared settings as they stand, so load or edit them first.
 */
#include "dxf/bas_Pointdrafter.h"

#include "dxf/SettingsFields.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

namespace zv::dxf::bas_Pointdrafter {

namespace fs = std::filesystem;

namespace {

using settings_fields::Field;
using settings_fields::linesOf;
using settings_fields::readFields;

// The order here is the order of the fields in the file, for reading and writing alike. Moving or
// inserting an entry makes files already saved load into the wrong members. The pointers are valid
// only as long as the settings object they were taken from.
std::vector<Field> fieldsOf(site::PaperSettings& s)
{
    return {&s.DrawFlag,   &s.PaperName, &s.Height,      &s.Width,        &s.FrameColor,      &s.InnerFrame,
            &s.MarginLeft, &s.MarginTop, &s.MarginRight, &s.MarginBottom, &s.ArrowEnlargement};
}
std::vector<Field> fieldsOf(site::MeshSettings& s)
{
    return {&s.DrawFlag,  &s.Interval,    &s.Color,    &s.Kind,     &s.ArmLength,
            &s.LabelFlag, &s.LabelHeight, &s.LabelGap, &s.LabelForm};
}
std::vector<Field> fieldsOf(site::MarkSettings& s)
{
    return {&s.DrawFlag, &s.KnownShape, &s.KnownColor, &s.KnownInner, &s.KnownOuter,
            &s.NewShape, &s.NewColor,   &s.NewInner,   &s.NewOuter};
}
std::vector<Field> fieldsOf(site::NameSettings& s) { return {&s.DrawFlag, &s.TextHeight, &s.Gap, &s.Color}; }
std::vector<Field> fieldsOf(site::LineSettings& s) { return {&s.DrawFlag, &s.BackSightLength, &s.Clip, &s.Color}; }
std::vector<Field> fieldsOf(site::HeightSettings& s)
{
    return {&s.DrawFlag, &s.TextHeight, &s.Distance, &s.Decimals, &s.Color};
}

template <typename Settings>
std::vector<std::string> settingsLines(const Settings& s)
{
    // fieldsOf needs a non-const object to point into, so a local copy stands in for the const
    // argument; it outlives the linesOf call that reads through the pointers.
    Settings copy = s;
    return linesOf(fieldsOf(copy));
}

template <typename Settings>
void save(const char* name, const Settings& s)
{
    text::atomicWriteLines(text::sitePath(site::gs().GenbaFolder, name), settingsLines(s));
}

template <typename Settings>
void load(const char* name, Settings& s, Missing missing, const Settings& defaults = Settings{})
{
    // Defaults go in before the file is looked for, so values from a previously loaded site can't
    // survive when this one has no file.
    s = defaults;
    const std::string& folder = site::gs().GenbaFolder;
    try {
        if (const auto file = text::findFile(folder, name)) {
            readFields(*file, fieldsOf(s));
        } else if (missing == Missing::Write) {
            // Writes the defaults just assigned, so the next load finds a file. A RuntimeError
            // raised by this write is swallowed below as well.
            save(name, s);
        }
    } catch (const text::RuntimeError&) {
        // Loading never reports: what could not be read keeps its default.
    }
}

}  // namespace

std::vector<std::string> paperLines(const site::PaperSettings& s) { return settingsLines(s); }
std::vector<std::string> meshLines(const site::MeshSettings& s) { return settingsLines(s); }
std::vector<std::string> markLines(const site::MarkSettings& s) { return settingsLines(s); }
std::vector<std::string> nameLines(const site::NameSettings& s) { return settingsLines(s); }
std::vector<std::string> lineLines(const site::LineSettings& s) { return settingsLines(s); }
std::vector<std::string> heightLines(const site::HeightSettings& s) { return settingsLines(s); }

// Unlike the Load functions, these neither reset the settings to defaults first nor catch a
// RuntimeError; both are left to the caller.
void readPaper(const fs::path& file, site::PaperSettings& s) { readFields(file, fieldsOf(s)); }
void readMesh(const fs::path& file, site::MeshSettings& s) { readFields(file, fieldsOf(s)); }
void readMark(const fs::path& file, site::MarkSettings& s) { readFields(file, fieldsOf(s)); }
void readName(const fs::path& file, site::NameSettings& s) { readFields(file, fieldsOf(s)); }
void readLine(const fs::path& file, site::LineSettings& s) { readFields(file, fieldsOf(s)); }
void readHeight(const fs::path& file, site::HeightSettings& s) { readFields(file, fieldsOf(s)); }

void LoadPaperSettings(Missing missing) { load(PaperFileName, site::gs().Drawing.Paper, missing); }
void SavePaperSettings() { save(PaperFileName, site::gs().Drawing.Paper); }
void LoadMeshSettings(Missing missing) { load(MeshFileName, site::gs().Drawing.Mesh, missing); }
void SaveMeshSettings() { save(MeshFileName, site::gs().Drawing.Mesh); }
// The defaults matter only where the file gives no value; with Missing::Write and no file, they
// are also what gets saved.
void LoadMarkSettings(Missing missing, const site::MarkSettings& defaults)
{
    load(MarkFileName, site::gs().Drawing.Mark, missing, defaults);
}

site::MarkSettings PointDrawingMarkDefaults()
{
    site::MarkSettings s;
    // The leading blank is part of the value.
    s.NewShape = " ◎";
    return s;
}
void SaveMarkSettings() { save(MarkFileName, site::gs().Drawing.Mark); }
void LoadNameSettings(Missing missing) { load(NameFileName, site::gs().Drawing.Name, missing); }
void SaveNameSettings() { save(NameFileName, site::gs().Drawing.Name); }
void LoadLineSettings(Missing missing) { load(LineFileName, site::gs().Drawing.Line, missing); }
void SaveLineSettings() { save(LineFileName, site::gs().Drawing.Line); }
void LoadHeightSettings(Missing missing) { load(HeightFileName, site::gs().Drawing.Height, missing); }
void SaveHeightSettings() { save(HeightFileName, site::gs().Drawing.Height); }

// Returns the first complaint found, or an empty string when the values are accepted. The scale is
// always tested, but paper and mesh sizes only when their DrawFlag is 1: a mesh interval of 0
// passes with DrawFlag 0 and is refused with 1.
std::string refusedValue(const site::DrawingSettings& d)
{
    if (d.ScaleDenominator <= 0)
        return ScaleRefused;
    if (d.Paper.DrawFlag == 1 && (d.Paper.Height <= 0 || d.Paper.Width <= 0))
        return PaperRefused;
    if (d.Mesh.DrawFlag == 1 && d.Mesh.Interval <= 0)
        return IntervalRefused;
    return {};
}

bool CheckDrawingValues()
{
    const std::string complaint = refusedValue(site::gs().Drawing);
    if (complaint.empty())
        return true;
    ui::MsgBox(complaint, ui::Icon::Exclamation, ui::Buttons::OK, "入力エラー");
    // Set only on refusal; success leaves the flag as it was, so a 1 from an earlier step remains.
    site::gs().AbortFlag = 1;
    return false;
}

}  // namespace zv::dxf::bas_Pointdrafter

/*
 * Holds the drawing settings in one shared object and moves them to and from the site folder in
 * four groups, one file each. A group's field list points into that object and serves both loading
 * and saving, so the two cannot disagree about the order of values. Loading changes only its own
 * group, and the summaries are made from whatever object they are given.
 */
#include "bas_Sectdrafter.h"

#include "dxf/SettingsFields.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::sectdrafter::bas_Sectdrafter {

namespace {

using dxf::settings_fields::Field;

// The order in each of these lists is the order of the lines in the file. Moving an entry would
// make existing files load into the wrong fields. The entries are pointers into s and must not
// outlive it.
std::vector<Field> scaleFields(Settings& s) { return {&s.HeightScale, &s.DistanceScale}; }
std::vector<Field> layoutFields(Settings& s) { return {&s.LayoutName, &s.SectionRows, &s.SectionColumns}; }
std::vector<Field> stationFields(Settings& s)
{
    return {&s.StationLabelOffset, &s.DatumOffset, &s.DatumLength, &s.PileHeadLabel};
}
std::vector<Field> textHeightFields(Settings& s)
{
    return {&s.StationTextHeight, &s.GroundTextHeight, &s.DatumTextHeight};
}

// The group's defaults (`reset`), then the site's file over them; an unreadable file
// keeps the defaults, as a missing one does.
void load(const char* fileName, std::vector<Field> (*fields)(Settings&), void (*reset)(Settings&, const Settings&))
{
    // Only the group's own fields are copied from the fresh defaults, so loading the layout, for
    // example, leaves the scales as they are.
    reset(settings(), Settings{});
    try {
        if (const auto file = text::findFile(site::gs().GenbaFolder, fileName))
            dxf::settings_fields::readFields(*file, fields(settings()));
    } catch (const text::RuntimeError&) {
    }
}

void save(const char* fileName, std::vector<Field> (*fields)(Settings&))
{
    text::atomicWriteLines(text::sitePath(site::gs().GenbaFolder, fileName),
                           dxf::settings_fields::linesOf(fields(settings())));
}

std::string number(double v) { return text::plainNumber(v); }

}  // namespace

Settings& settings()
{
    // Made on first use and shared by reference: a change made through one caller is seen by the
    // others at once, before anything is saved.
    static Settings s;
    return s;
}

void LoadScaleSettings()
{
    // The reset is passed as a plain function pointer, so this lambda must not capture anything.
    load(ScaleFile, scaleFields, [](Settings& s, const Settings& d) {
        s.HeightScale = d.HeightScale;
        s.DistanceScale = d.DistanceScale;
    });
}
void SaveScaleSettings() { save(ScaleFile, scaleFields); }
void LoadLayoutSettings()
{
    load(LayoutFile, layoutFields, [](Settings& s, const Settings& d) {
        s.LayoutName = d.LayoutName;
        s.SectionRows = d.SectionRows;
        s.SectionColumns = d.SectionColumns;
    });
    // The name is a delimited item: a comma ends it.
    auto& name = settings().LayoutName;
    // A leftover item would show in the summary and make the comparison with RoadLayout in
    // drawingLines fail, giving river order. "道路方式,3" becomes "道路方式".
    if (const auto comma = name.find(','); comma != std::string::npos)
        name = name.substr(0, comma);
    name = text::trimmed(name);
}
void SaveLayoutSettings() { save(LayoutFile, layoutFields); }
void LoadStationSettings()
{
    load(StationFile, stationFields, [](Settings& s, const Settings& d) {
        s.StationLabelOffset = d.StationLabelOffset;
        s.DatumOffset = d.DatumOffset;
        s.DatumLength = d.DatumLength;
        s.PileHeadLabel = d.PileHeadLabel;
    });
}
void SaveStationSettings() { save(StationFile, stationFields); }
void LoadTextHeightSettings()
{
    load(TextHeightFile, textHeightFields, [](Settings& s, const Settings& d) {
        s.StationTextHeight = d.StationTextHeight;
        s.GroundTextHeight = d.GroundTextHeight;
        s.DatumTextHeight = d.DatumTextHeight;
    });
}
void SaveTextHeightSettings() { save(TextHeightFile, textHeightFields); }

std::string layoutSummary(const Settings& s)
{
    return text::trimmed(s.LayoutName) + "  縦" + std::to_string(s.SectionRows) + "本 × 横" +
           std::to_string(s.SectionColumns) + "列";
}

std::string stationSummary(const Settings& s)
{
    // Only the value 1 counts as on, the same test that drawStationLabels uses.
    return "測点=" + std::to_string(s.StationLabelOffset) + "  DL離=" + std::to_string(s.DatumOffset) +
           "  DL長=" + std::to_string(s.DatumLength) + "  " + (s.PileHeadLabel == 1 ? "TH= 有り" : "TH= 無し");
}

std::string textHeightSummary(const Settings& s)
{
    // std::to_string would show a height of 5 as 5.000000; number gives 5.
    return "測点=" + number(s.StationTextHeight) + "  GH=" + number(s.GroundTextHeight) + "  DL=" +
           number(s.DatumTextHeight);
}

}  // namespace zv::sectdrafter::bas_Sectdrafter

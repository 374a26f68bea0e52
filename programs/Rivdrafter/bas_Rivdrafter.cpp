/*
 * Holds one Settings object for the whole program and moves it, a group at a time, to and from
 * five files in the site folder. Each group has a function listing pointers to its members in
 * file-line order; loads read through that list and saves write from it, except the frame group,
 * which is written by hand. The folder is looked up at each call, so the site must be set before a
 * load or save. The summaries only format the Settings they are given.
 */
#include "bas_Rivdrafter.h"

#include "dxf/SettingsFields.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::rivdrafter::bas_Rivdrafter {

namespace {

using dxf::settings_fields::Field;

// List order is line order, so a member inserted midway would shift the values of files already
// saved. The pointers lead into s, which must outlive the list.
std::vector<Field> scaleFields(Settings& s) { return {&s.HeightScale, &s.DistanceScale, &s.DrawingTitle, &s.RiverName}; }
std::vector<Field> frameFields(Settings& s)
{
    return {&s.ViewSide, &s.FrameOn, &s.TitleOffset, &s.StationOffset, &s.FrameOffset};
}
std::vector<Field> dimLineFields(Settings& s)
{
    return {&s.VTickSide, &s.VTickShort, &s.VTickLong, &s.HTickShort, &s.HTickLong, &s.HTickSide, &s.GridPitch};
}
std::vector<Field> layoutFields(Settings& s) { return {&s.RangeAbove, &s.RangeBelow, &s.RangeSide, &s.TonboWidth}; }
std::vector<Field> textHeightFields(Settings& s)
{
    return {&s.TitleTextHeight, &s.ScaleTextHeight, &s.StationTextHeight, &s.DateTextHeight, &s.MarkerTextHeight,
            &s.DimTextHeight,   &s.WaterLabelKind,  &s.WaterTextHeight};
}

// The group's values first take their defaults, then the site's file over them; an
// unreadable file keeps the defaults, as a missing one does.
void load(const char* fileName, std::vector<Field> (*fields)(Settings&))
{
    Settings defaults;
    const auto mine = fields(settings());
    const auto theirs = fields(defaults);
    // Without this reset, values of an earlier load would survive a short file. Both lists come
    // from the same function, so entry i has the same pointer type in each and std::get cannot
    // throw. A layout file of " 99999 ", "abc", " 6 " ends as 1, 5, 6 and bar 3.
    for (size_t i = 0; i < mine.size(); ++i)
        std::visit([&](auto* to) { *to = *std::get<std::remove_reference_t<decltype(to)>>(theirs[i]); }, mine[i]);
    try {
        if (const auto file = text::findFile(site::gs().GenbaFolder, fileName))
            dxf::settings_fields::readFields(*file, mine);
    } catch (const text::RuntimeError&) {
    }
}

// Nothing is caught here: unlike a load, a failed save reaches the caller.
void save(const char* fileName, const std::vector<std::string>& lines)
{
    text::atomicWriteLines(text::sitePath(site::gs().GenbaFolder, fileName), lines);
}

// A text written in double quotes reads back without them.
std::string unquoted(const std::string& t)
{
    // The size test keeps front() off an empty text and leaves a lone quote, both first and last
    // character, as it is.
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"')
        return t.substr(1, t.size() - 2);
    return t;
}

// Gives 3 as "3" and 4.5 as "4.5", where std::to_string would print six decimals.
std::string number(double v) { return text::plainNumber(v); }

}  // namespace

Settings& settings()
{
    static Settings s;
    return s;
}

void LoadScaleSettings() { load(ScaleFile, scaleFields); }
void SaveScaleSettings() { save(ScaleFile, dxf::settings_fields::linesOf(scaleFields(settings()))); }

void LoadFrameSettings()
{
    load(FrameFile, frameFields);
    // Quotes come off first so that blanks inside them are trimmed too.
    settings().ViewSide = text::trimmed(unquoted(settings().ViewSide));
}
void SaveFrameSettings()
{
    const auto& s = settings();
    // The order must match frameFields, which reads these lines back.
    save(FrameFile, {"\"" + s.ViewSide + "\"", std::to_string(s.FrameOn), std::to_string(s.TitleOffset),
                     std::to_string(s.StationOffset), std::to_string(s.FrameOffset)});
}

void LoadDimLineSettings() { load(DimLineFile, dimLineFields); }
void SaveDimLineSettings() { save(DimLineFile, dxf::settings_fields::linesOf(dimLineFields(settings()))); }
void LoadLayoutSettings() { load(LayoutFile, layoutFields); }
void SaveLayoutSettings() { save(LayoutFile, dxf::settings_fields::linesOf(layoutFields(settings()))); }
void LoadTextHeightSettings() { load(TextHeightFile, textHeightFields); }
void SaveTextHeightSettings() { save(TextHeightFile, dxf::settings_fields::linesOf(textHeightFields(settings()))); }

std::string frameSummary(const Settings& s)
{
    return text::trimmed(s.ViewSide) + "  " + (s.FrameOn == 1 ? "寸法枠有り" : "寸法枠無し") + "  ﾀｲﾄﾙ=" +
           std::to_string(s.TitleOffset) + "  測点=" + std::to_string(s.StationOffset) + "  寸法線=" +
           std::to_string(s.FrameOffset);
}

std::string dimLineSummary(const Settings& s)
{
    return text::trimmed(s.VTickSide) + " VS=" + number(s.VTickShort) + " VL=" + number(s.VTickLong) +
           " HS=" + number(s.HTickShort) + " HL=" + number(s.HTickLong) + "   " + text::trimmed(s.HTickSide) +
           " Hﾋﾟｯﾁ=" + std::to_string(s.GridPitch);
}

std::string layoutSummary(const Settings& s)
{
    return "上=" + std::to_string(s.RangeAbove) + "m 下=" + std::to_string(s.RangeBelow) + "m 横=" +
           std::to_string(s.RangeSide) + "m ﾄﾝﾎﾞ=" + number(s.TonboWidth) + "㎜";
}

std::string textHeightSummary(const Settings& s)
{
    std::string water;
    // The prefix runs straight into the water text height: kind 1 with height 2 ends in
    // "P.H.W.L=2", kind 7 in a bare "2".
    switch (s.WaterLabelKind) {
    case 1: water = "  P.H.W.L="; break;
    case 2: water = "  H.W.L="; break;
    case 3: water = "  EL="; break;
    // No prefix: the height still stands apart from the one before it.
    default: water = "  "; break;
    }
    return "ﾀｲﾄﾙ=" + number(s.TitleTextHeight) + "  縮尺=" + number(s.ScaleTextHeight) + "  測点=" +
           number(s.StationTextHeight) + "  Day=" + number(s.DateTextHeight) + "  距離標=" +
           number(s.MarkerTextHeight) + "  寸法=" + number(s.DimTextHeight) + water + number(s.WaterTextHeight);
}

}  // namespace zv::rivdrafter::bas_Rivdrafter

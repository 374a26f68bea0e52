/*
 * Keeps one in-memory set of drawing settings and carries it between memory and four site files.
 * Each load puts the defaults back first and then lays over them what the file gives, so nothing
 * of a previously loaded site stays. A read error ends the load silently, while a write error
 * reaches the caller. DefaultDatum has to be set from the route before the layout defaults or the
 * layout file are loaded.
 */
#include "bas_Profdrafter.h"

#include "dxf/SettingsFields.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::profdrafter::bas_Profdrafter {

namespace {

using dxf::settings_fields::Field;

// The order of this list is the line order of the file, for loading and saving alike; a field
// moved here would misread files already saved. The entries point into s, so s must outlive the
// list.
std::vector<Field> scaleFields(Settings& s) { return {&s.VerticalScale, &s.HorizontalScale}; }
std::vector<Field> layoutFields(Settings& s)
{
    std::vector<Field> f;
    for (auto& v : s.LayoutSettings)
        f.emplace_back(&v);
    return f;
}
std::vector<Field> textHeightFields(Settings& s)
{
    std::vector<Field> f;
    for (auto& v : s.TextHeights)
        f.emplace_back(&v);
    return f;
}

// Fills the fields from the site's file if there is one. Errors are swallowed, so the caller must
// have put the defaults in the fields beforehand.
void load(const char* fileName, const std::vector<Field>& fields)
{
    try {
        if (const auto file = text::findFile(site::gs().GenbaFolder, fileName))
            dxf::settings_fields::readFields(*file, fields);
    } catch (const text::RuntimeError&) {
    }
}

void save(const char* fileName, const std::vector<std::string>& lines)
{
    text::atomicWriteLines(text::sitePath(site::gs().GenbaFolder, fileName), lines);
}

// A whole number standing alone in a text; none for anything else or past the 16-bit range.
bool integerOf(const std::string& item, int16_t& out)
{
    const std::string t = text::trimmed(item);
    if (t.empty())
        return false;
    size_t at = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (at == t.size())
        return false;
    // Digits alone may follow the sign, so "3.5" or "y" is refused here. "40000" passes this test
    // and is refused by the 16-bit conversion below; in both cases out keeps its value, which the
    // band loader relies on for its defaults.
    for (size_t k = at; k < t.size(); ++k)
        if (t[k] < '0' || t[k] > '9')
            return false;
    try {
        out = text::CInt(text::Val(t));
        return true;
    } catch (const text::RuntimeError&) {
        return false;
    }
}

}  // namespace

std::array<BandEntry, BandEntries> Settings::defaultBands()
{
    // The position in this table identifies a band: the file holds no key, so reordering the
    // entries would put saved lines on other bands.
    return {{{1, "拡　幅摺付図", 0},
             {1, "片勾配摺付図", 0},
             {1, "曲線方向", 3},
             {1, "測　点", 0},
             {1, "点間距離", 3},
             {1, "追加距離", 3},
             {1, "地盤高", 2},
             {1, "計画高", 3},
             {1, "切盛土高", 2},
             {1, "勾　配", 0}}};
}

Settings& settings()
{
    static Settings s;
    return s;
}

int16_t DatumBelow(double lowestGround)
{
    try {
        // floor rather than truncation keeps the datum at or below the ground for negative heights
        // too: -12.5 gives -1.25, then -2, then -20, where truncation would give -10.
        return text::CInt(std::floor(text::checked(lowestGround * 0.1)) * 10);
    } catch (const text::RuntimeError& e) {
        // A ground height beyond the datum's range is no ground of a route: said with the
        // height, so that the surveyor finds the station in the results.
        if (e.number() != text::err::Overflow)
            throw;
        throw text::RuntimeError(e.number(), e.description() + "\n最も低い地盤高 " + text::plainNumber(lowestGround) +
                                                 " m が基準高の範囲を超えています。縦断測量の結果を確かめてください。");
    }
}

void LoadScaleSettings()
{
    auto& s = settings();
    s.VerticalScale = 200;
    s.HorizontalScale = 1000;
    load(ScaleFile, scaleFields(s));
}
void SaveScaleSettings() { save(ScaleFile, dxf::settings_fields::linesOf(scaleFields(settings()))); }

void SetLayoutDefaults()
{
    auto& s = settings();
    s.LayoutSettings = Settings{}.LayoutSettings;
    // The fresh Settings carries datum 0, so the route's datum is put in after the copy.
    s.LayoutSettings[Datum] = s.DefaultDatum;
}
void LoadLayoutSettings()
{
    SetLayoutDefaults();
    load(LayoutFile, layoutFields(settings()));
}
void SaveLayoutSettings() { save(LayoutFile, dxf::settings_fields::linesOf(layoutFields(settings()))); }

void SetBandDefaults()
{
    // Orientation and centreline flag are reset along with the bands because all three share the
    // band file.
    auto& s = settings();
    s.TitleOrientation = 0;
    s.BandTable = Settings::defaultBands();
    s.UseCentreline = 0;
}

std::vector<std::string> bandLines(const Settings& s)
{
    // Twelve lines: the orientation, the ten bands, then the centreline flag. LoadBandSettings
    // finds them by the same positions.
    std::vector<std::string> lines = {text::printNumber(s.TitleOrientation)};
    for (const auto& b : s.BandTable)
        lines.push_back(std::to_string(b.on) + "," + b.title + "," + std::to_string(b.decimals));
    lines.push_back(text::printNumber(s.UseCentreline));
    return lines;
}

void LoadBandSettings()
{
    SetBandDefaults();
    auto& s = settings();
    try {
        const auto file = text::findFile(site::gs().GenbaFolder, BandFile);
        if (!file)
            return;
        const auto lines = text::readLines(*file);
        // A line past the end of a short file reads as empty, which integerOf and the comma search
        // both refuse, so its default stays.
        auto line = [&](size_t k) { return k < lines.size() ? lines[k] : std::string(); };
        integerOf(line(0), s.TitleOrientation);
        for (int i = 0; i < BandEntries; ++i) {
            // The flag before the first comma, the decimals after the last, the title
            // between them as written: a comma inside a title shifts nothing.
            const std::string l = line(1 + i);
            const size_t first = l.find(','), last = l.rfind(',');
            if (first == std::string::npos)
                continue;
            auto& b = s.BandTable[i];
            integerOf(l.substr(0, first), b.on);
            // With a single comma just the flag is taken; title and decimals keep their defaults.
            if (last == first)
                continue;
            // The title is taken even if the numbers beside it are refused: "x,地盤高,y" changes the
            // title alone.
            b.title = l.substr(first + 1, last - first - 1);
            integerOf(l.substr(last + 1), b.decimals);
        }
        integerOf(line(1 + BandEntries), s.UseCentreline);
    } catch (const text::RuntimeError&) {
    }
}
void SaveBandSettings() { save(BandFile, bandLines(settings())); }

void SetTextHeightDefaults() { settings().TextHeights = Settings{}.TextHeights; }
void LoadTextHeightSettings()
{
    SetTextHeightDefaults();
    load(TextHeightFile, textHeightFields(settings()));
}
void SaveTextHeightSettings() { save(TextHeightFile, dxf::settings_fields::linesOf(textHeightFields(settings()))); }

std::string layoutSummary(const Settings& s)
{
    return "帯数=" + std::to_string(s.LayoutSettings[BandCount]) + "、DL=" + std::to_string(s.LayoutSettings[Datum]) +
           "、帯長=" + std::to_string(s.LayoutSettings[G]) + "、・・・";
}

std::string bandSummary(const Settings& s)
{
    std::vector<std::string> on;
    // The count may come from the layout file as any 16-bit number; the clamp to 0 to 10 keeps the
    // index inside BandTable.
    const int count = std::min<int>(std::max<int>(s.LayoutSettings[BandCount], 0), BandEntries);
    for (int i = 0; i < count && on.size() < 2; ++i)
        if (s.BandTable[i].on == 1)
            on.push_back(s.BandTable[i].title);
    // Pads with empty titles, so that on[0] and on[1] exist when fewer than two bands are on.
    on.resize(2);
    return on[0] + "、" + on[1] + "、・・・";
}

std::string textHeightSummary(const Settings& s)
{
    return "縮尺=" + text::plainNumber(s.TextHeights[ScaleText]) + "、DL値=" + text::plainNumber(s.TextHeights[DatumText]) +
           "、帯ﾀｲﾄﾙ=" + text::plainNumber(s.TextHeights[TitleText]) + "、・・・";
}

}  // namespace zv::profdrafter::bas_Profdrafter

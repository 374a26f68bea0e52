#include "dxf/bas_DXF_Const.h"
#include "dxf/bas_DXFmk1.h"
#include "dxf/bas_Pointdrafter.h"
#include "dxf/bas_Yousi_DXF_Const.h"
#include "HostileFiles.h"
#include "TempFolder.h"
#include "text/Cp932.h"

#include <functional>
#include <gtest/gtest.h>

namespace zv::dxf {
namespace {

using namespace zv::testing_support;

std::string cp932(const std::string& utf8) { return text::toCp932(utf8); }

TEST(HostileDrawingFiles, PrimitiveList)
{
    TempFolder folder;
    const std::string good = cp932("P,0.05,0,7,S-SUV-TTL 用紙枠,\r\n1980,990,,,,\r\n2220,990,,,,\r\n"
                                   "M,Ｔ１,0.0015,0,S-SUV-HTXT 測点名,\r\n2002.5,999.25,,5,,\r\n");
    const auto read = [&] {
        const auto rows = bas_DXFmk1::readList(folder / "dxfmk1.csv");
        std::string summary;
        for (const auto& r : rows)
            summary += r[0] + "|" + r[1] + "|" + r[4] + ";";
        // The entities of what was read, as the writer makes them: coordinates, colours
        // and texts.
        bas_DXFmk1::Progress none;
        for (const auto& line : bas_DXFmk1::entityLines(rows, none))
            summary += line + "\n";
        return summary;
    };
    expectTextReaderSound(folder / "dxfmk1.csv", good, read);
    // The extra line repeats a vertex of the frame, a data line of the list's own: the
    // frame then has one vertex more.
    expectRowsRefusedNamingTheLine(folder / "dxfmk1.csv", good, read, {}, {"one extra line after the first"});
}

TEST(HostileDrawingFiles, ScaleFile)
{
    // One value on one line, read as its first item or the default: no row to cut, and
    // what follows the line is not read, so the row damage does not apply.
    TempFolder folder;
    expectTextReaderSound(folder / "ScaleSettei.sav", " 500 \r\n", [&] {
        return std::to_string(bas_DXF_Const::readScaleFile(folder / "ScaleSettei.sav"));
    });
}

TEST(HostileDrawingFiles, SettingsFiles)
{
    TempFolder folder;
    using namespace bas_Pointdrafter;
    const auto join = [](const std::vector<std::string>& lines) {
        std::string all;
        for (const auto& l : lines)
            all += text::toCp932(l) + "\r\n";
        return all;
    };
    const auto summary = [](const std::vector<std::string>& lines) {
        std::string s;
        for (const auto& l : lines)
            s += l + "|";
        return s;
    };
    // One value a line: a line more moves the values and is refused, a control byte in
    // a line refuses the file, each naming the line; a value that is no number keeps its
    // default, as loading reads it, and the good files hold the defaults.
    const auto expectSettingsReaderSound = [&](const std::filesystem::path& file, const std::string& good,
                                               const std::function<std::string()>& read) {
        expectTextReaderSound(file, good, read);
        expectRowsRefusedNamingTheLine(file, good, read);
    };
    expectSettingsReaderSound(folder / PaperFileName, join(paperLines({})), [&] {
        site::PaperSettings s;
        readPaper(folder / PaperFileName, s);
        return summary(paperLines(s));
    });
    expectSettingsReaderSound(folder / MeshFileName, join(meshLines({})), [&] {
        site::MeshSettings s;
        readMesh(folder / MeshFileName, s);
        return summary(meshLines(s));
    });
    expectSettingsReaderSound(folder / MarkFileName, join(markLines({})), [&] {
        site::MarkSettings s;
        readMark(folder / MarkFileName, s);
        return summary(markLines(s));
    });
    expectSettingsReaderSound(folder / NameFileName, join(nameLines({})), [&] {
        site::NameSettings s;
        readName(folder / NameFileName, s);
        return summary(nameLines(s));
    });
    expectSettingsReaderSound(folder / LineFileName, join(lineLines({})), [&] {
        site::LineSettings s;
        readLine(folder / LineFileName, s);
        return summary(lineLines(s));
    });
    expectSettingsReaderSound(folder / HeightFileName, join(heightLines({})), [&] {
        site::HeightSettings s;
        readHeight(folder / HeightFileName, s);
        return summary(heightLines(s));
    });
    namespace ys = bas_Yousi_DXF_Const;
    expectSettingsReaderSound(folder / ys::SheetFileName, join(ys::sheetLines({})), [&] {
        site::SheetSettings s;
        ys::readSheet(folder / ys::SheetFileName, s);
        return summary(ys::sheetLines(s));
    });
}

}  // namespace
}  // namespace zv::dxf

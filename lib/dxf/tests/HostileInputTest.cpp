#include "dxf/bas_DXF_Const.h"
#include "dxf/bas_DXFmk1.h"
#include "dxf/bas_Pointdrafter.h"
#include "dxf/bas_Yousi_DXF_Const.h"
#include "HostileFiles.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <functional>
#include <gmock/gmock.h>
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
    expectTextReaderSound(folder / "dxfmk1.csv", good, read, false, true);
    // The extra line repeats a vertex of the frame, a data line of the list's own: the
    // frame then has one vertex more. A blank line is the list's own line that ends a
    // polyline.
    expectRowsRefusedNamingTheLine(folder / "dxfmk1.csv", good, read, {},
                                   {"one extra line after the first", "blank line after the row"});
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

TEST(HostileDrawingFiles, HeaderTemplate)
{
    // The template the suite installs, whose every line is a group code or its value.
    TempFolder folder;
    const std::string good = text::readBytes(ZV_DXF_TEMPLATE);
    const auto read = [&] {
        std::string summary;
        for (const auto& line : bas_DXFmk1::readTemplate(folder / "DXFhed.sav"))
            summary += line + "\n";
        return summary;
    };
    expectTextReaderSound(folder / "DXFhed.sav", good, read);
    expectRowsRefusedNamingTheLine(folder / "DXFhed.sav", good, read, "ENTITIES");
}

// A template cut anywhere, between two lines or inside a pair, no longer ends with the
// opening of the entities: every cut is refused naming the template and a line, never
// copied into a drawing.
TEST(HostileDrawingFiles, HeaderTemplateCutAnywhereIsRefused)
{
    TempFolder folder;
    const std::vector<std::string> lines = text::readLines(ZV_DXF_TEMPLATE);
    ASSERT_GT(lines.size(), 100u);
    std::vector<size_t> cuts;
    for (size_t k = 1; k < lines.size(); k += 37)
        cuts.push_back(k);
    for (size_t k = lines.size() - 4; k < lines.size(); ++k)
        cuts.push_back(k);
    for (const size_t k : cuts) {
        SCOPED_TRACE("cut after line " + std::to_string(k));
        std::vector<std::string> kept(lines.begin(), lines.begin() + std::ptrdiff_t(k));
        text::atomicWriteLines(folder / "DXFhed.sav", kept);
        try {
            bas_DXFmk1::readTemplate(folder / "DXFhed.sav");
            ADD_FAILURE() << "the cut template was read";
        } catch (const text::RuntimeError& e) {
            EXPECT_THAT(e.description(), ::testing::HasSubstr("DXFhed.sav の "));
            EXPECT_THAT(e.description(), ::testing::HasSubstr(" 行目を読めません。"));
        }
    }
    // A section left open before the next, a stray end and data outside a section.
    const std::vector<std::pair<std::string, std::vector<std::string>>> shapes = {
        {"no ENDSEC", {"  0", "SECTION", "  2", "HEADER", "  0", "SECTION", "  2", "ENTITIES"}},
        {"no HEADER", {"  0", "SECTION", "  2", "TABLES", "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES"}},
        {"closed ENTITIES", {"  0", "SECTION", "  2", "HEADER", "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES",
                             "  0", "ENDSEC"}},
        {"a code that is text", {"  0", "SECTION", "  2", "HEADER", "abc", "$X", "  0", "ENDSEC", "  0", "SECTION",
                                 "  2", "ENTITIES"}},
        {"a real that is text", {"  0", "SECTION", "  2", "HEADER", "  9", "$X", " 10", "1.5a", "  0", "ENDSEC", "  0",
                                 "SECTION", "  2", "ENTITIES"}},
    };
    for (const auto& [name, shape] : shapes) {
        SCOPED_TRACE(name);
        text::atomicWriteLines(folder / "DXFhed.sav", shape);
        EXPECT_THROW(bas_DXFmk1::readTemplate(folder / "DXFhed.sav"), text::RuntimeError);
    }
    // The smallest template the writer can use reads as it stands.
    const std::vector<std::string> smallest = {"  0", "SECTION", "  2", "HEADER", "  9", "$INSUNITS", " 70", "     6",
                                               "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES"};
    text::atomicWriteLines(folder / "DXFhed.sav", smallest);
    EXPECT_EQ(bas_DXFmk1::readTemplate(folder / "DXFhed.sav"), smallest);
}

}  // namespace
}  // namespace zv::dxf

// The files of the contour program against damaged files: each reader reads what is
// there or raises RuntimeError, and never crashes, hangs or writes.
#include "contour/BreakLineDensify.h"
#include "contour/BreakLineFile.h"
#include "contour/ContourDxfSettings.h"
#include "contour/ContourResultFiles.h"
#include "contour/ContourRunFile.h"
#include "contour/SpotHeightRanges.h"
#include "HostileFiles.h"
#include "parcel/ParcelFile.h"
#include "site/TrvFile.h"
#include "TempFolder.h"
#include "text/Cp932.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace zv::contour {
namespace {

using testing_support::expectTextReaderSound;
using testing_support::TempFolder;

// A reader that reads row by row: sound on the usual damage, and each row's damage refused
// naming the file and line, or read as the sound file where the data stays whole.
void expectRowAware(const std::filesystem::path& file, const std::string& good, const std::function<std::string()>& read,
                    const std::string& endMarker = {}, const std::vector<std::string>& readsDifferently = {},
                    bool refuseNonFinite = true)
{
    expectTextReaderSound(file, good, read, refuseNonFinite);
    testing_support::expectRowsRefusedNamingTheLine(file, good, read, endMarker, readsDifferently);
}

std::string cp932Lines(const std::vector<std::string>& lines)
{
    std::string all;
    for (const auto& l : lines)
        all += text::toCp932(l) + "\r\n";
    return all;
}

TEST(ContourHostileInputTest, EveryTextReaderReadsOrRaisesOnDamagedFiles)
{
    TempFolder site;
    const auto f = site.path();

    const std::string ranges = cp932Lines(spotHeightRangeLines("作業", {{"1", "3"}, {"5", "9"}}));
    expectRowAware(f / kSpotHeightRangeFile, ranges, [&] {
        std::string s;
        for (const auto& r : readSpotHeightRanges(f))
            s += std::to_string(r.first) + "-" + std::to_string(r.last) + ";";
        return s;
    });
    expectRowAware(f / kSpotHeightRangeFile, ranges, [&] { return checkSpotHeightRanges(f, 4).value_or("passed"); });

    const auto densified = [&] {
        std::vector<HeightPoint> table;
        readDensifiedPoints(f, table, 100);
        std::string s;
        for (const auto& p : table)
            s += std::to_string(p.X) + "," + std::to_string(p.Y) + "," + std::to_string(p.H) + ";";
        return s;
    };
    expectTextReaderSound(f / kDensifiedPointFile, "2,0,10.5\r\n4,.5,-11\r\n", densified);
    // One point a line: a point cut short takes nothing from the next. The file has no
    // head, count or end: a line added is one more point of its own.
    testing_support::expectRowsRefusedNamingTheLine(f / kDensifiedPointFile, "2,0,10.5\r\n4,.5,-11\r\n6,1,12\r\n",
                                                    densified, {}, {"one extra line after the first"});

    expectRowAware(f / kContourRunFile, "11,12\r\n", [&] {
        const ContourRun run = readContourRun(f);
        return std::to_string(run.method) + "," + std::to_string(run.dialect);
    });

    expectRowAware(f / "Keikyoku_1.dat", "2.5\r\n", [&] { return std::to_string(readIndexInterval(f, 1)); });

    const ContourResult result{{{10, 20, 5}, {11, 20, 5}, {12, 21, 5}}, {{5, {1, 2, 3}}}};
    const std::string sima = cp932Lines(contourSimaLines("作業", result, kDialectNumberFirst));
    for (const int16_t dialect : {kDialectNumberFirst, kDialectLabelFirst}) {
        expectRowAware(f / "Contour_1.sim", sima, [&] {
            const ContourSima s = readContourSima(f, 1, dialect);
            std::string out = s.workName;
            for (const auto& p : s.points)
                out += ";" + std::to_string(p.X) + "," + std::to_string(p.Y) + "," + std::to_string(p.level);
            for (const auto& line : s.lines) {
                out += ";" + std::to_string(line.number) + ":" + std::to_string(line.level);
                for (const int32_t no : line.points)
                    out += "," + std::to_string(no);
            }
            return out;
        });
        expectRowAware(f / "GR_Contour_1.txt", cp932Lines(contourLinkSection(result.lines, dialect)), [&] {
            std::string out;
            for (const auto& line : readContourLinks(f, 1, dialect, 3)) {
                out += ";" + std::to_string(line.number) + ":" + std::to_string(line.level);
                for (const int32_t no : line.points)
                    out += "," + std::to_string(no);
            }
            return out;
        });
    }
}

// The four settings files of the contour drawing, each read over the defaults.
TEST(ContourHostileInputTest, DrawingSettingsReadOrRaiseOnDamagedFiles)
{
    TempFolder site;
    for (const auto kind : {DxfSettingsFile::Mesh, DxfSettingsFile::Line, DxfSettingsFile::Mark, DxfSettingsFile::Text}) {
        const auto file = site.path() / settingsFileName(kind);
        // A value that is no number keeps its default, so numbers spelled "NaN" read.
        expectRowAware(file, cp932Lines(settingsLines(kind, ContourDxfSettings{})), [&] {
            ContourDxfSettings s;
            readSettingsFile(file, kind, s);
            std::string out;
            for (const auto& line : settingsLines(kind, s))
                out += line + ";";
            return out;
        }, {}, {}, false);
        // The loader of the window never reports, whatever the file holds.
        for (const auto& c : testing_support::hostileCases(cp932Lines(settingsLines(kind, ContourDxfSettings{})))) {
            std::filesystem::remove_all(file);
            if (c.folder)
                std::filesystem::create_directories(file);
            else
                testing_support::putBytes(file, c.bytes);
            ContourDxfSettings s;
            EXPECT_NO_THROW(loadSettings(site.path(), kind, s)) << c.name;
        }
        std::filesystem::remove_all(file);
    }
}

// The walk over a damaged break-line file, with a point file and ranges that are sound.
TEST(ContourHostileInputTest, DensificationReadsOrRaisesOnDamagedBreakLines)
{
    TempFolder site;
    TempFolder work;
    const auto f = site.path();
    const auto points = work.path() / site::TrvFileName;
    site::initialiseTrvFile(points, 20);
    {
        site::TrvFile file(points, 20);
        file.write(1, {1, "A", 0, 0, 10, 1});
        file.write(2, {2, "B", 8, 0, 12, 1});
        file.setLastNo(2);
        file.flush();
    }
    const std::string good = cp932Lines(breakLineBlock(1, {{"1", "A"}, {"2", "B"}}));
    expectRowAware(f / kBreakLineFile, good, [&] {
        site::TrvFile file(points, 20, false);
        auto reader = openBreakLineFile(f);
        std::string out;
        for (const auto& p : densifyBreakLines(reader, {{1, 5}}, [&file](int32_t no) { return file.read(no); }))
            out += std::to_string(p.X) + "," + std::to_string(p.Y) + "," + std::to_string(p.H) + ";";
        return out;
    });
}

}  // namespace
}  // namespace zv::contour

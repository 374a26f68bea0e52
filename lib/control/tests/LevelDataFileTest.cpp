/*
 * Checks the levelling data file from both ends: the writers that lay out each line in fixed
 * columns, and the reader that turns the lines back into known points, junctions and routes. One
 * sample network built with the writers feeds most of the file cases, which append it, cut it,
 * strip its end line or damage it and then read the result. The end line is the thread through
 * them: the reader refuses a file without it, so code that adds lines has to remove it first and a
 * closing line has to follow.
 */
#include "control/files/LevelDataFile.h"
#include "FaultInjection.h"
#include "HostileFiles.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Length.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::control {
namespace {

using testing_support::TempFolderTest;

// A small network written with the writers: two known points with latitudes, one
// junction, a reference date and two routes, closed by the end line.
std::vector<std::string> sampleFile()
{
    std::vector<std::string> l = levelBannerLines("試験水準");
    l.push_back(levelPointLine(2, "BM1", "10.1234", "3504.6"));
    l.push_back(levelPointLine(3, "BM2", "12.0000", "3505.0"));
    l.push_back(levelJunctionHeader(4));
    l.push_back(levelPointLine(5, "交点１", "11.5000", ""));
    l.push_back(levelObservationHeader(6));
    l.push_back(levelReferenceDateLine(7, "2020.0401"));
    l.push_back(levelRouteLine(8, "1"));
    l.push_back(levelColumnTitleLine(9));
    // The fields run: observation date, point, distance, two height differences, rod correction,
    // latitude, old date, old height difference, observer. The reading case below checks this
    // order value by value, so a change here must be made there too.
    l.push_back(levelSectionLine(10, {"2019.0801", "BM1", "0.500", "1.2000", "1.2010", "0.3", "3504.6", "2010.0801",
                                      "1.1000", "山田太郎"}));
    l.push_back(levelSectionLine(11, {"2019.0801", "1-1", "0.400", "-0.5000", "-0.5004", "", "", "", "", "山田"}));
    // A route's last row holds only the point name, as nothing is measured beyond it. It still
    // counts as a section, which is why route 1 reads back with three.
    l.push_back(levelSectionLine(12, {"", "交点１", "", "", "", "", "", "", "", ""}));
    l.push_back(levelRouteLine(13, "A2"));
    l.push_back(levelColumnTitleLine(14));
    l.push_back(levelSectionLine(15, {"", "交点１", "1.000", "0.5000", "0.5000", "", "", "", "", "佐藤"}));
    l.push_back(levelEndPointLine(16, "BM2"));
    l.push_back(levelEndLine(17));
    return l;
}

TEST(LevelDataLinesTest, FieldsSitInTheirColumns)
{
    // Known-point line: 37 columns, name of 10 columns, height and latitude right-aligned.
    EXPECT_EQ(levelPointLine(12, "BM1", "10.1234", "3504.6"), "   12, BM1       ,   10.1234, 3504.6,");
    // Six full-width characters are cut to five; four and a letter get one blank.
    EXPECT_EQ(levelPointLine(2, "水準点一二三", "1.0000", ""), "    2, 水準点一二,    1.0000,       ,");
    EXPECT_EQ(levelPointLine(2, "水準点一A", "1.0000", ""), "    2, 水準点一A ,    1.0000,       ,");
    // A missing date keeps its nine columns, so the fields after it do not move.
    EXPECT_EQ(levelReferenceDateLine(7, ""), "    7,         , 基準日");
    EXPECT_EQ(levelReferenceDateLine(7, "1997.0806"), "    7,1997.0806, 基準日");
    const std::string end = levelEndLine(40);
    EXPECT_EQ(end.substr(16, 14), "** DATA END **");
    // Blanks are trimmed before the name is cut to six columns; cutting first would have left "
    // ABCD".
    EXPECT_EQ(levelRouteLine(9, "  ABCDEFGH "), "    9, ABCDEF,路線");

    // A kind-1 section line: blank date, rod, latitude and old fields, all eleven commas.
    const std::string s = levelSectionLine(3, {"", "K1", "0.512", "1.2345", "1.2349", "", "", "", "", "観測者"});
    // Str_Length counts display columns, two for each full-width character, so the observer takes
    // six. The string's own size would differ from 108.
    EXPECT_EQ(text::fun_Str_Length::Str_Length(s), 108);
    EXPECT_EQ(std::count(s.begin(), s.end(), ','), 11);
    // These offsets count bytes and match columns only because everything before the observer is
    // ASCII. Date: columns 6 to 14; name: 17 to 26; distance and height differences: up to 58; rod
    // correction to old height difference: up to 95.
    EXPECT_EQ(s.substr(5, 12), ",         , ");
    EXPECT_EQ(s.substr(27, 32), ",   0.512,    1.2345,    1.2349,");
    EXPECT_EQ(s.substr(59, 37), "      ,       ,          ,          ,");
    // The end-point line of the import has the same width.
    EXPECT_EQ(text::fun_Str_Length::Str_Length(levelEndPointLine(3, "K9")), 108);
}

TEST(LevelDataLinesTest, LineNumbersBeyondSixteenBitsStayWhole)
{
    EXPECT_EQ(levelLineNo(1), "    1");
    EXPECT_EQ(levelLineNo(32767), "32767");
    EXPECT_EQ(levelLineNo(32768), "32768");  // no wrap to a negative number
    // Held in sixteen bits, 70000 would come out as 4464.
    EXPECT_EQ(levelEndLine(70000).substr(0, 6), "70000,");
}

TEST(LevelDataLinesTest, LatitudeInDegreesCountsWholeTenthsOfMinutes)
{
    // Latitudes are written as degrees and minutes in one number: 3504.6 is 35° 04.6', or 46
    // tenths of a minute, and 46 / 600 = 0.0767 degrees. 3504.6 has no exact binary form, so
    // truncating could lose a tenth; that is an error of 1/600 degree, far above the tolerance.
    struct Case {
        double ddmm, degrees;
    } cases[] = {{3504.6, 35 + 46.0 / 600}, {3500.0, 35}, {13959.9, 139 + 599.0 / 600}, {4230.0, 42.5}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(levelLatitudeDegrees(c.ddmm), c.degrees, 1e-12) << c.ddmm;
    EXPECT_NEAR(levelLatitudeDegrees(3504.6), 35.0767, 0.00005);
}

using LevelDataFileTest = TempFolderTest;

TEST_F(LevelDataFileTest, ReadsWhatTheWritersAppended)
{
    const auto lines = sampleFile();
    // The first append has to create the file and the second to continue it, with the cut falling
    // inside the network so that neither half is a complete file.
    appendLevelData(folder(), {lines.begin(), lines.begin() + 5});
    appendLevelData(folder(), {lines.begin() + 5, lines.end()});
    // The raw bytes begin with the banner's blanks, so no byte order mark stands before them.
    EXPECT_EQ(testing_support::fileBytes(folder() / kLevelDataFile).substr(0, 20), std::string(20, ' '));

    const LevelData d = readLevelData(folder());
    EXPECT_EQ(d.workName, "試験水準");
    ASSERT_EQ(d.knownPoints.size(), 2u);
    EXPECT_EQ(d.knownPoints[0].name, "BM1");
    EXPECT_DOUBLE_EQ(d.knownPoints[0].height, 10.1234);
    // The reader keeps the degrees-and-minutes form; levelLatitudeDegrees makes the conversion
    // separately.
    EXPECT_DOUBLE_EQ(d.knownPoints[0].latitude, 3504.6);
    ASSERT_EQ(d.junctions.size(), 1u);
    EXPECT_EQ(d.junctions[0].name, "交点１");
    EXPECT_DOUBLE_EQ(d.junctions[0].height, 11.5);
    EXPECT_DOUBLE_EQ(d.referenceDate, 2020.0401);
    // The kind follows from which fields are filled: this sample with latitudes, rod corrections
    // and old values gives 3, while the hand-typed file in the next case, which has none of these,
    // gives 1.
    EXPECT_EQ(d.dataKind(), 3);
    ASSERT_EQ(d.routes.size(), 2u);
    EXPECT_EQ(d.routes[0].name, "1");
    ASSERT_EQ(d.routes[0].sections.size(), 3u);
    const LevelSection& s = d.routes[0].sections[0];
    EXPECT_DOUBLE_EQ(s.obsDate, 2019.0801);
    EXPECT_EQ(s.pointName, "BM1");
    EXPECT_DOUBLE_EQ(s.distance, 0.5);
    EXPECT_DOUBLE_EQ(s.dh1, 1.2);
    EXPECT_DOUBLE_EQ(s.dh2, 1.201);
    EXPECT_DOUBLE_EQ(s.rodCorr, 0.3);
    EXPECT_DOUBLE_EQ(s.oldDate, 2010.0801);
    EXPECT_DOUBLE_EQ(s.oldDh, 1.1);
    EXPECT_EQ(s.observer, "山田太郎");
    EXPECT_EQ(d.routes[0].sections[2].pointName, "交点１");
    EXPECT_EQ(d.routes[1].name, "A2");
    ASSERT_EQ(d.routes[1].sections.size(), 2u);
    EXPECT_EQ(d.routes[1].sections[1].pointName, "BM2");
}

TEST_F(LevelDataFileTest, ReadsHandEditedLinesByTheirCommasAndInfersTheKind)
{
    // Nothing here sits in its column, so only the commas can separate the fields. The rows with a
    // blank name (2 and 4) end the known points and the junctions, and the empty date in row 5 is
    // accepted.
    writeLines(kLevelDataFile, {"banner", "作業名 ： 手入力", "header", "1,K1,5.5,,", "2,,,,", "3,J1,6,,",
                                "4,,,,", "5,,", "6,R,路線", "titles", "7,,K1,0.2,0.1,0.1,,,,,a,", "8,,J1,0,,,,,,,,",
                                "9,         ,** DATA END **"});
    const LevelData d = readLevelData(folder());
    EXPECT_EQ(d.workName, "手入力");
    ASSERT_EQ(d.knownPoints.size(), 1u);
    EXPECT_EQ(d.junctions.size(), 1u);
    EXPECT_EQ(d.dataKind(), 1);
    ASSERT_EQ(d.routes.size(), 1u);
    EXPECT_EQ(d.routes[0].sections.size(), 2u);
}

TEST_F(LevelDataFileTest, FileCutBeforeItsEndLineRaises)
{
    auto lines = sampleFile();
    lines.pop_back();
    writeLines(kLevelDataFile, lines);
    // With the end line removed, lines.size() is the number of the last line left, which is the
    // one the refusal must name. A file that does not exist gives the separate error below.
    testing_support::expectRefusedNamingLine([&] { readLevelData(folder()); }, kLevelDataFile, lines.size(), "");
    std::filesystem::remove(folder() / kLevelDataFile);
    EXPECT_EQ(testing_support::errorNumberOf([&] { readLevelData(folder()); }), text::err::FileNotFound);
}

TEST_F(LevelDataFileTest, StrippingTheEndLineKeepsEverythingBeforeIt)
{
    auto lines = sampleFile();
    writeLines(kLevelDataFile, lines);
    stripLevelEndLine(folder());
    auto kept = text::readLines(folder() / kLevelDataFile);
    lines.pop_back();
    EXPECT_EQ(kept, lines);
    // A file without an end line keeps all its lines.
    stripLevelEndLine(folder());
    EXPECT_EQ(text::readLines(folder() / kLevelDataFile), lines);
    // At least fifteen lines remain, yet the count comes back as 5, the limit passed in.
    EXPECT_EQ(countLevelDataLines(folder(), 5), 5);
}

// Lines added to closed data take the end line's place in one replacement: on a full disk
// the data stay byte for byte with their end line, never without it.
TEST_F(LevelDataFileTest, AddingAfterTheEndLineReplacesTheDataWholeOrNotAtAll)
{
    auto lines = sampleFile();
    writeLines(kLevelDataFile, lines);
    const std::string closed = testing_support::fileBytes(folder() / kLevelDataFile);
    const std::vector<std::string> route = {levelRouteLine(1, "3"), levelColumnTitleLine(2)};
    {
        // The inner block ends the disk limit before the real append further down, which would
        // otherwise fail as well. Where no such disk can be set up, only the failure check is
        // skipped.
        testing_support::SmallDisk disk(folder(), 0);
        if (disk.available()) {
            EXPECT_EQ(testing_support::errorNumberOf([&] { appendLevelDataAfterEndLine(folder(), route); }),
                      text::err::DiskFull);
            EXPECT_EQ(testing_support::fileBytes(folder() / kLevelDataFile), closed);
        }
    }
    appendLevelDataAfterEndLine(folder(), route);
    // The new lines take the place of the end line and keep the numbers they were given. No new
    // end line is added, so the data stay open until one is written.
    lines.pop_back();
    lines.insert(lines.end(), route.begin(), route.end());
    EXPECT_EQ(text::readLines(folder() / kLevelDataFile), lines);
}

TEST_F(LevelDataFileTest, DamagedFilesReadOrRaise)
{
    std::string good;
    for (const auto& l : sampleFile())
        good += text::toCp932(l) + "\r\n";
    // Flattens what was read into one string, so that two readings can be compared at once. A
    // field left out of it could change through damage without being noticed; one added to the
    // reader belongs here too.
    const auto read = [&] {
        const LevelData d = readLevelData(folder());
        std::string s = d.workName + "|" + text::writeNumber(d.referenceDate);
        for (const auto& p : d.knownPoints)
            s += "|" + p.name + "/" + text::writeNumber(p.height) + "/" + text::writeNumber(p.latitude);
        for (const auto& p : d.junctions)
            s += "|" + p.name + "/" + text::writeNumber(p.height);
        for (const auto& r : d.routes) {
            s += "|" + r.name + ":";
            for (const auto& x : r.sections)
                s += x.pointName + "/" + text::writeNumber(x.obsDate) + "/" + text::writeNumber(x.distance) + "/" +
                     text::writeNumber(x.dh1) + "/" + text::writeNumber(x.dh2) + "/" + text::writeNumber(x.rodCorr) +
                     "/" + text::writeNumber(x.latitude) + "/" + text::writeNumber(x.oldDate) + "/" +
                     text::writeNumber(x.oldDh) + "/" + x.observer + ";";
        }
        return s;
    };
    testing_support::expectTextReaderSound(folder() / kLevelDataFile, good, read, true);
    // The end line passed in has to equal the last line of sampleFile, number included, so 17 must
    // follow any change in the sample's numbering.
    testing_support::expectRowsRefusedNamingTheLine(folder() / kLevelDataFile, good, read, levelEndLine(17));
}

}  // namespace
}  // namespace zv::control

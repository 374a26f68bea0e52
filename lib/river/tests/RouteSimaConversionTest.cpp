// Route longitudinal and cross-section results to a SIMA file and back.
#include "FaultInjection.h"
#include "HostileFiles.h"
#include "river/RiverProfileResults.h"
#include "route/ProfileFiles.h"
#include "route/RoadsectionResults.h"
#include "route/RouteSimaConversion.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::river {
namespace {

using testing_support::TempFolder;

// Takes route profile and cross-section results to a SIMA file and back, comparing exact lines,
// parsed values and the state of the folder. The fixture writes two small result files whose rows
// are picked for their edge cases. An export goes through a plan first where the range may have to
// be narrowed to the files present; other tests pass the range directly. An import replaces the
// result files of the range asked for, so tests delete or overwrite these beforehand to tell new
// content from old. The later tests feed damaged text and a full disk, where the old results must
// survive.
class RouteSimaConversionTest : public testing_support::TempFolderTest {
protected:
    void writeProfile()
    {
        // NO.0 and NO.2 both stand at distance 0 and height 0. The export keeps NO.0, the first
        // row, and drops NO.2 although it has a second height, so changing the order of these rows
        // changes what is tested.
        writeLines(route::kRoadprofileKekkaFile,
                   {"路線A,", route::kekkaSavRow("NO.0", 0.0, 0.0, std::nullopt), route::kekkaSavRow("NO.1", 20.0, 12.345, 12.8),
                    route::kekkaSavRow("NO.2", 0.0, 0.0, 5.0), route::kekkaSavRow("", 25.5, 11.0, 11.9),
                    route::kekkaSavRow("NO.3", 40.0, 10.0, std::nullopt)});
    }
    void writeSections()
    {
        // NO.1 has a point without a second height, one at the centre and one off the centre,
        // which are the three ways a point is exported. NO.3 has a pile height of 0. Each station
        // needs its own end row, and the file its end line.
        writeLines(route::kRoadsectionKekkaFile,
                   {"路線A,", route::roadsectionStationLine("NO.1", 20.0, 12.35, 12.8),
                    route::roadsectionPointLine(-5.0, 12.0, 0, "GL"), route::roadsectionPointLine(0.0, 12.35, 12.8, ""),
                    route::roadsectionPointLine(2.5, 12.4, 12.9, ""), route::kRoadsectionStationEnd,
                    route::roadsectionStationLine("NO.3", 40.0, 10.0, 0.0), route::roadsectionPointLine(1.0, 10.0, 0, "AS"),
                    route::kRoadsectionStationEnd, route::kRoadsectionEndLine});
    }
    std::vector<std::string> read(const std::filesystem::path& p) { return text::readLines(p); }
};

TEST_F(RouteSimaConversionTest, ExportWritesBothBlocks)
{
    writeProfile();
    writeSections();
    const auto plan = planRouteSimaExport(folder(), route::kSimaBoth);
    ASSERT_EQ(plan.missing, route::RouteSimaMissing::None);
    const auto target = folder() / "out.sim";
    // The work name is passed with a blank at its end, and the G00 row must come out without it.
    route::exportRouteSima(folder(), target, "工事 ", plan.range);
    // A section point with a second height becomes three rows: ground, pile head, ground. At
    // distance 0 that is 12.350, 12.800, 12.350 with the head named 中心杭; at 2.5 the head is named
    // 方向杭. A second height of 0 gives a single row. A profile row without a second height leaves
    // the field blank, while a station's pile height of 0 is written as 0.000.
    const std::vector<std::string> expected = {
        "Z00,／ Zorvatrine 縦・横断 Sima_Format ／,",
        "Z01,02,",
        "G00,02,工事 ,",
        "Z00,／ 縦断 ／,",
        "H00,,路線A,",
        "H01,NO.0           ,       0.000,     0.000,          ,1,",
        // 12.345 kept with 2 decimals in the file, shown with 3.
        "H01,NO.1           ,      20.000,    12.350,    12.800,1,",
        // NO.2 at 0 / 0 is dropped; the nameless row is kind 2 without its second height.
        "H01,               ,      25.500,    11.000,          ,2,",
        "H01,NO.3           ,      40.000,    10.000,          ,1,",
        "H99,",
        "Z00,／ 横断 ／,",
        "I00,,路線A,",
        "I01,NO.1           ,      20.000,    12.350,    12.800,",
        "I02,GL             ,      -5.000,    12.000,",
        "I02,               ,       0.000,    12.350,",
        "I02,中心杭         ,       0.000,    12.800,",
        "I02,               ,       0.000,    12.350,",
        "I02,               ,       2.500,    12.400,",
        "I02,方向杭         ,       2.500,    12.900,",
        "I02,               ,       2.500,    12.400,",
        "I01,NO.3           ,      40.000,    10.000,     0.000,",
        "I02,AS             ,       1.000,    10.000,",
        "I99,",
    };
    EXPECT_EQ(read(target), expected);
    // The list of lines does not show how they end, so CR LF is checked in the bytes, at the last
    // row.
    EXPECT_NE(testing_support::fileBytes(target).find("I99,\r\n"), std::string::npos);
}

TEST_F(RouteSimaConversionTest, MissingFilesStopOrNarrowTheRange)
{
    struct Case {
        bool profile, sections;
        int range;
        route::RouteSimaMissing missing;
        int narrowed;
    };
    // When one block is asked for and its file is absent, the plan reports it and leaves the range
    // alone. When both are asked for and one is absent, nothing is reported and the range shrinks
    // to the other. Only with neither file present does a request for both stop.
    const Case cases[] = {
        {false, false, route::kSimaBoth, route::RouteSimaMissing::Both, route::kSimaBoth},
        {false, true, route::kSimaProfileOnly, route::RouteSimaMissing::Profile, route::kSimaProfileOnly},
        {true, false, route::kSimaSectionsOnly, route::RouteSimaMissing::Sections, route::kSimaSectionsOnly},
        {false, true, route::kSimaBoth, route::RouteSimaMissing::None, route::kSimaSectionsOnly},
        {true, false, route::kSimaBoth, route::RouteSimaMissing::None, route::kSimaProfileOnly},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so that a file written for an earlier case cannot count as
        // present.
        TempFolder site;
        if (c.profile)
            text::atomicWriteLines(site.path() / route::kRoadprofileKekkaFile, {"R,"});
        if (c.sections)
            text::atomicWriteLines(site.path() / route::kRoadsectionKekkaFile, {"R,", route::kRoadsectionEndLine});
        const auto plan = route::planRouteSimaExport(site.path(), c.range);
        EXPECT_EQ(plan.missing, c.missing);
        EXPECT_EQ(plan.range, c.narrowed);
    }
}

TEST_F(RouteSimaConversionTest, BothWithOnlySectionsWritesOnlyTheSectionBlock)
{
    writeSections();
    const auto plan = planRouteSimaExport(folder(), route::kSimaBoth);
    const auto target = folder() / "s.sim";
    route::exportRouteSima(folder(), target, "W", plan.range);
    const auto lines = read(target);
    // The section block follows directly after the three opening rows Z00, Z01 and G00.
    EXPECT_EQ(lines[3], "Z00,／ 横断 ／,");
    for (const auto& l : lines)
        EXPECT_NE(l.rfind("H", 0), 0u) << l;
}

TEST_F(RouteSimaConversionTest, EmptyResultFileIsAnError)
{
    // The file exists but has no lines, so this is a refusal of its content and not the error for
    // an absent file.
    writeLines(route::kRoadprofileKekkaFile, {});
    const auto target = folder() / "e.sim";
    // Refused naming the file, as every empty file where data is required.
    EXPECT_EQ(testing_support::errorNumberOf([&] { exportRouteSima(folder(), target, "W", route::kSimaProfileOnly); }),
              text::err::TypeMismatch);
    // The refusal must come before the target is created, or an empty SIMA file would be left
    // behind.
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(RouteSimaConversionTest, ImportGivesBackTheResults)
{
    writeProfile();
    writeSections();
    const auto sim = folder() / "out.sim";
    exportRouteSima(folder(), sim, "工事", route::kSimaBoth);
    // Without the originals, whatever is read below can only come from the import.
    std::filesystem::remove(folder() / route::kRoadprofileKekkaFile);
    std::filesystem::remove(folder() / route::kRoadsectionKekkaFile);
    importRouteSima(folder(), sim, route::kSimaBoth);

    const auto profile = route::readProfileResults(folder(), route::kRoadprofileKekkaFile);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->head, "路線A");
    // Five rows were written and NO.2 was dropped on export. The ground height of NO.1 went in as
    // 12.345 and stays 12.35, because the result file holds two decimals.
    ASSERT_EQ(profile->rows.size(), 4u);
    EXPECT_EQ(profile->rows[1].name, "NO.1");
    EXPECT_DOUBLE_EQ(profile->rows[1].ground, 12.35);
    EXPECT_DOUBLE_EQ(profile->rows[1].pile, 12.8);
    EXPECT_EQ(profile->rows[2].name, "");

    const auto sections = route::readRoadsectionResults(folder());
    ASSERT_TRUE(sections);
    EXPECT_TRUE(sections->ended);
    ASSERT_EQ(sections->stations.size(), 2u);
    const auto& s = sections->stations[0];
    EXPECT_EQ(s.name, "NO.1");
    EXPECT_DOUBLE_EQ(s.pileHead, 12.8);
    // Each pile comes back as its three points; the centre pile head carries the station's
    // pile height as its second height.
    ASSERT_EQ(s.points.size(), 7u);
    // The order is GL, then three points for the centre pile and three for the other, so the pile
    // heads are at indexes 2 and 5. The one at 5 has its height as ground and 0 as second height,
    // so another export would write it as one row and not as three again.
    EXPECT_DOUBLE_EQ(s.points[2].ground, 12.8);
    EXPECT_DOUBLE_EQ(s.points[2].second, 12.8);
    EXPECT_DOUBLE_EQ(s.points[5].ground, 12.9);
    EXPECT_DOUBLE_EQ(s.points[5].second, 0.0);
    EXPECT_EQ(sections->stations[1].points.at(0).code, "AS");
    const auto raw = read(folder() / route::kRoadsectionKekkaFile);
    EXPECT_EQ(raw.back(), ",,,,,,,,,** END **");
}

// The rows of an imported section file, column by column: names and distances in 10
// columns, a pile height of 0 as blanks, and each pile head keeping its name.
TEST_F(RouteSimaConversionTest, ImportWritesTheSectionRowsInTheirColumns)
{
    writeSections();
    const auto sim = folder() / "out.sim";
    exportRouteSima(folder(), sim, "工事", route::kSimaSectionsOnly);
    importRouteSima(folder(), sim, route::kSimaSectionsOnly);
    // The ground height in a station row has two decimals, while its distance and pile height and
    // the numbers in the point rows have three. A reader of this file meets both forms.
    const std::vector<std::string> expected = {
        "路線A",
        "NO.1      ,    20.000,     12.35,    12.800,",
        "    -5.000,    12.000,          ,GL        ,",
        "     0.000,    12.350,          ,          ,",
        "     0.000,    12.800,    12.800,中心杭    ,",
        "     0.000,    12.350,          ,          ,",
        "     2.500,    12.400,          ,          ,",
        "     2.500,    12.900,          ,方向杭    ,",
        "     2.500,    12.400,          ,          ,",
        "          ,          ,          ,,",
        "NO.3      ,    40.000,     10.00,          ,",
        "     1.000,    10.000,          ,AS        ,",
        "          ,          ,          ,,",
        ",,,,,,,,,** END **",
    };
    EXPECT_EQ(read(folder() / route::kRoadsectionKekkaFile), expected);
}

TEST_F(RouteSimaConversionTest, ProfileOnlyImportLeavesSectionsAlone)
{
    writeSections();
    const std::string before = testing_support::fileBytes(folder() / route::kRoadsectionKekkaFile);
    const auto sim = folder() / "in.sim";
    // LF ends, no last line break, blank names taking the G00 work name, a long station name.
    testing_support::putBytes(sim, "G00,02,作業X,\nH00,,,\nH01,A,1.0,2.0,,1,\nH99,\nI00,,,\n"
                                   "I01,ABCDEFGHIJKLMN,5,6,0,\nI02,,0,6\nI99,");
    // The source holds both blocks, so it is the range alone that keeps the section file
    // untouched, to the byte.
    importRouteSima(folder(), sim, route::kSimaProfileOnly);
    EXPECT_EQ(testing_support::fileBytes(folder() / route::kRoadsectionKekkaFile), before);
    const auto profile = read(folder() / route::kRoadprofileKekkaFile);
    // The route line and one point: a profile file has no end line, unlike a section file.
    ASSERT_EQ(profile.size(), 2u);
    EXPECT_EQ(profile[0], "作業X");

    importRouteSima(folder(), sim, route::kSimaSectionsOnly);
    const auto sections = route::readRoadsectionResults(folder());
    ASSERT_TRUE(sections);
    EXPECT_EQ(sections->routeLine, "作業X");
    ASSERT_EQ(sections->stations.size(), 1u);
    // The station name of 14 characters is cut to the 10 columns of its field.
    EXPECT_EQ(sections->stations[0].name, "ABCDEFGHIJ");
}

TEST_F(RouteSimaConversionTest, MissingSourceReplacesNothing)
{
    // Only the profile exists beforehand, so the test sees both that an old file is kept and that
    // an absent one is not created.
    writeProfile();
    const std::string before = testing_support::fileBytes(folder() / route::kRoadprofileKekkaFile);
    EXPECT_EQ(testing_support::errorNumberOf([&] { importRouteSima(folder(), folder() / "no.sim", route::kSimaBoth); }),
              text::err::FileNotFound);
    EXPECT_EQ(testing_support::fileBytes(folder() / route::kRoadprofileKekkaFile), before);
    EXPECT_FALSE(std::filesystem::exists(folder() / route::kRoadsectionKekkaFile));
}

// The two result files of an import are one conversion's: a disk that fills at either,
// whatever room it leaves, keeps both of before; room for both gives both new.
TEST_F(RouteSimaConversionTest, AFullDiskReplacesBothResultFilesOrNeither)
{
    writeProfile();
    writeSections();
    const auto sim = folder() / "out.sim";
    exportRouteSima(folder(), sim, "工事", route::kSimaBoth);
    // The first import brings both files into the form an import writes. Their bytes then serve as
    // the expected result, and their sizes as the limits to try.
    importRouteSima(folder(), sim, route::kSimaBoth);
    const std::string profile = testing_support::fileBytes(folder() / route::kRoadprofileKekkaFile);
    const std::string sections = testing_support::fileBytes(folder() / route::kRoadsectionKekkaFile);
    // The limit applies to each file by itself and not to their sum, so the larger size is enough
    // for both. At the smaller size one file fits whole and the other does not, which is where
    // replacing the files one after the other would leave a mixed pair.
    for (const size_t limit : {size_t{1}, profile.size() - 1, profile.size(), sections.size() - 1, sections.size(),
                               std::max(profile.size(), sections.size())}) {
        SCOPED_TRACE(limit);
        writeLines(route::kRoadprofileKekkaFile, {"old profile"});
        writeLines(route::kRoadsectionKekkaFile, {"old sections"});
        // The whole folder is compared, not just the two results.
        const auto before = testing_support::treeState(folder());
        int error = 0;
        {
            // The inner block ends the limit before the next round writes its old files, which
            // would not fit in one byte.
            testing_support::FileSizeLimit full(limit);
            error = testing_support::errorNumberOf([&] { importRouteSima(folder(), sim, route::kSimaBoth); });
        }
        if (limit >= std::max(profile.size(), sections.size())) {
            EXPECT_EQ(error, 0);
            EXPECT_EQ(testing_support::fileBytes(folder() / route::kRoadprofileKekkaFile), profile);
            EXPECT_EQ(testing_support::fileBytes(folder() / route::kRoadsectionKekkaFile), sections);
        } else {
            EXPECT_EQ(error, text::err::DiskFull);
            EXPECT_EQ(testing_support::treeState(folder()), before);
        }
    }
}

}  // namespace
}  // namespace zv::river

namespace zv::river {
namespace {

// A SIMA file from another tool, damaged in the usual ways: the import reads it or raises,
// and writes only into the site folder, never beside the source; a row cut short, a line
// too many or a file cut inside a block is refused naming the file and line.
TEST(RouteSimaHostile, ImportReadsOrRaises)
{
    TempFolder source, site;
    // One row of each kind the import reads from the two blocks, in CP932 with CR LF, so that
    // damage can strike either block.
    const std::string good = text::toCp932("G00,02,工事,\r\nH00,,路線,\r\nH01,NO.1,20.000,12.350,12.800,1,\r\nH99,\r\n"
                             "I00,,路線,\r\nI01,NO.1,20.000,12.350,12.800,\r\nI02,GL,-5.000,12.000,\r\nI99,\r\n");
    testing_support::expectTextReadersSound(
        source.path(), {{"route.sim", good,
                         [&] {
                             // Both result files are joined into one string, so a difference in
                             // either shows in what the reader returns.
                             importRouteSima(site.path(), source.path() / "route.sim", route::kSimaBoth);
                             return testing_support::fileBytes(site.path() / route::kRoadprofileKekkaFile) +
                                    testing_support::fileBytes(site.path() / route::kRoadsectionKekkaFile);
                         },
                         false, true, "I99"}});
}

// Damage a row check cannot meet by chance, each refused at its line before a result file
// is replaced; the rows the layout allows short (an H01 without its point kind, a blank
// second height) still read.
TEST_F(RouteSimaConversionTest, DamagedRouteFilesAreRefusedNamingTheLine)
{
    const std::string head = "G00,02,工事,\nH00,,路線,\n";
    const std::string profileEnd = "H99,\n";
    const std::string sectionBlock = "I00,,路線,\nI01,NO.1,20.000,12.350,12.800,\nI02,GL,-5.000,12.000,\nI99,\n";
    // The empty item behind a row's last comma is not counted here. H01,NO.1,20.000,12.350, has 4
    // items and is refused, while the same row ending in ten blanks has 5 and reads. A row of
    // another kind does not close a block: with Z00 as the last line, the open section block is
    // reported at that line. Two refusals stop at the line number, so their reason is not checked.
    struct Case {
        const char* what;
        std::string body;
        const char* refusal;   // "" : reads
    } cases[] = {
        {"H01 without its point kind", head + "H01,NO.1,20.000,12.350,          \n" + profileEnd + sectionBlock, ""},
        {"H01 cut before its second height", head + "H01,NO.1,20.000,12.350,\n" + profileEnd + sectionBlock,
         "route.sim の 3 行目を読めません。（項目が 5 個のはずが 4 個です）"},
        {"I02 without its height", head + "H01,NO.1,20.000,12.350,,1,\n" + profileEnd +
                                       "I00,,路線,\nI01,NO.1,20.000,12.350,12.800,\nI02,GL,-5.000,\nI99,\n",
         "route.sim の 7 行目を読めません。（項目が 4 個のはずが 3 個です）"},
        {"I01 with a blank added distance", head + "H01,NO.1,20.000,12.350,,1,\n" + profileEnd +
                                                "I00,,路線,\nI01,NO.1,   ,12.350,12.800,\nI02,GL,-5.000,12.000,\nI99,\n",
         "route.sim の 6 行目"},
        {"G00 without its work name", "G00,02\nH00,,路線,\nH01,NO.1,20.000,12.350,,1,\n" + profileEnd,
         "route.sim の 1 行目を読めません。（項目が 3 個のはずが 2 個です）"},
        {"file ending inside the profile block", head + "H01,NO.1,20.000,12.350,,1,\n",
         "route.sim の 3 行目を読めません。（縦断（H00 から H99 まで）の途中でファイルが終わっています）"},
        {"file ending inside the section block", head + "H01,NO.1,20.000,12.350,,1,\n" + profileEnd +
                                                     "I00,,路線,\nI01,NO.1,20.000,12.350,12.800,\nZ00,x,\n",
         "route.sim の 7 行目を読めません。（横断（I00 から I99 まで）の途中でファイルが終わっています）"},
        {"file ending inside a point block", "A00,\nA01,1,K1,1.0,2.0,3.0,\n" + head + "H01,NO.1,1.0,2.0,,1,\nH99,\n",
         "route.sim の 4 行目を読めません。（H00：座標（A00 から A99 まで）が A99 で閉じていません）"},
        {"a profile opened twice", head + "H00,,路線,\nH01,NO.1,20.000,12.350,,1,\n" + profileEnd,
         "route.sim の 3 行目を読めません。（H00：縦断（H00 から H99 まで）が H99 で閉じていません）"},
        {"a profile point outside its block", head + profileEnd + "H01,NO.1,20.000,12.350,,1,\n",
         "route.sim の 4 行目を読めません。（H01：H00 がありません）"},
        {"a section point before its station", head + profileEnd + "I00,,路線,\nI02,GL,-5.000,12.000,\nI99,\n",
         "route.sim の 5 行目を読めません。（I02：I01 がありません）"},
        {"a section block closed twice", head + profileEnd + sectionBlock + "I99,\n",
         "route.sim の 8 行目を読めません。（I99：I00 がありません）"},
        {"a number with trailing letters", head + "H01,NO.1,20.000x,12.350,,1,\n" + profileEnd,
         "route.sim の 3 行目"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeLines(route::kRoadprofileKekkaFile, {"old profile"});
        writeLines(route::kRoadsectionKekkaFile, {"old sections"});
        const auto sim = folder() / "route.sim";
        testing_support::putBytes(sim, text::toCp932(c.body));
        // Taken after the source is written, since the source lies in the same folder and would
        // otherwise count as a change.
        const auto withSource = testing_support::treeState(folder());
        try {
            importRouteSima(folder(), sim, route::kSimaBoth);
            // Reached only when the import raised nothing, so a case that expects a refusal fails
            // here. In the same way the first check in the handler fails a case that was meant to
            // read.
            EXPECT_STREQ(c.refusal, "") << "read without a word";
            // The route name in the first line shows that the old profile was really replaced.
            EXPECT_EQ(read(folder() / route::kRoadprofileKekkaFile).at(0), "路線");
        } catch (const text::RuntimeError& e) {
            EXPECT_NE(std::string(c.refusal), "") << e.description();
            EXPECT_EQ(e.number(), text::err::TypeMismatch);
            EXPECT_NE(e.description().find(c.refusal), std::string::npos) << e.description();
            EXPECT_EQ(testing_support::treeState(folder()), withSource);
        }
        std::filesystem::remove(sim);
    }
}

TEST(RiverProfileRowsHostile, ReadsOrRaises)
{
    TempFolder site;
    // The data row has 16 items, and just the third and the tenth, the added distance and the
    // lowest bed, are other than 0 among its numbers. A value taken from a neighbouring column
    // therefore changes the summary.
    const std::string good = text::toCp932("本川,\r\n距離標,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,\r\n"
                                           "1K,0,100.5,0,0,0,0,0,0,12.34,0,0,0,0,0,0,\r\n");
    // The summary puts the marker, both named values and every column of each row into one string,
    // so that a change in any of them can be seen. The reader is given the folder alone, so the
    // damaged text has to be stored under the file name it looks for.
    const auto read = [&] {
        std::string summary;
        for (const auto& r : readRiverProfileRows(site.path())) {
            summary += r.marker + "/" + text::writeNumber(r.thalwegAdded) + "/" + text::writeNumber(r.lowestBed);
            for (const double v : r.columns)
                summary += "," + text::writeNumber(v);
            summary += ";";
        }
        return summary;
    };
    testing_support::expectTextReaderSound(site.path() / "K_JyudanKekka.sav", good, read);
    testing_support::expectRowsRefusedNamingTheLine(site.path() / "K_JyudanKekka.sav", good, read);
}

}  // namespace
}  // namespace zv::river

// The river files (cross-section and sounding results, marker table, station
// records, structures, JACIC files, sounding observations) against damaged files: each
// reader reads what is there or raises RuntimeError, and never crashes, hangs or writes.
#include "HostileFiles.h"
#include "river/bas_K_DataRead.h"
#include "river/bas_K_Sinsen_toOudan.h"
#include "river/bas_K_SinsenKeisan.h"
#include "river/JacicFiles.h"
#include "river/KDataFile.h"
#include "river/KyorihyoFile.h"
#include "river/RiverProfileResults.h"
#include "river/RiverStructureFile.h"
#include "river/RivsectionKekkaFile.h"
#include "river/SoundingDataFile.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::river {
namespace {

using zv::testing_support::expectReadsOrRaisesOnEveryCase;
using zv::testing_support::expectRecordReaderSound;
using zv::testing_support::expectTextReadersSound;
using zv::testing_support::expectTextReaderSound;
using zv::testing_support::TempFolder;
using zv::testing_support::TextReaderRow;

// Each row of the table joins a file name, a good content and a function that reads the file and
// returns what it found as one text. expectTextReadersSound gets the whole table and tries the
// readers on damaged contents. A new reader is covered by adding a row whose function puts the
// values it read into its text.
TEST(RiverHostileInputTest, EveryReaderReadsOrRaisesOnDamagedFiles)
{
    TempFolder folder;
    // The shared program state is reset first and the folder set afterwards, so that the reset
    // cannot drop it and nothing left by another test plays a part.
    site::resetState();
    site::gs().GenbaFolder = folder.path().string() + "/";
    // The row functions capture this path by value, since they run later, from inside the helper.
    const std::filesystem::path f = folder.path();
    const std::vector<TextReaderRow> readers = {
        {kSectionResultFile,
         text::toCp932("一級河川\r\nNo.0,0,11.5,12.5,0,2026.04.01\r\n 2,  -1.000,  10.000\r\n 1,  -1.000,  11.500\r\n"
                       "63,   0.500,   9.000\r\n 2,   3.000,   8.250\r\n63,   6.000,   9.500\r\n99,          ,\r\n"
                       "No.1,100,11,12,0,2026.04.02\r\n99,          ,\r\n,,,,,,,,,** END **\r\n"),
         [f] {
             // Header and points come from the same reader, so the calls must alternate:
             // nextHeader takes the station line and K_DataRead goes on from there to the
             // station's end. The good content has a station with five points and one with none,
             // which takes both paths.
             SectionResultReader file(f);
             std::string summary = file.riverName();
             // The loop ends when nextHeader finds no further station, which is what the closing
             // "** END **" line brings about.
             while (const auto h = file.nextHeader()) {
                 const auto s = bas_K_DataRead::K_DataRead(h->name, file);
                 // Counts and derived values go into the text beside the names, so it tells of the
                 // points as well as of the headers.
                 summary += ";" + h->name + "/" + h->surveyDate + "/" + std::to_string(s.nTen) + "/" +
                            text::writeNumber(s.dsaisin) + "/" + std::to_string(s.nHata2);
             }
             return summary;
         },
         false, true, ",,,,,,,,,** END **"},
        {kMarkerTableFile,
         text::toCp932("banner\r\n作業名 ： 作業\r\n河川名 ： 河川\r\nheading\r\n"
                       "    1, No.0      ,       0.000,      -3.500,  11.500,  12.500,  40.000,       1.000,       2.000,"
                       "    15.000,    14.000, 1500.000, 0.035000,     5.000,   2,\r\n"),
         [f] {
             std::string summary;
             // The rows arrive as a finished list, so a line that cannot be read raises before any
             // row has been added to the text.
             for (const auto& r : readMarkerTable(f))
                 summary += r.name + "/" + text::writeNumber(r.LeftCrossDist) + "/" + text::writeNumber(r.Roughness) + "/" +
                            std::to_string(r.flag) + ";";
             return summary;
         },
         false, true},
        {kRiverStructureFile,
         text::toCp932("banner\r\n作業名 ： 作業\r\n河川名 ： 河川\r\n    0,\r\n    1,heading\r\n"
                       "    2,  2 ,第一堰          ,No.2      ,  12.500,No.2      ,   7.250,   4.500,   2.000,  30.000,"
                       "   1.500,   3.000,   1.250,\r\n"),
         [f] {
             // The river name and the structures come from two separate reads of the same file.
             // The name is read first, so damage that it refuses raises before readRiverStructures
             // runs.
             std::string summary = readRiverStructureRiverName(f);
             for (const auto& s : readRiverStructures(f))
                 summary += ";" + std::to_string(s.kind) + s.name + "/" + s.leftMarker + "/" +
                            text::writeNumber(s.leftDistance) + "/" + text::writeNumber(s.values[5]);
             return summary;
         },
         false, true},
        {jacic::kBaseFile,
         text::toCp932("8505050001,天竜川水系,天竜川\r\nNo.0,0.000,11.000,11.500,0.000,0.000,0.000,0.000,20181202,"
                       "0.000,0.000,9.500\r\nNo.1,200.000,12.000,12.500,0,0,0,0,20181203,195.000,205.000,9.600\r\n"),
         [f] {
             // readBaseFile goes over the file first and baseFirstStation then opens it again on
             // its own. Content that the first refuses does not reach the second, while content
             // that it accepts must also be handled by the short read.
             const jacic::BaseFile b = jacic::readBaseFile(f / jacic::kBaseFile);
             std::string summary = b.names.code + b.names.river + jacic::baseFirstStation(f / jacic::kBaseFile);
             // Text fields and numbers of each row are both taken in, so the text follows the
             // number fields as well as the station names.
             for (const auto& r : b.rows)
                 summary += ";" + r.station + "/" + text::writeNumber(r.distance) + "/" + r.surveyDate + "/" +
                            text::writeNumber(r.planHighWater);
             return summary;
         },
         // A copy of a station row is a station the file may list: read as it stands.
         true, true, "", {"one extra line after the first"}},
        {jacic::kSectionFile,
         text::toCp932("No.0,0.000,11.000,11.500,0,0,2,0,0,0,0,2,20181202,8505050001,天竜川水系,天竜川\r\n"
                       "1,5.200,11.000\r\n2,8.000,7.500\r\nNo.0,1.500,3\r\n"
                       "No.1,200.000,12.000,12.500,0,0,1,0,0,0,0,0,20181203,8505050001,天竜川水系,天竜川\r\n"
                       "2,3.000,4.000\r\n"),
         [f] {
             // Here the short read of the first item comes before the full one, the reverse of the
             // base file's order.
             std::string summary = jacic::firstItem(f / jacic::kSectionFile);
             for (const auto& s : jacic::readSectionFile(f / jacic::kSectionFile)) {
                 // Sections are nested: each station is followed by its own points, so a point
                 // that ended up under another station would change the text.
                 summary += ";" + s.header.station + "/" + std::to_string(s.header.structureFlag);
                 for (const auto& p : s.points)
                     summary += "," + p.code + "/" + text::writeNumber(p.distance) + "/" + text::writeNumber(p.height);
             }
             return summary;
         },
         true, true},
        {jacic::kLeftBankFile,
         text::toCp932("8505050001,天竜川水系,天竜川,左岸\r\n天竜橋,No.2L,12.500,5.100\r\n第一堰,No.4L,3.000,7.250\r\n"),
         [f] {
             std::string summary;
             // Both names and both numbers of each bank row are used, which covers the four
             // columns.
             for (const auto& r : jacic::readBankFile(f / jacic::kLeftBankFile))
                 summary += ";" + r.structure + "/" + r.marker + "/" + text::writeNumber(r.distance) + "/" +
                            text::writeNumber(r.height);
             return summary;
         },
         // A copy of a structure row is a structure of the bank: read as it stands.
         false, true, "", {"one extra line after the first"}},
        {kSoundingDataFile,
         text::toCp932("       ※※  深浅測量 観測データ作成  ※※     [ K_SinsenData.dat ]\r\n作業名 ： 作業\r\n"
                       "河川名 ： 一級河川\r\nLeE,--------------------------------------------------------\r\n"
                       "End,,,,,,,,*** DATA END ***\r\n"),
         [f] { return readSoundingRiverName(f); }, false, true},
        {"K_SinsenKekka.sav",
         text::toCp932("一級河川\r\nNo.1,100,0,0,0,2026.05.10\r\n 2, 4.000, 9.300\r\n 0, 8.000, 7.100\r\n"
                       " 2, 20.000, 9.350\r\n99,          ,\r\n,,,,,,,,,** END **\r\n"),
         [f] {
             // Read as the merge step reads it, every line checked as text.
             const auto sounding = text::readTextLines(f / "K_SinsenKekka.sav");
             // The section lines are fixed and good, so damage reaches the merge through the
             // sounding lines alone. Both sides name the station No.1, which gives the merge a
             // station to match.
             const std::vector<std::string> sections = {"一級河川", "No.1,100,11,11,0,2026.04.01", " 2, 4.000, 9.300",
                                                        "99,          ,", ",,,,,,,,,** END **"};
             // The blocks are counted on the same lines before the merge sees them, so the count
             // and the merged lines both stand in the text.
             std::string summary = std::to_string(bas_K_Sinsen_toOudan::countSoundingBlocks(sounding));
             for (const auto& l : bas_K_Sinsen_toOudan::mergeSoundings(sections, sounding))
                 summary += ";" + l;
             return summary;
         },
         false, true},
        // The observation file as the sounding calculation walks it, block by block.
        {kSoundingDataFile,
         text::toCp932("       ※※  深浅測量 観測データ作成  ※※     [ K_SinsenData.dat ]\r\n作業名 ： 作業\r\n"
                       "河川名 ： 一級河川\r\nLeE,--------------------------------------------------------\r\n"
                       "Le1, No.1      ,2026/04/01,AT-G2     ,          ,山田      ,\r\n"
                       "Le2, 晴        ,軟風      ,          ,          ,          ,\r\n"
                       "Le2, 左岸水際杭,     4.000,     9.300,          ,          ,\r\n"
                       "Le2, 右岸水際杭,    20.000,     9.350,          ,          ,\r\nLe3,\r\n"
                       "Le4, L1WP      ,     0.000,     1.200,          ,          ,\r\n"
                       "LeL, W         ,     6.000,          ,    -1.800, 16       ,\r\n"
                       "LeE,--------------------------------------------------------\r\n"
                       "End,,,,,,,,*** DATA END ***\r\n"),
         [f] {
             // The reader is made first and yields the river name, then next hands out one block
             // at a time until it returns nothing. Damage in a later block can therefore raise
             // after earlier blocks were read.
             SoundingDataReader data(f);
             std::string summary = data.riverName();
             while (const auto b = data.next()) {
                 summary += ";" + b->station + "/" + b->date + "/" + text::writeNumber(b->rightDistance);
                 // The rows within the block are walked too, so their labels, distances,
                 // foresights and codes all show in the text.
                 for (const auto& r : b->rows)
                     summary += "," + r.label + "/" + text::writeNumber(r.distance) + "/" +
                                text::writeNumber(r.foreSight) + "/" + std::to_string(r.code);
             }
             return summary;
         },
         false, true},
    };
    expectTextReadersSound(f, readers);

    // Only three fields are set and the others keep their defaults. The good file is this one
    // record written twice, so damage to the first still leaves a second behind it.
    KDataRecord station;
    station.StationName = "No.0";
    station.LowestBed = 6.35;
    station.SurveyDate = "2026.04.01";
    // Opens the file anew at each call, so it reads the content of the moment. The first record
    // has the number 1, and it is asked for only when the count is not 0, so an empty file gives
    // just its count.
    auto readRecords = [f] {
        KDataFile records(f);
        return std::to_string(records.count()) + (records.count() ? records.get(1).StationName : "");
    };
    // The station records are fixed binary records, not text rows: the record damage of
    // expectRecordReaderSound is theirs, the row damage does not apply.
    expectReadsOrRaisesOnEveryCase(f / kStationRecordFile, encodeKDataRecord(station) + encodeKDataRecord(station),
                                   readRecords);
    // Byte 10 is the thalweg distance of the first record.
    expectRecordReaderSound(f / kStationRecordFile, encodeKDataRecord(station) + encodeKDataRecord(station),
                            kKDataRecordLength, 10, readRecords);
}

// The river name the longitudinal results begin with, as the exchange windows take it.
TEST(RiverHostileInputTest, RiverProfileNameReadsOrRaisesOnDamagedFiles)
{
    TempFolder site;
    expectTextReadersSound(site.path(),
                           {{kRiverProfileFile,
                             text::toCp932("一級河川 多摩川,\r\n距離標,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,\r\n"
                                           "1K,0,100.5,0,0,0,0,0,0,12.34,0,0,0,0,0,0,\r\n"),
                             [&] { return readRiverProfileName(site.path()).value_or("<none>"); }}});
}

// The entry window cuts the data file at its end line before it adds to it: a damaged file is cut
// as it reads or refused, whatever its line ends.
TEST(RiverHostileInputTest, SoundingDataEndLineCutReadsOrRaisesOnDamagedFiles)
{
    TempFolder folder;
    TempFolder site;
    const auto file = folder.path() / "K_SinsenData.dat";
    // The cut replaces the file it cut: it runs in a site of its own on a link to the
    // table's file, and the account is the file it left there.
    const std::string good = testing_support::crlf({
        "       ※※  header",
        "作業名 ： x",
        "河川名 ： 一級河川",
        "LeE,--------------------------------------------------------",
        "Le1, No.1      ,2026/04/01,          ,          ,          ,",
        "LeE,--------------------------------------------------------",
        "End,,,,,,,,*** DATA END ***"});
    // stripSoundingEndLine is given the site folder rather than a file, so it works on the file of
    // that site and not on the damaged one in the other folder. The good content ends with the
    // "End" line, which gives the cut something to remove.
    testing_support::expectRewriteInPlaceSound(file, site.path(), good, [&] { stripSoundingEndLine(site.path()); });
}

// The merge of the soundings into the section results over a damaged section file: it
// merges or raises. It replaces the section file and the marker, so it runs in a site of
// its own, the section file linked to the table's file; the account is the file merged.
TEST(RiverHostileInputTest, SoundingMergeReadsOrRaisesOnDamagedSectionFiles)
{
    TempFolder folder;
    TempFolder site;
    const auto file = folder.path() / kSectionResultFile;
    // This sounding stays good throughout the test; the damage goes into the section file alone.
    const std::string sounding = text::toCp932("一級河川\r\nNo.1,100,0,0,0,2026.05.10\r\n 2, 4.000, 9.300\r\n"
                                               " 0, 8.000, 7.100\r\n 2, 20.000, 9.350\r\n99,          ,\r\n"
                                               ",,,,,,,,,** END **\r\n");
    // One complete run: put the sounding in place, link the section file, merge, and report the
    // result number with what became of the section file. It prepares the site itself, so it can
    // be repeated without depending on what the run before left.
    const auto merge = [&] {
        testing_support::putBytes(site.path() / bas_K_SinsenKeisan::kResultFile, sounding);
        const auto linked = site.path() / kSectionResultFile;
        // create_symlink fails when the name is taken, and a merge that ran leaves an ordinary
        // file there. Removing a name that does not exist is no error, so the first run passes
        // too, and removing a link leaves its target alone.
        std::filesystem::remove(linked);
        std::filesystem::create_symlink(file, linked);
        const auto done = bas_K_Sinsen_toOudan::K_Sinsen_toOudan(site.path());
        // Replacing the section file puts an ordinary file where the link was. A link still
        // standing means that the merge left the file alone, reported as "kept"; otherwise the
        // bytes of the new file are the account.
        return std::to_string(static_cast<int>(done)) + ";" +
               (std::filesystem::is_symlink(linked) ? std::string("kept") : text::readBytes(linked));
    };
    // The section has a single point of No.1 at 4.000, while the sounding of the same station runs
    // from 4.000 to 20.000, so there is something to merge.
    const std::string good = text::toCp932("一級河川\r\nNo.1,100,11,11,0,2026.04.01\r\n 2, 4.000, 9.300\r\n"
                                           "99,          ,\r\n,,,,,,,,,** END **\r\n");
    // The good file merges: the damage is tried against a merge that ran.
    const auto merged = testing_support::expectReadsOrRaises(file, {"unchanged", good}, merge).summary;
    // The result number is compared together with its semicolon, so that a longer number beginning
    // with the same digits cannot pass.
    EXPECT_TRUE(merged.starts_with(std::to_string(static_cast<int>(bas_K_Sinsen_toOudan::MergeResult::Merged)) + ";"))
        << merged;
    // The result number alone would not show that the section file was replaced; the absence of
    // "kept" does.
    EXPECT_EQ(merged.find("kept"), std::string::npos) << merged;
    // The same function now runs over the damaged contents, in the same site folder.
    expectTextReadersSound(folder.path(), {{kSectionResultFile, good, merge, false, true}});
}

// A name, marker or date of more than 1000 bytes, which no layout's field comes near (the
// structure file's lines may hold 4096), is refused naming the file and its line.
TEST(RiverHostileInputTest, EndlessNamesAreRefusedNamingFileAndLine)
{
    TempFolder folder;
    const std::filesystem::path f = folder.path();
    // One byte over the limit of 1000: the letter A takes a single byte in code page 932 too, so
    // the conversion further down does not change the length.
    const std::string endless(1001, 'A');
    // Starts with the comma after the station, so a case puts the station name, good or endless,
    // directly in front of it.
    const std::string baseRow = ",0.000,11.000,11.500,0.000,0.000,0.000,0.000,20181202,0.000,0.000,9.500";
    // Starts after the station and stops before the date, so a case adds the name in front and the
    // date and river names behind.
    const std::string sectionHead = ",0.000,11.000,11.500,0,0,1,0,0,0,0,0,";
    const std::string structureHead = "banner\r\n作業名 ： 作業\r\n河川名 ： 河川\r\n    0,\r\n    1,heading\r\n";
    // The rest of a structure row after the right marker's distance, the same in each case that
    // has such a row.
    const std::string weir = ",   4.500,   2.000,  30.000,   1.500,   3.000,   1.250,\r\n";
    // Each case makes one field endless and leaves the others ordinary, so the refusal can be
    // traced to that field. The line is the one the error must name, counted from 1: in the second
    // case the endless station follows the names line and a good row, hence 3.
    const struct {
        std::string what;
        const char* file;
        std::string bytes;
        size_t line;
        std::function<void()> read;
    } cases[] = {
        {"river name of the base file", jacic::kBaseFile, "8505050001,水系," + endless + "\r\nNo.0" + baseRow + "\r\n", 1,
         [f] { jacic::readBaseFile(f / jacic::kBaseFile); }},
        {"station of a base row", jacic::kBaseFile, "8505050001,水系,川\r\nNo.0" + baseRow + "\r\n" + endless + baseRow + "\r\n",
         3, [f] { jacic::readBaseFile(f / jacic::kBaseFile); }},
        {"date of a base row", jacic::kBaseFile,
         "8505050001,水系,川\r\nNo.0,0.000,11.000,11.500,0.000,0.000,0.000,0.000," + endless + ",0.000,0.000,9.500\r\n", 2,
         [f] { jacic::readBaseFile(f / jacic::kBaseFile); }},
        {"first station of the base file", jacic::kBaseFile, "8505050001,水系,川\r\n" + endless + baseRow + "\r\n", 2,
         [f] { jacic::baseFirstStation(f / jacic::kBaseFile); }},
        {"station of a section", jacic::kSectionFile,
         "No.0" + sectionHead + "20181202,1,水系,川\r\n1,5.200,11.000\r\n" + endless + sectionHead +
             "20181202,1,水系,川\r\n1,5.200,11.000\r\n",
         3, [f] { jacic::readSectionFile(f / jacic::kSectionFile); }},
        {"first station of the section file", jacic::kSectionFile,
         endless + sectionHead + "20181202,1,水系,川\r\n1,5.200,11.000\r\n", 1,
         [f] { jacic::firstItem(f / jacic::kSectionFile); }},
        {"structure of a bank row", jacic::kLeftBankFile, "8505050001,水系,川,左岸\r\n" + endless + ",No.2L,12.500,5.100\r\n",
         2, [f] { jacic::readBankFile(f / jacic::kLeftBankFile); }},
        {"marker of a bank row", jacic::kRightBankFile,
         "8505050001,水系,川,右岸\r\n天竜橋,No.2R,12.500,5.100\r\n第一堰," + endless + ",3.000,7.250\r\n", 3,
         [f] { jacic::readBankFile(f / jacic::kRightBankFile); }},
        {"structure name", kRiverStructureFile,
         structureHead + "    2,  2 ," + endless + ",No.2      ,  12.500,No.2      ,   7.250" + weir, 6,
         [f] { readRiverStructures(f); }},
        {"right marker of a structure", kRiverStructureFile,
         structureHead + "    2,  2 ,第一堰          ,No.2      ,  12.500," + endless + ",   7.250" + weir, 6,
         [f] { readRiverStructures(f); }},
        {"river name of the structure file", kRiverStructureFile,
         "banner\r\n作業名 ： 作業\r\n河川名 ： " + endless + "\r\n    0,\r\n", 3, [f] { readRiverStructureRiverName(f); }},
    };
    for (const auto& c : cases) {
        // The cases share one loop and one check, so a failure would not tell which of them it
        // came from without this trace.
        SCOPED_TRACE(c.what);
        // Written before the call that reads it, since the case's function does not open the file
        // until expectRefusedNamingLine runs it.
        testing_support::putBytes(f / c.file, text::toCp932(c.bytes));
        testing_support::expectRefusedNamingLine(c.read, c.file, c.line, "");
        // Several cases use the same file name; clearing it leaves the folder empty for the next
        // one.
        std::filesystem::remove(f / c.file);
    }
}

}  // namespace
}  // namespace zv::river

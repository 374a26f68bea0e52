// The parcel file against damaged files: the reader reads what is there or raises
// RuntimeError, and never crashes, hangs or writes.
#include "HostileFiles.h"
#include "parcel/AreaRecords.h"
#include "parcel/bas_KakutiKensaku.h"
#include "parcel/LineFiles.h"
#include "parcel/ParcelFile.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"

#include <gtest/gtest.h>
#include <string>

namespace zv::parcel {
namespace {

using zv::testing_support::expectReadsOrRaises;
using zv::testing_support::expectRecordReaderSound;
using zv::testing_support::expectRowsRefusedNamingTheLine;
using zv::testing_support::expectTextReaderSound;
using zv::testing_support::hostileCases;
using zv::testing_support::TempFolder;

TEST(ParcelHostileInputTest, ReaderReadsOrRaisesOnDamagedFiles)
{
    TempFolder folder;
    // Holds a heading, a work name, a closed parcel from D00 to D99 and an open route from F00 to
    // F99, so damage can fall on several kinds of row.
    const std::string good = text::toCp932("\"G00\",\"題\",\"\",\"\"\r\n\"Z00\",\"作業\",\"\"\r\n"
                                           "\"D00\",1,\"区画1\",1,\"田\"\r\n\"B01\",1,\"P1\",0\r\n"
                                           "\"B01\",2,\"P2\",0\r\n\"D99\",0\r\n\"F00\",0,0,\"線\",0,0\r\n"
                                           "\"B01\",3,\"P3\",0\r\n\"F99\",0\r\n");
    // Opens the file anew at each call, because its contents change between calls, and folds what
    // was read into one string so that two readings can be compared.
    const auto read = [&] {
        auto reader = ParcelReader::fromFile(parcelFilePath(folder.path().string() + "/"));
        ParcelRecord record;
        std::string summary;
        while (reader.next(record)) {
            summary += record.tag;
            // Items count from 1. Each is taken both as text and as a number, so the numeric
            // conversion also runs on fields that hold names.
            for (size_t i = 1; i <= record.items.size(); ++i)
                summary += "," + record.text(i) + "=" + text::writeNumber(record.number(i));
            summary += ";";
        }
        return summary;
    };
    expectTextReaderSound(folder / ParcelFileName, good, read);
    // The damaged row is the route record: its second, fourth and fifth fields are texts
    // the readers copy as they stand (the fifth is left empty by the writers), and a
    // repeated work-name record is one record more.
    expectRowsRefusedNamingTheLine(folder / ParcelFileName, good, read, {},
                                   {"row cut before its last number", "number with trailing letters",
                                    "one extra line after the first", "number as 7.8.9", "number as a quoted 7,5",
                                    "number in full-width digits"});
}

TEST(ParcelHostileInputTest, AreaParcelsReadOrRaiseOnDamagedFiles)
{
    TempFolder folder;
    // Two title lines come before the blocks. The first parcel has a category and three points;
    // the second has a blank category, route type 2 and a single point.
    const std::string good = text::toCp932("         ※※  画地データ作成  ※※       [ Parcelmaker.dat ]\r\n作業名 ： 作業\r\n"
                                           "D00,    1,一番           ,1,宅地\r\nB01,    1,P1             ,\r\n"
                                           "B01,    2,P2             ,\r\nB01,    3,P3             ,\r\nD99,\r\n"
                                           "D00,    2,二番           ,2,\r\nB01,    4,P4             ,\r\nD99,\r\n");
    // Reads through nextAreaParcel, which gathers the rows of a block into one parcel, so the
    // summary has an entry per parcel and not per row.
    const auto read = [&] {
        auto reader = ParcelReader::fromFile(parcelFilePath(folder.path().string() + "/"));
        AreaParcel p;
        std::string summary;
        while (nextAreaParcel(reader, p)) {
            // The fault goes into the summary as a number before the loop looks at it, so a faulty
            // parcel is told apart from a sound one with the same fields.
            summary += p.name + "/" + p.category + "/" + std::to_string(p.routeType) + "/" +
                       std::to_string(static_cast<int>(p.fault));
            for (int32_t n : p.points)
                summary += "," + std::to_string(n);
            summary += ";";
            // A parcel with a fault is the last one taken: the loop does not ask the reader for
            // more after it.
            if (p.fault != AreaParcel::Fault::None)
                break;
        }
        return summary;
    };
    expectTextReaderSound(folder / ParcelFileName, good, read, true);
    // No case is excused here, unlike the row-by-row reading above: an added line or a malformed
    // number in the damaged row has to be refused as well.
    expectRowsRefusedNamingTheLine(folder / ParcelFileName, good, read);
}

TEST(ParcelHostileInputTest, AreaRecordsReadOrRaiseOnDamagedFiles)
{
    TempFolder folder;
    // Two records and the end record. The second has a blank category and zero numbers but a name,
    // so it must be kept as a record.
    const std::string good = encodeAreaRecord({"一番", "宅地", 12.5, 1.25, -2.5}) +
                             encodeAreaRecord({"2", "", 0, 0, 0}) + encodeAreaRecord({"", "", 0, 0, 0});
    // The centroid is left out of the summary, so a changed but finite centroid does not alter the
    // result.
    const auto read = [&] {
        std::string summary;
        for (const auto& r : readAreaRecords(folder / AreaRecordFileName))
            summary += r.name + "/" + r.category + "/" + text::writeNumber(r.area) + ";";
        return summary;
    };
    // Fixed-length binary records: no rows or items, so the row check does not apply.
    for (const auto& c : hostileCases(good)) {
        SCOPED_TRACE(c.name);
        expectReadsOrRaises(folder / AreaRecordFileName, c, read);
    }
    // Byte 30 is the area of the first record.
    expectRecordReaderSound(folder / AreaRecordFileName, good, AreaRecordBytes, 30, read);
    // The damaged cases have left their bytes in the file, so the good ones are put back before
    // the exact result is checked.
    testing_support::putBytes(folder / AreaRecordFileName, good);
    // Both texts keep their padding to 15 bytes, and the end record adds no entry after the second
    // one.
    EXPECT_EQ(read(), "一番           /宅地           /12.5;2              /               /0;");
}

TEST(ParcelHostileInputTest, LineFilesReadOrRaiseOnDamagedFiles)
{
    TempFolder folder;
    const std::string good = text::toCp932("D00,    1,1              ,2,\r\nB01,    3,境界一         ,\r\n"
                                           "B01,    7,B              ,\r\nD99,\r\n");
    // Takes the fields as text and never calls number() itself, so a refusal of a malformed point
    // number has to come from opening or reading the file.
    const auto read = [&] {
        auto reader = openLineFile(folder.path(), 12);
        ParcelRecord record;
        std::string summary;
        while (reader.next(record)) {
            summary += record.tag;
            for (size_t i = 1; i <= record.items.size(); ++i) summary += "," + record.text(i);
            summary += ";";
        }
        return summary;
    };
    expectTextReaderSound(folder / lineFileName(12), good, read, true);
    // A point number with letters after it, a cut row, control bytes: refused naming the
    // file and line. A repeated point row is a route through that point twice.
    expectRowsRefusedNamingTheLine(folder / lineFileName(12), good, read, {}, {"one extra line after the first"});
}

TEST(ParcelHostileInputTest, ParcelCountReadsOrRaisesOnDamagedFiles)
{
    TempFolder folder;
    // The scan takes no arguments and finds its folder through the global state. The reset has to
    // come before GenbaFolder is set, so that nothing from an earlier test remains and the new
    // folder is not cleared again.
    site::resetState();
    site::gs().GenbaFolder = folder.path().string() + "/";
    std::string good;
    // One closed parcel and one open route, a block for each of the two counts. The route's point
    // has number 0.
    for (const char* line : {"\"D00\",1,\"区画\",1,\"田\"", "\"B01\",1,\"P1\",0", "\"D99\",0",
                             "\"F00\",0,0,\"線\",0,0", "\"B01\",0,\"P0\",0", "\"F99\",0"})
        good += text::toCp932(line) + "\r\n";
    // Captures nothing: the folder reaches the scan through site::gs(). The two counts and badName
    // make up the result, so a change in any of them shows.
    const auto read = [] {
        const auto scan = parcel::bas_KakutiKensaku::scanParcelFile();
        return std::to_string(scan.counts.closedCount) + "/" + std::to_string(scan.counts.routeCount) + "/" +
               scan.badName;
    };
    expectTextReaderSound(folder / ParcelFileName, good, read);
    expectRowsRefusedNamingTheLine(folder / ParcelFileName, good, read);
    // The folder named in the global state belongs to this test, so the state is cleared again for
    // tests that run later in the same process.
    site::resetState();
}

}  // namespace
}  // namespace zv::parcel

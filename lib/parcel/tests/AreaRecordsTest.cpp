// The area records: a run is written whole with its end record, a full disk or a folder
// that may not be written keeps the previous run, and a damaged file is refused by file
// and record rather than read as parcels.
#include "FaultInjection.h"
#include "parcel/AreaRecords.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/RuntimeError.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace zv::parcel {
namespace {

using testing_support::fileBytes;
using testing_support::putBytes;
using testing_support::TempFolder;

// The name takes 4 bytes in CP932 and is filled up to 15 when encoded, as is the category, and the
// three doubles follow. That makes 54 bytes a record, the size the offsets below count on.
const AreaRecord kAreaOne{"一番", "宅地", 100.25, 5.5, -7.25};
const AreaRecord kAreaTwo{"二番", "畑", 42, 1, 2};

// Names are compared as read, with their padding: 一番 comes back with 11 spaces after it, 15 bytes
// in the file's encoding.
std::vector<std::string> areaNames(const std::vector<AreaRecord>& records)
{
    std::vector<std::string> out;
    for (const auto& r : records)
        out.push_back(r.name);
    return out;
}

TEST(AreaRecordsTest, ARunIsItsRecordsThenTheLastRecordWithABlankName)
{
    TempFolder folder;
    const auto file = folder / AreaRecordFileName;
    // A longer earlier run is replaced, not overwritten from the front.
    writeAreaRun(file, {kAreaTwo, kAreaTwo, kAreaTwo, kAreaTwo});
    // Three records (162 bytes with the end record) take the place of five (270 bytes), so bytes
    // kept from the earlier run would show up in the comparison of the whole file.
    writeAreaRun(file, {kAreaOne, kAreaTwo});
    // The end record repeats the category and numbers of the last record and differs in the name
    // alone. A reader must therefore stop at the blank name and not look for zeros.
    AreaRecord end = kAreaTwo;
    end.name = "";
    EXPECT_EQ(fileBytes(file), encodeAreaRecord(kAreaOne) + encodeAreaRecord(kAreaTwo) + encodeAreaRecord(end));
    EXPECT_EQ(areaNames(readAreaRecords(file)), (std::vector<std::string>{"一番           ", "二番           "}));

    // With no last record to copy, an empty run is a single end record of blank texts and zeros,
    // not an empty file.
    writeAreaRun(file, {});
    EXPECT_EQ(fileBytes(file), encodeAreaRecord({}));
    EXPECT_TRUE(readAreaRecords(file).empty());
}

TEST(AreaRecordsTest, RecordsOfAnEarlierRunAfterTheEndRecordAreNotRead)
{
    TempFolder folder;
    const auto file = folder / AreaRecordFileName;
    // The older program overwrote the file from record 1, leaving what lay beyond the
    // end record; such a record is not this run's, damaged or not.
    std::string stale = encodeAreaRecord({"古い", "", std::numeric_limits<double>::quiet_NaN(), 0, 0});
    // Three records of 54 bytes and 2 stray bytes make 164, which is no whole number of records.
    // The length is refused even though the end record comes before the stray bytes.
    putBytes(file, encodeAreaRecord(kAreaOne) + encodeAreaRecord({}) + stale + "\x01\x02");
    EXPECT_EQ(testing_support::errorNumberOf([&] { readAreaRecords(file); }), text::err::InputPastEnd);
    // Without the two stray bytes the length is whole, and the NaN in the third record raises
    // nothing because reading ends at the second.
    putBytes(file, encodeAreaRecord(kAreaOne) + encodeAreaRecord({}) + stale);
    EXPECT_EQ(areaNames(readAreaRecords(file)), std::vector<std::string>{"一番           "});
}

TEST(AreaRecordsTest, DamagedFilesAreRefusedNamingTheFileAndTheRecord)
{
    TempFolder folder;
    const auto file = folder / AreaRecordFileName;
    // 162 bytes: records 1 and 2 start at bytes 0 and 54, the end record at 108.
    const std::string good = encodeAreaRecord(kAreaOne) + encodeAreaRecord(kAreaTwo) + encodeAreaRecord({});
    // Puts the raw bytes of a double into a copy of the good file. Within a record the area lies
    // at byte 30 and the centroid values at 38 and 46. The copy goes through memcpy since these
    // offsets need not be aligned for a double.
    auto withDouble = [&](size_t at, double value) {
        std::string bytes = good;
        std::memcpy(bytes.data() + at, &value, sizeof value);
        return bytes;
    };
    std::string controlInName = good;
    // Byte 4 of the second record is the first padding space after the 4 bytes of 二番, so the
    // control byte stands as a character of its own and not as half of a double-width one.
    controlInName[AreaRecordBytes + 4] = '\x07';
    const struct {
        const char* what;
        std::string bytes;
        int error;
        // A part of the message is enough to match, so a case may give its beginning alone. The
        // first case pins the count: 162 - 10 leaves 152 bytes, two whole records and 44 bytes of
        // the third.
        const char* names;   // in the description
    } cases[] = {
        {"cut inside the end record", good.substr(0, good.size() - 10), text::err::InputPastEnd,
         "Area.sav: 3 番目のレコードが 44 バイトしかありません"},
        {"cut inside the first record", good.substr(0, 20), text::err::InputPastEnd, "Area.sav: 1 番目のレコードが 20 バイト"},
        {"NaN area", withDouble(AreaRecordBytes + 30, std::numeric_limits<double>::quiet_NaN()), text::err::TypeMismatch,
         "Area.sav の 2 番目のレコードを読めません。（数値が非数か無限大です）"},
        {"infinite centroid", withDouble(46, -std::numeric_limits<double>::infinity()), text::err::TypeMismatch,
         "Area.sav の 1 番目のレコード"},
        {"control byte in a name", controlInName, text::err::TypeMismatch,
         "Area.sav の 2 番目のレコードを読めません。（文字でないデータがあります）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        putBytes(file, c.bytes);
        // A case that raises nothing is recorded with ADD_FAILURE, which does not leave the test,
        // so the remaining cases still run.
        try {
            readAreaRecords(file);
            ADD_FAILURE() << "read as records";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error);
            EXPECT_NE(e.description().find(c.names), std::string::npos) << e.description();
        }
    }
}

TEST(AreaRecordsTest, AFullDiskOrAFolderThatMayNotBeWrittenKeepsThePreviousRun)
{
    TempFolder folder;
    const auto file = folder / AreaRecordFileName;
    writeAreaRun(file, {kAreaOne});
    const std::string before = fileBytes(file);
    const std::vector<AreaRecord> longer(20, kAreaTwo);
    {
        // The limit is 208 bytes while the new run needs 21 records, 1134 bytes, so the write
        // fails after it has had room to start. The limit ends with this block, before the file is
        // compared.
        testing_support::FileSizeLimit full(before.size() + 100);
        EXPECT_EQ(testing_support::errorNumberOf([&] { writeAreaRun(file, longer); }), text::err::DiskFull);
    }
    EXPECT_EQ(fileBytes(file), before);

    // Without write permission on the folder no entry can be made or replaced in it, although the
    // area file itself keeps its modes. The refusal therefore comes from the folder.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const int number = testing_support::errorNumberBoundByModes([&] { writeAreaRun(file, longer); });
    // The modes are given back before the checks, so a failed expectation does not leave the
    // folder locked.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(number, text::err::PathFileAccess);
    EXPECT_EQ(fileBytes(file), before);
    EXPECT_EQ(testing_support::treeState(folder.path()).size(), 1u);   // no temporary left
}

}  // namespace
}  // namespace zv::parcel

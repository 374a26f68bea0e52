#include "FaultInjection.h"
#include "site/TrvFile.h"
#include "SiteFilesFixture.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>
#include <tuple>
#include <vector>

namespace zv::site {
namespace {

using site::testing::SiteFilesTest;

int32_t int32At(const std::string& bytes, size_t offset)
{
    int32_t v;
    std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

// The empty record as the file must hold it, byte for byte, for slot `no`.
std::string emptyRecordBytes(int32_t no)
{
    std::string bytes(45, '\0');
    std::memcpy(bytes.data(), &no, 4);
    std::memset(bytes.data() + 4, ' ', 15);
    const int16_t code = 99;
    std::memcpy(bytes.data() + 43, &code, 2);
    return bytes;
}

class TrvFileTest : public SiteFilesTest {
protected:
    std::filesystem::path file() const { return siteFolder() / "Trvxyz.sav"; }
};

TEST_F(TrvFileTest, InitialiseWritesEmptyRecordsAndZeroHeader)
{
    initialiseTrvFile(file(), 1000);
    const std::string bytes = readBytes(file());
    ASSERT_EQ(bytes.size(), 45000u);
    for (int32_t n : {1, 2, 500, 999})
        EXPECT_EQ(bytes.substr((n - 1) * 45, 45), emptyRecordBytes(n)) << "record " << n;
    // The header: bytes 44,955 to 44,958 hold the last registered number 0; the rest is
    // an empty record.
    EXPECT_EQ(int32At(bytes, 44955), 0);
    EXPECT_EQ(bytes.substr(44955 + 4), emptyRecordBytes(0).substr(4));
}

TEST_F(TrvFileTest, CapacityOneIsOnlyTheHeader)
{
    initialiseTrvFile(file(), 1);
    EXPECT_EQ(readBytes(file()), emptyRecordBytes(0));
}

TEST_F(TrvFileTest, LargestCapacityHasEveryRecordNumbered)
{
    initialiseTrvFile(file(), TrvmaxLimit);
    const std::string bytes = readBytes(file());
    ASSERT_EQ(bytes.size(), 45u * 99999u);
    for (int32_t n = 1; n < TrvmaxLimit; ++n)
        ASSERT_EQ(int32At(bytes, (n - 1) * 45), n);
    EXPECT_EQ(int32At(bytes, 99998u * 45u), 0);
}

TEST_F(TrvFileTest, InitialiseReplacesRegisteredPoints)
{
    initialiseTrvFile(file(), 10);
    {
        TrvFile trv(file(), 10);
        trv.write(3, TrvRecord{3, "P3", 1.0, 2.0, 3.0, 1});
        trv.setLastNo(3);
    }
    initialiseTrvFile(file(), 10);
    TrvFile trv(file(), 10);
    EXPECT_TRUE(trv.read(3).empty());
    EXPECT_EQ(trv.lastNo(), 0);
}

TEST_F(TrvFileTest, InitialiseRefusesABadCapacityAndKeepsTheOldFile)
{
    initialiseTrvFile(file(), 5);
    const std::string before = readBytes(file());
    for (int32_t capacity : {0, -1, 100000}) {
        try {
            initialiseTrvFile(file(), capacity);
            FAIL() << "capacity " << capacity;
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::InvalidCall);
        }
        EXPECT_EQ(readBytes(file()), before);
    }
}

TEST_F(TrvFileTest, InitialiseIntoAMissingFolderThrows)
{
    EXPECT_THROW(initialiseTrvFile(siteFolder() / "nowhere" / "Trvxyz.sav", 5), text::RuntimeError);
}

TEST_F(TrvFileTest, ProgressRisesToTheCapacityAFewHundredTimesAtMost)
{
    std::vector<int32_t> seen;
    initialiseTrvFile(file(), 99999, [&](int32_t n) { seen.push_back(n); });
    ASSERT_FALSE(seen.empty());
    EXPECT_LE(seen.size(), 201u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 99999);
}

TEST_F(TrvFileTest, RecordRoundTripsWithItsFieldsInPlace)
{
    initialiseTrvFile(file(), 100);
    TrvFile trv(file(), 100);
    trv.write(7, TrvRecord{7, "T-7", -12345.678, 98765.4321, 12.5, 11});
    const TrvRecord back = trv.read(7);
    EXPECT_EQ(back.No, 7);
    EXPECT_EQ(back.Name, "T-7            ");
    EXPECT_DOUBLE_EQ(back.X, -12345.678);
    EXPECT_DOUBLE_EQ(back.Y, 98765.4321);
    EXPECT_DOUBLE_EQ(back.H, 12.5);
    EXPECT_EQ(back.Code, 11);
    trv.flush();

    const std::string bytes = readBytes(file()).substr(6 * 45, 45);
    double x;
    std::memcpy(&x, bytes.data() + 19, 8);
    EXPECT_DOUBLE_EQ(x, -12345.678);
    int16_t code;
    std::memcpy(&code, bytes.data() + 43, 2);
    EXPECT_EQ(code, 11);
}

TEST_F(TrvFileTest, NamesFillFifteenBytesWithoutSplittingACharacter)
{
    struct Case {
        std::string name, stored;
    };
    const std::vector<Case> cases = {
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"},
        {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNO"},
        {"境界点一二三四五", "境界点一二三四 "},   // 8 full-width characters: the 8th would cross byte 15
        {"", "               "},
    };
    initialiseTrvFile(file(), 10);
    TrvFile trv(file(), 10);
    for (const auto& c : cases) {
        trv.write(1, TrvRecord{1, c.name, 0, 0, 0, 0});
        EXPECT_EQ(trv.read(1).Name, c.stored) << c.name;
    }
}

TEST_F(TrvFileTest, StoredNumberIsAlwaysTheSlot)
{
    initialiseTrvFile(file(), 10);
    TrvFile trv(file(), 10);
    trv.write(4, TrvRecord{999, "A", 1, 2, 3, 0});
    EXPECT_EQ(trv.read(4).No, 4);
    trv.clear(4);
    EXPECT_EQ(trv.read(4).No, 4);
    EXPECT_TRUE(trv.read(4).empty());
}

TEST_F(TrvFileTest, PointsInRangeCountsRegisteredPointsWithinTheUsableNumbers)
{
    initialiseTrvFile(file(), 10);
    TrvFile trv(file(), 10);
    for (int32_t no : {2, 5, 9})
        trv.write(no, TrvRecord{no, "P" + std::to_string(no), 1, 2, 3, 0});
    struct Case {
        int32_t from, to, count, first;
    };
    // Numbers below 1 and from the capacity up are clipped, not refused.
    for (const Case c : {Case{-5, 100, 3, 2}, Case{3, 8, 1, 5}, Case{6, 8, 0, 0}, Case{9, 9, 1, 9}, Case{8, 3, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.from) + ".." + std::to_string(c.to));
        const auto r = pointsInRange(trv, c.from, c.to);
        EXPECT_EQ(r.count, c.count);
        EXPECT_EQ(r.first, c.first);
    }
}

TEST_F(TrvFileTest, NumbersOutsideTheUsableRangeAreRefusedBeforeAnyWrite)
{
    initialiseTrvFile(file(), 10);
    const std::string before = readBytes(file());
    TrvFile trv(file(), 10);
    for (int32_t no : {0, -1, 10, 11, 1000}) {
        try {
            trv.write(no, TrvRecord{no, "X", 1, 1, 1, 0});
            FAIL() << "write " << no;
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), BadRecordNumber);
        }
        EXPECT_THROW(trv.read(no), text::RuntimeError);
        EXPECT_THROW(trv.clear(no), text::RuntimeError);
    }
    trv.flush();
    EXPECT_EQ(readBytes(file()), before);
}

TEST_F(TrvFileTest, HeaderHoldsTheLastNumberInItsFirstFourBytesOnly)
{
    initialiseTrvFile(file(), 10);
    TrvFile trv(file(), 10);
    trv.setLastNo(9);
    EXPECT_EQ(trv.lastNo(), 9);
    EXPECT_THROW(trv.setLastNo(10), text::RuntimeError);
    EXPECT_THROW(trv.setLastNo(-1), text::RuntimeError);
    trv.flush();
    const std::string bytes = readBytes(file());
    EXPECT_EQ(bytes.size(), 450u);
    EXPECT_EQ(int32At(bytes, 9 * 45), 9);
    EXPECT_EQ(bytes.substr(9 * 45 + 4), emptyRecordBytes(0).substr(4));
}

// A run of records read in one go is the records read one by one; a run reaching past
// the end of a short file or outside the usable numbers is refused whole.
TEST_F(TrvFileTest, RangeReadsTheRecordsOneByOneReadGives)
{
    initialiseTrvFile(file(), 20);
    TrvFile trv(file(), 20);
    trv.write(3, TrvRecord{0, "境界３", 1.25, -2.5, 3.75, 1});
    trv.write(7, TrvRecord{0, "P7", 10, 20, 30, 2});
    const std::vector<TrvRecord> range = trv.readRange(2, 19);
    ASSERT_EQ(range.size(), 18u);
    for (int32_t n = 2; n <= 19; ++n) {
        const TrvRecord one = trv.read(n);
        const TrvRecord& r = range[size_t(n - 2)];
        EXPECT_EQ(std::tie(r.No, r.Name, r.X, r.Y, r.H, r.Code), std::tie(one.No, one.Name, one.X, one.Y, one.H, one.Code))
            << n;
    }
    EXPECT_EQ(trv.readRange(5, 5).size(), 1u);
    EXPECT_EQ(testing_support::errorNumberOf([&] { trv.readRange(1, 20); }), BadRecordNumber);

    writeBytes(file(), emptyRecordBytes(1) + emptyRecordBytes(2));   // 2 records of a capacity of 10
    TrvFile shortFile(file(), 10);
    EXPECT_EQ(shortFile.readRange(1, 2).size(), 2u);
    EXPECT_EQ(testing_support::errorNumberOf([&] { shortFile.readRange(1, 3); }), text::err::InputPastEnd);
}

TEST_F(TrvFileTest, ShortOrMissingFileGivesItsRunTimeError)
{
    writeBytes(file(), emptyRecordBytes(1) + emptyRecordBytes(2));   // 2 records of a capacity of 10
    TrvFile trv(file(), 10);
    EXPECT_EQ(trv.read(2).No, 2);
    try {
        trv.read(3);
        FAIL();
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::InputPastEnd);
        EXPECT_EQ(e.description(), "ファイルにこれ以上データがありません。 (Trvxyz.sav: 3 番目のレコードがありません)");
    }
    // Cut inside a record, as a copy broken off part way leaves it: the refusal names the
    // file and the cut record, for one record or a range.
    writeBytes(file(), emptyRecordBytes(1) + emptyRecordBytes(2) + emptyRecordBytes(3).substr(0, 20));
    TrvFile cut(file(), 10);
    for (const auto& read : std::vector<std::function<void()>>{[&] { cut.read(3); }, [&] { cut.readRange(2, 4); }}) {
        try {
            read();
            ADD_FAILURE() << "a cut record was read";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::InputPastEnd);
            EXPECT_EQ(e.description(), "ファイルにこれ以上データがありません。 (Trvxyz.sav: 3 番目のレコードが 20 バイトしかありません)");
        }
    }
    try {
        TrvFile missing(siteFolder() / "none.sav", 10);
        FAIL();
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::FileNotFound);
    }
}

// A coordinate or height that is NaN or infinite is damage no writer leaves: the record
// is refused naming the file and the record, by a single read and by a range read alike,
// while the empty records around it (as the initialiser writes them: zero coordinates,
// an own number or none) and the header still read.
TEST_F(TrvFileTest, NonFiniteCoordinateOrHeightIsRefusedNamingTheRecord)
{
    struct Case {
        const char* what;
        size_t offset;   // of the double in record 3
        double value;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"X NaN", 19, std::numeric_limits<double>::quiet_NaN()},
        {"Y +Inf", 27, inf},
        {"H -Inf", 35, -inf},
        {"H signalling NaN", 35, std::numeric_limits<double>::signaling_NaN()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string point = encodeTrvRecord({3, "ＢＭ３", 10.0, 20.0, 30.0, 1});
        std::memcpy(point.data() + c.offset, &c.value, sizeof c.value);
        std::string neverWritten = emptyRecordBytes(0);   // an empty record whose number was never set
        writeBytes(siteFolder() / "TRVXYZ.SAV", emptyRecordBytes(1) + neverWritten + point + emptyRecordBytes(4) +
                                                    emptyRecordBytes(3));
        TrvFile trv(trvFilePath(siteFolder().string() + "/"), 5, false);
        EXPECT_EQ(trv.lastNo(), 3);
        EXPECT_TRUE(trv.read(2).empty());
        EXPECT_EQ(trv.readRange(1, 2).size(), 2u);
        EXPECT_TRUE(trv.read(4).empty());
        for (const auto& read :
             std::vector<std::function<void()>>{[&] { trv.read(3); }, [&] { trv.readRange(1, 4); }}) {
            try {
                read();
                ADD_FAILURE() << "a record holding a number that is not finite was read";
            } catch (const text::RuntimeError& e) {
                EXPECT_EQ(e.number(), text::err::TypeMismatch);
                EXPECT_EQ(e.description(), "TRVXYZ.SAV の 3 番目のレコードを読めません。（数値が非数か無限大です）");
            }
        }
    }
}

// Writing past the end of a file cut short (here in the middle of record 3) leaves empty
// slots in between, never records of zeros that read as points at 0, 0.
TEST_F(TrvFileTest, WritingPastTheEndOfAShortFileLeavesEmptySlotsBetween)
{
    writeBytes(file(), emptyRecordBytes(1) + emptyRecordBytes(2) + emptyRecordBytes(3).substr(0, 20));
    TrvFile trv(file(), 10);
    TrvRecord point;
    point.Name = "P7";
    point.X = 12.5;
    point.Code = 1;
    trv.write(7, point);
    trv.setLastNo(7);
    trv.flush();
    for (int32_t no = 3; no <= 6; ++no)
        EXPECT_TRUE(trv.read(no).empty()) << no;
    EXPECT_EQ(trv.read(7).X, 12.5);
    std::string expected;
    for (int32_t no = 1; no <= 9; ++no)
        expected += no == 7 ? encodeTrvRecord(trv.read(7)) : emptyRecordBytes(no);
    const std::string bytes = readBytes(file());
    ASSERT_EQ(bytes.size(), 10u * 45u);
    EXPECT_EQ(bytes.substr(0, 9 * 45), expected);
    EXPECT_EQ(int32At(bytes, 9 * 45), 7);
}

TEST_F(TrvFileTest, ReadOnlyHandleRefusesWrites)
{
    initialiseTrvFile(file(), 10);
    TrvFile trv(file(), 10, false);
    EXPECT_TRUE(trv.read(1).empty());
    EXPECT_THROW(trv.write(1, TrvRecord{}), text::RuntimeError);
}

// A full disk takes part of a write past the end: the file goes back to its old length
// and holds whole records only.
TEST_F(TrvFileTest, WritePastTheEndCutShortByAFullDiskLeavesTheOldLength)
{
    initialiseTrvFile(file(), 99999);
    std::filesystem::resize_file(file(), 45 * 40);
    const std::string old = readBytes(file());
    TrvFile trv(file(), 99999);
    TrvRecord point;
    point.Name = "P500";
    {
        testing_support::FileSizeLimit limit(8192);
        EXPECT_EQ(testing_support::errorNumberOf([&] { trv.write(500, point); }), text::err::DiskFull);
        EXPECT_EQ(testing_support::errorNumberOf([&] { trv.setLastNo(500); }), text::err::DiskFull);
    }
    EXPECT_EQ(readBytes(file()), old);
    trv.write(41, point);   // the handle goes on with the file as it is
    EXPECT_EQ(std::filesystem::file_size(file()), 45u * 41u);
}

// The point file may be a link to any file of the user's: it is read through, never
// written through; a FIFO or device is neither waited on nor read.
// A point file that may not be written says so naming it, not with a bare error 75: a
// file whose mode is read-only (as a user is bound by it), one on a read-only mount (its
// folder named), and a missing one names itself too. Reading a read-only file goes on.
TEST_F(TrvFileTest, AFileThatMayNotBeWrittenOrIsMissingIsNamed)
{
    initialiseTrvFile(file(), 10);
    const std::filesystem::path note = siteFolder().parent_path() / "refusal.txt";
    const auto refusal = [&](const std::function<void()>& work) {
        std::filesystem::remove(note);
        const int number = testing_support::errorNumberBoundByModes([&] {
            try {
                work();
            } catch (const text::RuntimeError& e) {
                testing_support::putBytes(note, e.description());
                throw;
            }
        });
        return std::to_string(number) + " " + (std::filesystem::exists(note) ? text::readBytes(note) : std::string());
    };
    text::setReadOnly(file(), true);
    EXPECT_EQ(refusal([&] { TrvFile(file(), 10); }),
              "75 「" + file().string() + "」に書き込めません。ファイルが読み取り専用です。");
    EXPECT_EQ(refusal([&] { TrvFile(file(), 10, false).read(1); }), "0 ");
    text::setReadOnly(file(), false);
    {
        testing_support::ReadOnlyFolder locked(siteFolder());
        if (locked.available()) {
            EXPECT_EQ(refusal([&] { TrvFile(file(), 10); }),
                      "75 「" + siteFolder().string() + "」に書き込めません。フォルダーが書き込み禁止です。");
        }
    }
    std::filesystem::remove(file());
    EXPECT_EQ(refusal([&] { TrvFile(file(), 10); }), "53 ファイルが見つかりません。 (Trvxyz.sav)");
}

TEST_F(TrvFileTest, LinkIsReadButNeverWrittenAndAFifoIsRefused)
{
    const auto outside = root_ / "points.bin";
    initialiseTrvFile(outside, 10);
    const std::string old = readBytes(outside);
    std::filesystem::create_symlink(outside, file());
    EXPECT_TRUE(TrvFile(file(), 10, false).read(1).empty());
    EXPECT_EQ(testing_support::errorNumberOf([&] { TrvFile(file(), 10); }), text::err::PathFileAccess);
    EXPECT_EQ(readBytes(outside), old);

    std::filesystem::remove(file());
    ASSERT_EQ(::mkfifo(file().c_str(), 0644), 0);
    EXPECT_EQ(testing_support::errorNumberOf([&] { TrvFile(file(), 10, false); }), text::err::PathFileAccess);
    std::filesystem::remove(file());
    std::filesystem::create_symlink("/dev/urandom", file());
    EXPECT_EQ(testing_support::errorNumberOf([&] { TrvFile(file(), 10, false); }), text::err::PathFileAccess);
}

TEST_F(TrvFileTest, CurrentSiteFileIsFoundInAnyCase)
{
    initialiseTrvFile(siteFolder() / "TRVXYZ.SAV", 10);
    gs().Trvmax = 10;
    TrvFile trv = TrvFile::openCurrent();
    EXPECT_EQ(trv.capacity(), 10);
    EXPECT_EQ(trv.read(9).No, 9);
}

}  // namespace
}  // namespace zv::site

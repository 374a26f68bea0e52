// The digitizer's readings: their stored form, DiziKekka.sav and the point records of
// the registration.
#include "DigitizerReadings.h"
#include "HostileFiles.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::digitizer {
namespace {

using zv::testing_support::TempFolder;

TEST(DigitizerReadingsTest, LinesHoldTheNameAndTwoDecimals)
{
    // The name is padded with blanks to 15 and the coordinates are rounded to two decimals when
    // the reading is stored, so the line written below has nothing left to round: 1234.5678 is
    // already 1234.57.
    const auto r = storedReading("P9", 1234.5678, -98.765, 0);
    EXPECT_EQ(r.Name, "P9             ");
    EXPECT_EQ(diziKekkaLine(r), "\"P9             \",1234.57,-98.77,0");
    TempFolder folder;
    const auto file = folder / DiziKekkaFileName;
    writeDiziKekka(file, {r, storedReading("境界杭", 1, 2, 3.456)});
    // Comparing bytes pins the encoding and the CR LF after each line, the last included. The
    // padding counts Shift-JIS bytes: three kanji take 6, so 9 blanks follow. Whole numbers carry
    // no decimals.
    EXPECT_EQ(zv::testing_support::fileBytes(file),
              zv::text::toCp932("\"P9             \",1234.57,-98.77,0\r\n\"境界杭         \",1,2,3.46\r\n"));
    // The second argument is the number of readings the file must hold. The padding of the names
    // survives the way back.
    const auto back = readDiziKekka(file, 2);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].Name, "境界杭         ");
    EXPECT_DOUBLE_EQ(back[0].Y, -98.77);
    EXPECT_DOUBLE_EQ(back[1].H, 3.46);
}

TEST(DigitizerReadingsTest, RegistrationRecordsStopBeforeTheCapacity)
{
    // Twelve letters fit a stored reading but not a point record, which takes the first ten.
    const std::vector<Reading> readings = {storedReading("ABCDEFGHIJKL", 1, 2, 3), storedReading("B", 4, 5, 6),
                                           storedReading("C", 7, 8, 9)};
    // Numbers run on from the start number, and the capacity itself is not usable: with 1000 the
    // last number is 999.
    auto records = registrationRecords(readings, 121, 1000);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].No, 121);
    EXPECT_EQ(records[0].Name, "ABCDEFGHIJ");
    EXPECT_EQ(records[2].No, 123);
    EXPECT_EQ(records[2].Code, 18);
    // Only 999 is left, so the second and third readings are dropped without an error.
    records = registrationRecords(readings, 999, 1000);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].No, 999);

    // Registered through the point file: 121 to 123 after a last number of 120.
    TempFolder folder;
    zv::site::initialiseTrvFile(folder / "Trvxyz.sav", 1000);
    zv::site::TrvFile f(folder / "Trvxyz.sav", 1000);
    f.setLastNo(120);
    // The result is the last number written, not a count of points.
    EXPECT_EQ(zv::site::registerPoints(f, 121, registrationRecords(readings, 121, 1000)), 123);
    EXPECT_EQ(f.read(122).Code, 18);
}

TEST(DigitizerReadingsTest, HandOverFileReadsOrRaisesWhenDamaged)
{
    TempFolder folder;
    const std::string good = zv::text::toCp932("\"P9             \",1234.57,-98.77,0\r\n\"境界杭         \",1,2,3.46\r\n");
    // Each field goes into the summary, so a value read differently changes the text.
    const auto read = [&] {
        std::string summary;
        for (const auto& r : readDiziKekka(folder / DiziKekkaFileName, 2))
            summary += r.Name + "," + zv::text::writeNumber(r.X) + "," + zv::text::writeNumber(r.Y) + "," +
                       zv::text::writeNumber(r.H) + ";";
        return summary;
    };
    zv::testing_support::expectTextReaderSound(folder / DiziKekkaFileName, good, read, true);
    zv::testing_support::expectRowsRefusedNamingTheLine(folder / DiziKekkaFileName, good, read);
}

// The file holds the readings handed over, no fewer and no more: a file cut at a line end
// would otherwise register part of them and then be deleted with the rest.
TEST(DigitizerReadingsTest, HandOverFileHoldsExactlyTheReadingsHandedOver)
{
    TempFolder folder;
    const auto file = folder / DiziKekkaFileName;
    const std::string first = "\"A              \",1,2,3\r\n", second = "\"B              \",4,5,6\r\n";
    // The line named is the last one present when the file is short (1, also for an empty file)
    // and the first surplus one when it is long (3 after two readings).
    const struct {
        const char* name;
        std::string bytes;
        const char* refusal;  // "" reads both readings
    } cases[] = {
        {"both readings", first + second, ""},
        {"a blank line at the end", first + second + "\r\n", ""},
        {"cut after the first reading", first, "DiziKekka.sav の 1 行目を読めません。（読取点の途中でファイルが終わっています）"},
        {"empty", "", "DiziKekka.sav の 1 行目を読めません。（読取点の途中でファイルが終わっています）"},
        {"a reading more", first + second + first, "DiziKekka.sav の 3 行目を読めません。（読取点 2 点の後に行があります）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zv::testing_support::putBytes(file, c.bytes);
        try {
            const auto readings = readDiziKekka(file, 2);
            // Reached only when the read succeeds, so a case that expects a refusal fails here; a
            // sound file that is refused fails in the handler, where the expected text is empty.
            EXPECT_STREQ(c.refusal, "");
            ASSERT_EQ(readings.size(), 2u);
            EXPECT_DOUBLE_EQ(readings[1].H, 6);
        } catch (const zv::text::RuntimeError& e) {
            EXPECT_EQ(e.description(), c.refusal);
        }
    }
}

TEST(DigitizerReadingsTest, StoreKeepsReadingsWithinItsEntries)
{
    ReadingStore store;
    EXPECT_TRUE(store.store(1, "A", 1.234, 2, 0));
    EXPECT_TRUE(store.store(2, "B", 3, 4, 0));
    // An edited older entry leaves the next number.
    EXPECT_TRUE(store.store(1, "A2", 5, 6, 7));
    // Storing at the next number moves it on, 1 to 2 to 3; rewriting entry 1 does not.
    EXPECT_EQ(store.NextReadNo(), 3);
    EXPECT_EQ(store.entry(1).Name, "A2             ");
    // Deleting at the next number drops the last reading; 1 and beyond cannot go.
    EXPECT_FALSE(store.remove(1));
    EXPECT_FALSE(store.remove(4));
    // With 3 as the next number, this drops entry 2 and leaves one reading.
    EXPECT_TRUE(store.remove(3));
    EXPECT_EQ(store.readings().size(), 1u);
    // Restarting only sets the number back and the old entries stay readable; clearing blanks them
    // too.
    store.restart();
    EXPECT_EQ(store.NextReadNo(), 1);
    EXPECT_EQ(store.entry(1).Name, "A2             ");
    store.clear();
    EXPECT_EQ(store.entry(1).Name, std::string(15, ' '));

    // The store ends at reading 30000: nothing is written past it.
    for (int n = 1; n <= MaxReadings; ++n)
        ASSERT_TRUE(store.store(n, "P", n, 0, 0));
    EXPECT_EQ(store.NextReadNo(), MaxReadings + 1);
    EXPECT_FALSE(store.store(MaxReadings + 1, "Q", 0, 0, 0));
    EXPECT_FALSE(store.store(0, "Q", 0, 0, 0));
    // The next number is now 30001, one past the last entry, and must still be accepted here so
    // that reading 30000 can be dropped.
    EXPECT_TRUE(store.remove(MaxReadings + 1));
    EXPECT_EQ(store.readings().size(), static_cast<size_t>(MaxReadings - 1));
    EXPECT_TRUE(store.remove(2));
    // X was stored equal to the reading's number, so a 3 in entry 2 shows that the later readings
    // moved down one place.
    EXPECT_DOUBLE_EQ(store.entry(2).X, 3);
}

}  // namespace
}  // namespace zv::digitizer

/*
 * Checks how the text of a parcel file becomes records, how records become parcels, and how damage
 * is reported. ParcelReader splits the text into tagged records, and nextAreaParcel draws on the
 * same reader to gather one D00 block at a time, so each call goes on where the last one stopped.
 * Damage shows in two ways: an unreadable record throws a RuntimeError naming its line, while a
 * block of readable records that breaks off or holds too many points is returned with its fault
 * set. Some tests read text from memory, others real files in a temporary folder.
 */
#include "HostileFiles.h"
#include "parcel/LineFiles.h"
#include "parcel/ParcelFile.h"
#include "parcel/ParcelFileWriter.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zv::parcel {
namespace {

std::vector<ParcelRecord> readAll(ParcelReader reader)
{
    std::vector<ParcelRecord> records;
    // One record is filled again on each call and copied into the list, so next has to replace the
    // old items, not add to them.
    ParcelRecord record;
    while (reader.next(record))
        records.push_back(record);
    return records;
}

TEST(ParcelReaderTest, ReadsEachTagWithItsItems)
{
    const auto records = readAll(ParcelReader::fromText(
        "G00,\"題名\",1,2\r\nZ00,\"作業, 名\",3\r\n"
        "D00,1,\"一番\",1,\"宅地\"\r\nB01,12,\"P12\",0\r\nD99,0\r\n"
        "F00,1,2,\"路線A\",4,5\r\nF99,0\r\n"));
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[0].tag, "G00");
    // The tag is not among the items, and text and number count from 1 after it: in the D00 record
    // text(2) is the name and number(3) the route type.
    EXPECT_EQ(records[0].items, (std::vector<std::string>{"題名", "1", "2"}));
    // The comma inside the quotes belongs to the item and does not split it.
    EXPECT_EQ(records[1].text(1), "作業, 名");
    EXPECT_EQ(records[2].tag, "D00");
    EXPECT_EQ(records[2].text(2), "一番");
    EXPECT_EQ(records[2].number(3), 1.0);
    EXPECT_EQ(records[3].number(1), 12.0);
    EXPECT_EQ(records[3].text(2), "P12");
    EXPECT_EQ(records[5].text(3), "路線A");
    EXPECT_EQ(records[6].tag, "F99");
}

TEST(ParcelReaderTest, UnknownItemsInPlaceOfATagArePassedOverOneByOne)
{
    // "X" and the stray "7" are skipped alone; "D00" after them starts a record again.
    const auto records = readAll(ParcelReader::fromText("X,7,D00,1,\"A\",2,\"c\"\r\n\r\nD99,0\r\n"));
    // The empty line between the two records gives no record of its own.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].tag, "D00");
    EXPECT_EQ(records[0].number(3), 2.0);
    EXPECT_EQ(records[1].tag, "D99");
}

TEST(ParcelReaderTest, RecordCutShortIsRefusedNamingItsLine)
{
    // Cut by the end of the file, and cut by a hand edit with the next record after it:
    // the missing items are never taken from the next line ("B01," read as point 0 with
    // the next line's items, losing that point).
    const struct {
        // The item count in the message includes the tag, and a trailing comma opens one more,
        // empty item: "B01,3" and "B01," are both 2 items of 4. 1e308 is still a finite double but
        // far too large for a point number.
        const char* text;
        const char* message;
    } cases[] = {
        {"B01,3\r\n", "1 行目を読めません。（項目が 4 個のはずが 2 個です）"},
        {"D00,1,A,1,\r\nB01,\r\nB01,3,P3,\r\nD99,\r\n", "2 行目を読めません。（項目が 4 個のはずが 2 個です）"},
        {"D00,1,A,1,\r\nB01,1e308,P,\r\nD99,\r\n", "2 行目を読めません。"},
        {"D00,1,A,1,\r\nB01,12x,P,\r\nD99,\r\n", "2 行目を読めません。"},
        {"D00,1,A\x01\x1b,1,\r\nD99,\r\n", "1 行目を読めません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        AreaParcel parcel;
        try {
            auto reader = ParcelReader::fromText(c.text);
            // The first case has no D00 before its B01, and is refused all the same: a record
            // outside a parcel is passed over only after it has been read whole.
            while (nextAreaParcel(reader, parcel)) {
            }
            FAIL() << "read without a word";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::TypeMismatch);
            // The match is on the start of the description only, so a case may leave out the
            // reason that follows the line number.
            EXPECT_EQ(e.description().rfind(c.message, 0), 0u) << e.description();
        }
    }
}

// A record whose comma after its tag became a tab, a blank or a semicolon was once passed
// over as an unknown item, its corner lost and the parcel's area taken without it.
TEST(ParcelReaderTest, ARecordWhoseCommasBecameTabsOrBlanksIsRefusedNamingItsLine)
{
    const struct {
        const char* row;
        const char* why;
    } cases[] = {
        {"B01\t    8\tK8             \t", "（カンマのはずの所にタブがあります）"},
        {"B01     8,K8             ,", "（記録「B01」の後がカンマではありません）"},
        {"B01;8;K8;", "（記録「B01」の後がカンマではありません）"},
        {"B01,    8\t,K8             ,", "（カンマのはずの所にタブがあります）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        AreaParcel parcel;
        try {
            // The damaged row comes third, after a D00 and a sound B01, so the error has to come
            // up while a block is being gathered.
            auto reader = ParcelReader::fromText(std::string("D00,1,A,1,\r\nB01,5,K5,\r\n") + c.row + "\r\nD99,\r\n");
            while (nextAreaParcel(reader, parcel)) {
            }
            FAIL() << "read without a word";
        } catch (const text::RuntimeError& e) {
            // The whole description is compared here, so the reason given must fit the damage: a
            // tab is named as a tab, and a blank or semicolon is reported as the tag lacking its
            // comma.
            EXPECT_EQ(e.description(), std::string("3 行目を読めません。") + c.why);
        }
    }
}

TEST(ParcelReaderTest, MissingFileIsARunTimeError)
{
    try {
        // The folder is missing as well as the file, and the error is still FileNotFound.
        ParcelReader::fromFile(std::filesystem::temp_directory_path() / "zv_no_such_dir" / "Parcelmaker.dat");
        FAIL();
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::FileNotFound);
    }
}

TEST(ParcelReaderTest, EmptyFileHasNoRecords)
{
    EXPECT_TRUE(readAll(ParcelReader::fromText("")).empty());
}

}  // namespace
}  // namespace zv::parcel

namespace zv::parcel {
namespace {

TEST(AreaParcelTest, BlocksWithTheirPointsPassingOverTitlesAndRoutes)
{
    // The title lines carry no tag and are passed over. The route's point 7 must not turn up in
    // the parcel after it, and the padded name and numbers must come back without their blanks.
    auto reader = ParcelReader::fromText("         ※※  画地データ作成  ※※       [ Parcelmaker.dat ]\r\n作業名 ： 現場\r\n"
                                         "F00,1,2,路線,4,5\r\nB01,    7,P7             ,\r\nF99,\r\n"
                                         "D00,    1,一番           ,1,宅地\r\nB01,    5,P5             ,\r\n"
                                         "B01,   12,P12            ,\r\nD99,\r\n"
                                         "D00,    2,二番           ,2,\r\nD99,\r\n");
    AreaParcel p;
    ASSERT_TRUE(nextAreaParcel(reader, p));
    EXPECT_EQ(p.name, "一番");
    EXPECT_EQ(p.category, "宅地");
    EXPECT_EQ(p.routeType, 1);
    EXPECT_EQ(p.points, (std::vector<int32_t>{5, 12}));
    EXPECT_EQ(p.fault, AreaParcel::Fault::None);
    ASSERT_TRUE(nextAreaParcel(reader, p));
    EXPECT_EQ(p.name, "二番");
    EXPECT_EQ(p.routeType, 2);
    // The same AreaParcel is passed again, so the points 5 and 12 of the first parcel must have
    // been cleared.
    EXPECT_TRUE(p.points.empty());
    EXPECT_FALSE(nextAreaParcel(reader, p));
}

TEST(AreaParcelTest, ABlockBreaksOffAtAnythingButItsEnd)
{
    struct Case {
        const char* what;
        std::string text;
        AreaParcel::Fault fault;
        size_t points;
    };
    std::string thousand = "D00,1,A,1,\r\n";
    for (int i = 0; i < MaxAreaPoints; ++i)
        thousand += "B01,1,P,\r\n";
    // The last two cases stand on either side of the limit: 1000 points and the D99 are sound,
    // while the 1001st point sets Overflow and is not stored, so the size stays 1000.
    const Case cases[] = {
        {"next parcel instead of D99", "D00,1,A,1,\r\nB01,1,P,\r\nD00,2,B,1,\r\nD99,\r\n", AreaParcel::Fault::Order, 1},
        {"route end instead of D99", "D00,1,A,2,\r\nB01,1,P,\r\nF99,\r\n", AreaParcel::Fault::Order, 1},
        {"end of file", "D00,1,A,1,\r\nB01,1,P,\r\n", AreaParcel::Fault::Order, 1},
        {"1000 points", thousand + "D99,\r\n", AreaParcel::Fault::None, 1000},
        {"1001 points", thousand + "B01,1,P,\r\nD99,\r\n", AreaParcel::Fault::Overflow, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto reader = ParcelReader::fromText(c.text);
        AreaParcel p;
        // A broken block still returns true, so a caller has to look at fault before using the
        // points; false means that no parcel is left.
        ASSERT_TRUE(nextAreaParcel(reader, p));
        EXPECT_EQ(p.fault, c.fault);
        EXPECT_EQ(p.points.size(), c.points);
    }
}

}  // namespace
}  // namespace zv::parcel

namespace zv::parcel {
namespace {

// A parcel file and a line file as their writers make them, with the line break after
// the last "D99," taken off (as an editor that drops it leaves them).
std::string withoutLastBreak(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const auto& l : lines)
        bytes += text::toCp932(l) + "\r\n";
    // Each line brought its own two-byte break, so this removes just the last one. The list must
    // hold at least one line, or the subtraction would wrap round.
    bytes.resize(bytes.size() - 2);
    return bytes;
}

TEST(ParcelReaderTest, TheLastEndRecordReadsWithoutItsLineBreak)
{
    testing_support::TempFolder folder;
    std::vector<std::string> parcel = parcelFileTitleLines("作業");
    for (const auto& l : {parcelStartLine("1", "一番", "1", "宅地"), boundaryPointLine("1", "P1"), boundaryPointLine("2", "P2"),
                          boundaryPointLine("3", "P3"), std::string(ParcelEndLine)})
        parcel.push_back(l);
    testing_support::putBytes(parcelFilePath(folder.path()), withoutLastBreak(parcel));
    auto reader = ParcelReader::fromFile(parcelFilePath(folder.path()));
    AreaParcel p;
    ASSERT_TRUE(nextAreaParcel(reader, p));
    // The file now ends right after the comma of "D99,", so its last item is empty and closed by
    // the end of the file. It must still count, or the block would have no end record.
    EXPECT_EQ(p.fault, AreaParcel::Fault::None);
    EXPECT_EQ(p.points, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_FALSE(nextAreaParcel(reader, p));

    testing_support::putBytes(folder / lineFileName(12), withoutLastBreak(lineRouteBlock(1, {{"3", "A"}, {"7", "B"}})));
    auto lines = openLineFile(folder.path(), 12);
    std::vector<std::string> tags;
    for (ParcelRecord r; lines.next(r);)
        tags.push_back(r.tag);
    EXPECT_EQ(tags, (std::vector<std::string>{"D00", "B01", "B01", "D99"}));
}

TEST(ParcelReaderTest, AFolderOrAFifoInTheFilesPlaceIsNamedAsSuch)
{
    testing_support::TempFolder folder;
    std::filesystem::create_directory(parcelFilePath(folder.path()));
    // Opening a FIFO for reading normally blocks until something opens it for writing, so a reader
    // that simply opened it would hang here instead of reporting an error.
    ASSERT_EQ(::mkfifo((folder / lineFileName(12)).c_str(), 0644), 0);
    EXPECT_EQ(testing_support::errorNumberOf([&] { ParcelReader::fromFile(parcelFilePath(folder.path())); }),
              text::err::PathFileAccess);
    EXPECT_EQ(testing_support::errorNumberOf([&] { openLineFile(folder.path(), 12); }), text::err::PathFileAccess);
    // Nothing was created for kind 11, which keeps a missing file apart from one of the wrong
    // kind.
    EXPECT_EQ(testing_support::errorNumberOf([&] { openLineFile(folder.path(), 11); }), text::err::FileNotFound);
}

TEST(ParcelReaderTest, APointNumberThatIsNoFiniteNumberIsRefusedNamingTheLine)
{
    testing_support::TempFolder folder;
    // "1.#QNAN" is how older Microsoft C runtimes print a NaN, and 1e309 is beyond the largest
    // double, about 1.8e308.
    for (const char* number : {"NaN", "1.#QNAN", "-Inf", "1e309"}) {
        SCOPED_TRACE(number);
        std::vector<std::string> parcel = parcelFileTitleLines("作業");
        for (const auto& l : {parcelStartLine("1", "一番", "1", "宅地"), boundaryPointLine("1", "P1"),
                              boundaryPointLine(number, "P2"), std::string(ParcelEndLine)})
            parcel.push_back(l);
        testing_support::putBytes(parcelFilePath(folder.path()), withoutLastBreak(parcel) + "\r\n");
        auto reader = ParcelReader::fromFile(parcelFilePath(folder.path()));
        AreaParcel p;
        testing_support::expectRefusedNamingLine([&] { nextAreaParcel(reader, p); }, "Parcelmaker.dat", 5, "");
    }
}

}  // namespace
}  // namespace zv::parcel

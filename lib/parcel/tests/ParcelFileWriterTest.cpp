// The parcel-file lines: the files in tests/data were written by the SIMA import and the
// contour program's break-line entry while each built its own lines; the shared writer
// must give the same bytes, and a file read back and written again must not change.
#include "parcel/AreaRecords.h"
#include "parcel/ParcelFile.h"
#include "parcel/ParcelFileWriter.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::parcel {
namespace {

using testing_support::fileBytes;
using testing_support::TempFolder;

const std::filesystem::path kData = ZV_PARCEL_TEST_DATA;

void writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines)
{
    text::TextWriter out(file);
    for (const auto& line : lines)
        out.line(line);
    out.close();
}

// The title lines (when the file has them) and the blocks of a parcel file as the reader
// gives them, written again through the writer.
std::vector<std::string> rewrite(const std::filesystem::path& file, bool titled)
{
    std::vector<std::string> lines;
    if (titled) {
        auto reader = text::ItemReader::fromFile(file);
        reader.lineInput();
        const std::string work = reader.lineInput();
        lines = parcelFileTitleLines(work.substr(std::string("作業名 ： ").size()));
    }
    auto reader = ParcelReader::fromFile(file);
    ParcelRecord r;
    ParcelBlock block;
    while (reader.next(r)) {
        if (r.tag == "D00")
            block = {text::trimmed(r.text(1)), text::trimmed(r.text(2)), r.text(3), r.text(4), {}};
        else if (r.tag == "B01")
            block.points.push_back({text::trimmed(r.text(1)), text::trimmed(r.text(2))});
        else if (r.tag == "D99") {
            const auto blockLines = parcelBlockLines(block);
            lines.insert(lines.end(), blockLines.begin(), blockLines.end());
        }
    }
    return lines;
}

TEST(ParcelFileWriterTest, BlocksEqualWhatTheImportAndTheBreakLinesWroteByteForByte)
{
    TempFolder folder;
    const std::string kyoukai = "境界点あいうえおかき";   // wider than the name field
    // The SIMA import: trimmed texts, point numbers of the point file.
    std::vector<std::string> imported = parcelFileTitleLines("工事 一");
    for (const ParcelBlock& b : std::vector<ParcelBlock>{
             {"1", "区画一", "1", "宅地", {{"21", "K1"}, {"22", kyoukai}, {"23", "13"}, {"21", "K1"}}},
             {"123456", "長い画地の名前が十五桁を超える", "2", "", {{"24", "ﾊﾝｶｸ14"}, {"22", kyoukai}}},
             {"3", "", "1", "田", {{"23", "13"}}}}) {
        const auto lines = parcelBlockLines(b);
        imported.insert(imported.end(), lines.begin(), lines.end());
    }
    // The break lines: the entry's numbers come right-aligned already.
    std::vector<std::string> breakLines;
    for (const ParcelBlock& b : std::vector<ParcelBlock>{
             {"1", "1", "2", "", {{"    7", "K7"}, {"   12", kyoukai}, {"99999", "ﾊﾝｶｸ"}}},
             {"123456", "123456", "2", "", {{"    1", ""}, {"    2", "P2"}}},
             {"3", "3", "2", "", {}}}) {
        const auto lines = parcelBlockLines(b);
        breakLines.insert(breakLines.end(), lines.begin(), lines.end());
    }
    const struct {
        const char* fixture;
        std::vector<std::string> lines;
        bool titled;
    } cases[] = {{"SimaImportParcels.dat", imported, true}, {"BreakLines.dat", breakLines, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::string before = fileBytes(kData / c.fixture);
        ASSERT_FALSE(before.empty());
        writeLines(folder / "written.dat", c.lines);
        EXPECT_EQ(fileBytes(folder / "written.dat"), before);
        writeLines(folder / "again.dat", rewrite(folder / "written.dat", c.titled));
        EXPECT_EQ(fileBytes(folder / "again.dat"), before);
    }
}

TEST(ParcelFileWriterTest, LinesKeepTheirColumnsWhateverTheTextWidth)
{
    const struct {
        std::string line, expected;
    } cases[] = {
        {parcelStartLine("7", "A", "1", "畑"), "D00,    7,A              ,1,畑"},
        {parcelStartLine("1234567", "", "2", ""), "D00,12345,               ,2,"},
        // A full-width character crossing column 15 gives way to a blank.
        {boundaryPointLine("12", "あいうえおかきく"), "B01,   12,あいうえおかき ,"},
        {boundaryPointLine("", "ｱｲｳ"), "B01,     ,ｱｲｳ            ,"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.line, c.expected);
    EXPECT_EQ(parcelBlockLines({"2", "X", "2", "", {}}), (std::vector<std::string>{"D00,    2,X              ,2,", "D99,"}));
}

TEST(AreaRecordsTest, RecordsReadBackUpToTheBlankNameAndTheFileEnd)
{
    TempFolder folder;
    const auto file = folder / AreaRecordFileName;
    EXPECT_TRUE(readAreaRecords(file).empty());   // no file, no records

    const AreaRecord first{"一番地あいうえおかき", "宅地", 123.456789, -1000.25, 2500.5};
    const AreaRecord second{"2", "田", 0.5, 1e6, -3e-4};
    const std::string bytes = encodeAreaRecord(first);
    ASSERT_EQ(bytes.size(), 54u);
    // The name is cut to 15 bytes without splitting a character; the area follows at byte 30.
    EXPECT_EQ(text::trimmed(decodeAreaRecord(bytes).name), "一番地あいうえ");
    EXPECT_EQ(bytes.substr(30, 8), std::string("\x0b\x0b\xee\x07\x3c\xdd\x5e\x40", 8));

    // A run of two parcels and its end record, as the older program left it over an
    // earlier run of four: the earlier run's last record still follows.
    testing_support::putBytes(file, encodeAreaRecord(first) + encodeAreaRecord(second) +
                                        encodeAreaRecord({"", "宅地", 1, 1, 1}) + encodeAreaRecord({"OLD4", "", 1, 1, 1}));
    auto records = readAreaRecords(file);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(text::trimmed(records[0].category), "宅地");
    EXPECT_EQ(records[0].area, first.area);
    EXPECT_EQ(records[0].centroidX, first.centroidX);
    EXPECT_EQ(records[1].centroidY, second.centroidY);
    EXPECT_EQ(text::trimmed(records[1].name), "2");

    // A record cut short at the end is a cut file, not one record fewer.
    testing_support::putBytes(file, fileBytes(file).substr(0, 54 + 20));
    EXPECT_EQ(testing_support::errorNumberOf([&] { readAreaRecords(file); }), text::err::InputPastEnd);
    EXPECT_THROW(decodeAreaRecord(bytes.substr(0, 53)), text::RuntimeError);
}

}  // namespace
}  // namespace zv::parcel

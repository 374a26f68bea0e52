// The record helpers shared by the field-book conversions: back-quote texts, comma
// records and label=value lines.
#include "fieldbook/bas_DensiyatyouData.h"
#include "fieldbook/RecordText.h"
#include "fieldbook/SectionFieldBook.h"
#include "HostileFiles.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::fieldbook {
namespace {

using namespace bas_DensiyatyouData;

TEST(RecordHelpersTest, TextAfterBackquote)
{
    const struct {
        const char* source;
        const char* result;
    } cases[] = {
        {"a`b`c", "c"}, {"abc", "abc"}, {"ab`", ""}, {"`", ""}, {"", ""}, {"測点`Ｐ１", "Ｐ１"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextAfterBackquote(c.source), c.result) << c.source;
}

TEST(RecordHelpersTest, SplitCommaFieldsStoresOnlyCommaEndedFields)
{
    const struct {
        std::string record;
        int stored;
        std::vector<std::string> slots;   // slots 1 to 9 after the split
    } cases[] = {
        {"A,B,,D,", 4, {"A", "B", "", "D", "old", "old", "old", "old", "old"}},
        {"A,B", 1, {"A", "old", "old", "old", "old", "old", "old", "old", "old"}},
        {",x,", 2, {"", "x", "old", "old", "old", "old", "old", "old", "old"}},
        {" a ,", 1, {" a ", "old", "old", "old", "old", "old", "old", "old", "old"}},
        {"1,2,3,4,5,6,7,8,9,10,", 9, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"Ｐ１,全角,", 2, {"Ｐ１", "全角", "old", "old", "old", "old", "old", "old", "old"}},
    };
    for (const auto& c : cases) {
        CommaSlots slots;
        slots.fill("old");
        EXPECT_EQ(SplitCommaFields(c.record, slots), c.stored) << c.record;
        EXPECT_EQ(std::vector<std::string>(slots.begin() + 1, slots.end()), c.slots) << c.record;
    }
}

TEST(RecordHelpersTest, SplitCommaFieldsLooksAtTheFirst128CharactersOnly)
{
    CommaSlots slots;
    slots.fill("old");
    // A field running past character 128 without a comma keeps characters up to 127.
    const std::string record = "ab," + std::string(200, 'x');
    EXPECT_EQ(SplitCommaFields(record, slots), 2);
    EXPECT_EQ(slots[1], "ab");
    EXPECT_EQ(slots[2], std::string(124, 'x'));
    EXPECT_EQ(slots[3], "old");
    // A comma beyond character 128 is not seen; double-byte characters count as one.
    const std::string wide = std::string("Ｐ") + std::string(126, 'y') + ",z,";
    slots.fill("old");
    EXPECT_EQ(SplitCommaFields(wide, slots), 1);
    EXPECT_EQ(charCount(slots[1]), 127);
}

TEST(RecordHelpersTest, SplitLabelValue)
{
    const struct {
        std::string line;
        std::string trimmed;
        int label;
        std::string value;
    } cases[] = {
        {" 7=123.4 ", "7=123.4", 7, "123.4"},
        {"92=r1", "92=r1", 92, "r1"},
        {"x=1", "x=1", 0, "1"},
        {"no label here", "no label here", 55, "kept"},                 // no "=": unchanged
        {"123456789012345=v", "123456789012345=v", 55, "kept"},       // "=" at 16
        {"12345678901=v", "12345678901=v", 0, "v"},                     // a label past 16 bits
        {"NaN=v", "NaN=v", 0, "v"},                                     // a label that is no finite number
    };
    for (const auto& c : cases) {
        std::string line = c.line;
        int16_t label = 55;
        std::string value = "kept";
        if (c.value == "v") {
            // Refused naming the book and the line, never the bare type mismatch or overflow.
            SCOPED_TRACE(c.line);
            testing_support::expectRefusedNamingLine([&] { SplitLabelValue(line, label, value, "GeoData.txt", 12); },
                                                     "GeoData.txt", 12, "");
            EXPECT_EQ(label, 55) << c.line;
            EXPECT_EQ(value, "kept") << c.line;
            continue;
        }
        SplitLabelValue(line, label, value);
        EXPECT_EQ(line, c.trimmed);
        EXPECT_EQ(label, c.label) << c.line;
        EXPECT_EQ(value, c.value) << c.line;
    }
}

TEST(RecordHelpersTest, ReadLabelBlockKeepsFourDistancesAndPackedAngles)
{
    auto in = text::RowReader::fromText("6=1.600\r\n7=45.3020\r\n8=90.1510\r\n9=100.5\r\n9=100.6\r\n"
                                        "9=3\r\n9=4\r\n9=5\r\n92=r 12\r\n4=AB\r\n93=\r\nnext\r\n",
                                        "GeoData.txt");
    double th = -1, h = -1, v = -1;
    int16_t set = -1;
    std::array<double, 4> dist{9, 9, 9, 9};
    std::string code;
    ReadLabelBlock(in, th, set, h, v, dist, code);
    EXPECT_DOUBLE_EQ(th, 1.6);
    EXPECT_DOUBLE_EQ(h, 45.302);
    EXPECT_DOUBLE_EQ(v, 90.151);
    EXPECT_EQ(dist, (std::array<double, 4>{100.5, 100.6, 3, 4}));
    EXPECT_EQ(set, 12);
    EXPECT_EQ(code, "AB");
    EXPECT_EQ(in.wholeLine(), "next");

    // Two distances only: 3 and 4 are 0; outputs without their label keep their values.
    auto two = text::RowReader::fromText("9=1\r\n9=2\r\n93=\r\n", "GeoData.txt");
    ReadLabelBlock(two, th, set, h, v, dist, code);
    EXPECT_EQ(dist, (std::array<double, 4>{1, 2, 0, 0}));
    EXPECT_DOUBLE_EQ(th, 1.6);
    EXPECT_EQ(set, 12);
}

TEST(RecordHelpersTest, ReadLabelBlockRefusesADamagedSightNamingBookAndLine)
{
    const struct {
        const char* text;
        const char* file;   // the name passed; "" for none
        const char* named;  // the name the refusal gives
        size_t line;
        const char* reason;   // how the refusal goes on after its line
    } cases[] = {
        {"6=1.6\r\n7=1\r\n", "GeoData.txt", "GeoData.txt", 2, "（視準の記録の途中でファイルが終わっています）"},
        {"6=1.6\r\n7=1\r\n", "", "観測生データ", 2, "（視準の記録の途中でファイルが終わっています）"},
        {"6=1.6\r\n92=r1\r\n93=\r\n", "GeoData.txt", "GeoData.txt", 2, "（セット番号「」が数字ではありません）"},
        {"92=r 1e99\r\n93=\r\n", "GeoData.txt", "GeoData.txt", 1, "（セット番号「1e9」が整数の範囲を超えています）"},
        {"6=1.6\r\nNaN=3\r\n93=\r\n", "GeoData.txt", "GeoData.txt", 2, ""},
        {"6=1.6\r\n99999999999=3\r\n93=\r\n", "GeoData.txt", "GeoData.txt", 2, "（ラベル「99999999999」が整数の範囲を超えています）"},
        {"6=\r\n93=\r\n", "GeoData.txt", "GeoData.txt", 1, "（ラベル 6 の値がありません）"},
        {"7=45.3x\r\n93=\r\n", "GeoData.txt", "GeoData.txt", 1, ""},
        // Read row by row as the field books are: a line of text without its "=" would
        // take the label and value of the line before (the angle read again as a distance).
        {"6=1.6\r\n7=45.3020\r\n45.3020\r\n93=\r\n", "GeoData.txt",
         "GeoData.txt", 3, "（ラベルの後に「=」がありません）"},
        // An angle the angle conversion cannot hold, kept packed here, is refused where it
        // stands rather than overflowing when the sight is reduced.
        {"6=1.6\r\n8=40000.0000\r\n93=\r\n", "GeoData.txt",
         "GeoData.txt", 2, "（2 番目の項目「40000.0000」が角度の範囲を超えています）"},
    };
    for (const auto& c : cases) {
        double th = 0, h = 0, v = 0;
        int16_t set = 0;
        std::array<double, 4> dist{};
        std::string code;
        auto in = text::RowReader::fromText(c.text, c.file);
        SCOPED_TRACE(c.text);
        EXPECT_THAT(testing_support::expectRefusedNamingLine([&] { ReadLabelBlock(in, th, set, h, v, dist, code); }, c.named,
                                                             c.line, ""),
                    ::testing::StartsWith(c.reason));
    }
}

TEST(RecordHelpersTest, SplitStationReadsThePoleStepOrRefusesNamingBookAndLine)
{
    double step = -1, offset = -1;
    SplitStation("P12.5-0.350", step, offset, "KOdnData.dat", 7);
    EXPECT_DOUBLE_EQ(step, 12.5);
    EXPECT_DOUBLE_EQ(offset, -0.35);
    // The last sign splits: a signed step keeps its own sign.
    SplitStation("P-2+1.25", step, offset, "KOdnData.dat", 7);
    EXPECT_DOUBLE_EQ(step, -2);
    EXPECT_DOUBLE_EQ(offset, 1.25);
    for (const char* code : {"P12.5", "P-0.350", "P12x-0.350", "P12.5-", "P12.5-0.3x", "PNaN-1"}) {
        SCOPED_TRACE(code);
        testing_support::expectRefusedNamingLine([&] { SplitStation(code, step, offset, "KOdnData.dat", 7); },
                                                 "KOdnData.dat", 7, "");
    }
}

}  // namespace
}  // namespace zv::fieldbook

// The H and I records of longitudinal and cross-section SIMA files: their bytes in both
// layouts and how SimaReader gives them back.
#include "exchange/SimaFile.h"
#include "exchange/SimaSectionRecords.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zv::exchange {
namespace {

// Field widths are counted in CP932, where a full-width character takes two bytes: 中心杭 fills 6 of
// the 15 name columns, though it is 9 bytes long in UTF-8.
size_t bytes(const std::string& line) { return text::toCp932(line).size(); }

TEST(SimaSectionRecordsTest, RouteLinesHoldTheirFieldsAtFixedBytes)
{
    const auto R = SimaSectionLayout::Route;
    struct Case {
        std::string line, expected;
        size_t size;
    };
    // The sizes follow from the columns: code and comma 4, name 15, distance 12, each height 10,
    // every field closed by a comma. So I02 has 4+16+13+11 = 44 bytes, I01 one height more (55),
    // and H01 adds its one-digit last item and a comma (57). An absent height keeps its ten
    // blanks, so the columns after it do not move.
    const std::vector<Case> cases = {
        {simaH01Line(R, "NO.1", 20.0, 12.35, 12.8, 1),
         "H01,NO.1           ,      20.000,    12.350,    12.800,1,", 57},
        {simaH01Line(R, "", 25.5, -1.5, std::nullopt, 2), "H01,               ,      25.500,    -1.500,          ,2,", 57},
        // A full-width name that would cross the last column leaves a blank there.
        {simaH01Line(R, "あいうえおかきく", 0, 0, std::nullopt, 1),
         "H01,あいうえおかき ,       0.000,     0.000,          ,1,", 57},
        {simaI01Line(R, "NO.2", 40.0, 10.0, 0.0), "I01,NO.2           ,      40.000,    10.000,     0.000,", 55},
        {simaI02Line(R, "中心杭", 0.0, 10.25), "I02,中心杭         ,       0.000,    10.250,", 44},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.line, c.expected);
        EXPECT_EQ(bytes(c.line), c.size) << c.line;
    }
    // The name goes into the second item and the first stays empty, which is why the reader test
    // below asks for field(2).
    EXPECT_EQ(simaH00Line("路線A"), "H00,,路線A,");
    EXPECT_EQ(simaI00Line(""), "I00,,,");
}

TEST(SimaSectionRecordsTest, RiverLayoutHasTenColumnNames)
{
    const auto V = SimaSectionLayout::River;
    // The name field is five columns narrower than in the route layout and the others keep their
    // widths, so H01 takes 57-5 = 52 bytes and I01 55-5 = 50.
    const std::string h01 = simaH01Line(V, "1K", 100.0, std::nullopt, std::nullopt, 1);
    EXPECT_EQ(h01, "H01,1K        ,     100.000,          ,          ,1,");
    EXPECT_EQ(bytes(h01), 52u);
    EXPECT_EQ(bytes(simaI01Line(V, "1K", 1, 2, 3)), 50u);
    EXPECT_EQ(simaI02Line(V, "", -3.5, 2.0), "I02,          ,      -3.500,     2.000,");
    EXPECT_EQ(simaRiverProfileComment("本川"), "Z00,/ 河川縦断 本川 /,");
}

TEST(SimaSectionRecordsTest, PileIsGroundHeadAndGroundAgain)
{
    const auto lines = simaPileLines(SimaSectionLayout::Route, "GL", 2.5, 10.0, simaRoutePileName(2.5), 10.6, "");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "I02,GL             ,       2.500,    10.000,");
    EXPECT_EQ(lines[1], "I02,方向杭         ,       2.500,    10.600,");
    EXPECT_EQ(lines[2], "I02,               ,       2.500,    10.000,");
    // The pile name depends on the size of the offset, not its sign: 0.00009 still counts as the
    // centre, while -0.0001 is already a direction pile.
    EXPECT_STREQ(simaRoutePileName(0.00009), SimaCentrePile);
    EXPECT_STREQ(simaRoutePileName(-0.0001), SimaDirectionPile);
}

TEST(SimaSectionRecordsTest, ReaderGivesTheWrittenFieldsBack)
{
    std::string file;
    for (const auto& l : simaHeaderLines(SimaSectionKind, SimaSectionKindCode, "工事"))
        file += l + "\r\n";
    EXPECT_EQ(file.substr(0, file.find('\r')), "Z00,／ Zorvatrine 縦・横断 Sima_Format ／,");
    const std::vector<std::string> lines = {
        SimaRouteProfileComment, simaH00Line("路線"),
        simaH01Line(SimaSectionLayout::Route, "NO.0", 0, 0, std::nullopt, 1), SimaH99Line,
        simaI00Line(""), simaI01Line(SimaSectionLayout::Route, "NO.1", 20, 10, 10.5),
        simaI02Line(SimaSectionLayout::Route, "中心杭", 0, 10.5), SimaI99Line};
    // These lines end in LF alone while the header lines above end in CR LF, so the reader has to
    // cope with both in one file.
    for (const auto& l : lines)
        file += l + "\n";
    file += "I02,X,1.5";   // short last line without its break
    auto reader = SimaReader::fromText(file);
    SimaRecord r;
    std::vector<std::string> codes;
    while (reader.next(r)) {
        codes.push_back(r.code);
        if (r.code == "H00") {
            EXPECT_EQ(r.field(2), "路線");
        }
        // field(1) is the first item after the code. The height given as nullopt was written as
        // ten blanks and must come back as an empty string.
        if (r.code == "H01") {
            EXPECT_EQ(r.field(1), "NO.0");
            EXPECT_EQ(r.field(4), "");
        }
        if (r.code == "I01") {
            EXPECT_DOUBLE_EQ(r.number(2), 20.0);
            EXPECT_DOUBLE_EQ(r.number(4), 10.5);
        }
        // The name tells the cut last line from the full I02 record before it. Its missing height
        // reads as empty instead of failing the line.
        if (r.code == "I02" && r.field(1) == "X") {
            EXPECT_DOUBLE_EQ(r.number(2), 1.5);
            EXPECT_EQ(r.field(3), "");
        }
    }
    // The header's Z01 line is absent here because the reader passes it over. The closing H99 and
    // I99 records are handed out, and so is the I02 that stands after the I99.
    const std::vector<std::string> expected = {"Z00", "G00", "Z00", "H00", "H01", "H99", "I00", "I01", "I02", "I99", "I02"};
    EXPECT_EQ(codes, expected);
}

// Names at their field's width in both layouts, numbers at the widths of their fields,
// negative, zero and at the last decimal, and absent heights: SimaReader gives each line's
// fields back as they went. A number its field would cut into another number, or write as
// asterisks, is refused naming the point; one that loses only trailing zeros is written.
TEST(SimaSectionRecordsTest, EdgeValuesReadBackAndAFieldThatCannotHoldItsNumberIsRefused)
{
    struct Row {
        SimaSectionLayout layout;
        std::string name;
        double added, offset;
        std::optional<double> height, second;
    };
    // The first row fills its fields: a 15-byte name, 99999999.999 and -9999999.999 in 12 columns,
    // -99999.999 in 10. 左岸距離標 fills the river layout's ten bytes, and half-width kana take one
    // byte each. The second row has a height of 0 and the third has none, which must stay
    // distinguishable.
    const std::vector<Row> rows = {
        {SimaSectionLayout::Route, "ABCDEFGHIJKLMNO", 99999999.999, -9999999.999, -99999.999, 99999.999},
        {SimaSectionLayout::Route, "測点一二三四五", -0.001, 99999999.999, 0, std::nullopt},
        {SimaSectionLayout::River, "ｶﾜ No.1 2", 0, 0.001, std::nullopt, -0.001},
        {SimaSectionLayout::River, "左岸距離標", 1234.567, -1234.567, 12.345, std::nullopt},
    };
    std::string file;
    for (const auto& r : rows) {
        file += simaH01Line(r.layout, r.name, r.added, r.height, r.second, 1) + "\r\n";
        // I02 takes no optional height, so an absent one goes in as 0 and is expected back as 0
        // below.
        file += simaI02Line(r.layout, r.name, r.offset, r.height.value_or(0)) + "\r\n";
    }
    auto reader = SimaReader::fromText(file);
    SimaRecord rec;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row wrote two records, H01 then I02, and they are read in the same order. A missing
        // one ends the test, since every later comparison would be against the wrong row.
        ASSERT_TRUE(reader.next(rec));
        EXPECT_EQ(rec.field(1), r.name);
        EXPECT_EQ(rec.number(2), r.added);
        // number() gives 0 for a blank field as well as for a written zero, so only the emptiness
        // of the text shows whether the height was absent.
        EXPECT_EQ(rec.field(3).empty(), !r.height);
        EXPECT_EQ(rec.number(3), r.height.value_or(0));
        EXPECT_EQ(rec.number(4), r.second.value_or(0));
        ASSERT_TRUE(reader.next(rec));
        EXPECT_EQ(rec.number(2), r.offset);
        EXPECT_EQ(rec.number(3), r.height.value_or(0));
    }

    // The call is kept as a function so that it throws inside the try block below, not while the
    // list is being built.
    struct Refused {
        std::function<std::string()> line;
        const char* refusal;
    };
    // 123456789.123 needs 13 characters and -123456.789 needs 11, one more than their fields hold.
    // 3e9 would fit as 3000000000.0, but it lies beyond a 32-bit integer and is refused for that.
    for (const Refused& c : {
             Refused{[] { return simaH01Line(SimaSectionLayout::Route, "NO.1", 123456789.123, 1, std::nullopt, 1); },
                     "点「NO.1」の追加距離が大きすぎて 12 桁の欄に書けません。"},
             Refused{[] { return simaI01Line(SimaSectionLayout::River, "No.2", 0, -123456.789, 0); },
                     "点「No.2」の地盤高が大きすぎて 10 桁の欄に書けません。"},
             Refused{[] { return simaI02Line(SimaSectionLayout::Route, "", 3e9, 0); },
                     "名前のない点の離れが大きすぎて 12 桁の欄に書けません。"},
         }) {
        try {
            c.line();
            // Reached only when the call returned a line, so a refusal that does not happen fails
            // the test too.
            ADD_FAILURE() << c.refusal;
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.description(), c.refusal);
        }
    }
    // With three decimals this takes 12 characters. Cut to ten it is -1000000.0, still the same
    // number, so it is written.
    EXPECT_EQ(simaI02Line(SimaSectionLayout::River, "No.3", 0, -1000000), "I02,No.3      ,       0.000,-1000000.0,");
}

}  // namespace
}  // namespace zv::exchange

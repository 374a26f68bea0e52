// Every river layout the suite writes, read back by its reader: the section results, the
// distance-marker table, the river longitudinal results and the JACIC exchange files.
// Names and numbers at the edges of their fields come back as they went; a value a field
// would cut into another is refused at writing, naming the station and the field, and the
// file written before stays as it was.
#include "river/bas_RivsectionPitch.h"
#include "river/JacicFiles.h"
#include "river/KyorihyoFile.h"
#include "river/RiverProfileResults.h"
#include "river/RivsectionKekka.h"
#include "river/RivsectionKekkaFile.h"
#include "river/RouteToRiverBed.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "WriteRefusal.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::river {
namespace {

using testing_support::TempFolder;

// One section point, written to the section results and to the JACIC section file. Both give
// distance and height columns that the extreme values must fit.
struct EdgePoint {
    std::string code;
    double distance, height;
};

// One station whose values are shared by the round trip tests. Each field must fit the narrowest
// column it is written to in those layouts, so widening a value for one test can make a writer in
// another refuse it.
struct EdgeStation {
    std::string name;       // 10 columns at most, as the station file holds it
    double added;           // 10 columns
    double left, right;     // 9 columns in the section results
    // Goes out as the last height of the section header and as the planned high water of the JACIC
    // base row.
    double fourth;
    // May be empty: the third station checks that a blank date reads back as an empty text.
    std::string date;
    std::vector<EdgePoint> points;
};

// Names filling their 10 columns (half-width, full-width, half-width kana, inner blanks);
// numbers filling their fields, negative, zero and at the last decimal.
const std::vector<EdgeStation> kStations = {
    {"ABCDEFGHIJ", 999999.999, 99999.999, -9999.999, 9999.999, "2024.05.12",
     {{"63", -99999.999, 99999.999}, {"2", 999999.999, -99999.999}, {"63", 0.001, -0.001}}},
    {"多摩川第一", -99999.999, -0.001, 0.001, 0, "2024.12.31", {{"1", 12.5, 0}, {"18", -12.5, 0.001}}},
    {"ﾀﾏｶﾞﾜ 1", 0, 0, 0, -9999.999, "", {{"53", 0.5, -0.5}}},
    {"No 1  2", 0.001, 12.345, 123.456, 0, "1999.01.01", {{"99", 0, 0}}},
};

// The bank added distances of the JACIC base rows, in their 12 columns.
const double kBankAdded[] = {99999999.999, -9999999.999, 0, 0.001};

// Builds the file from the writer's own lines and reads it back in file order: river name, then
// for each station its header, its points and its "99" line. The reader moves forward through the
// file, so the calls must follow that order.
TEST(RiverFilesRoundTrip, SectionResultsReadBackTheirEdgeValues)
{
    TempFolder site;
    std::vector<std::string> lines{"一級河川 多摩川"};
    for (const EdgeStation& s : kStations) {
        // The date comes before the fourth height in this initializer, although the file line
        // holds the height first and the date last.
        lines.push_back(RivsectionKekka::HeaderLine({s.name, s.added, s.left, s.right, s.date, s.fourth}));
        // In this layout "99" ends a station, so a point with that code cannot be written as data.
        // The fourth station, whose only point is a "99", therefore becomes a station without
        // points.
        for (const EdgePoint& p : s.points)
            if (p.code != "99")
                lines.push_back(RivsectionKekka::PlainPointLine(s.name, p.code, p.distance, p.height));
        lines.push_back("99,          ,");
    }
    lines.push_back(RivsectionKekka::kEndLine);
    text::atomicWriteLines(site / kSectionResultFile, lines);

    SectionResultReader in(site.path());
    EXPECT_EQ(in.riverName(), "一級河川 多摩川");
    for (const EdgeStation& s : kStations) {
        SCOPED_TRACE(s.name);
        // ASSERT is needed because the header is dereferenced below, and an absent one would be
        // undefined behaviour.
        const auto h = in.nextHeader();
        ASSERT_TRUE(h);
        EXPECT_EQ(h->name, text::trimmed(s.name));
        EXPECT_DOUBLE_EQ(h->addedDistance, s.added);
        EXPECT_DOUBLE_EQ(h->leftPileHeight, s.left);
        EXPECT_DOUBLE_EQ(h->rightPileHeight, s.right);
        EXPECT_DOUBLE_EQ(h->fourth, s.fourth);
        EXPECT_EQ(h->surveyDate, s.date);
        for (const EdgePoint& p : s.points) {
            if (p.code == "99")
                continue;
            const SectionPointLine read = in.nextPoint(s.name);
            EXPECT_EQ(read.code, p.code);
            EXPECT_DOUBLE_EQ(read.distance, p.distance);
            EXPECT_DOUBLE_EQ(read.elevation, p.height);
        }
        // The end line must come straight after the last point, which shows that no point was
        // added or lost.
        EXPECT_EQ(in.nextPoint(s.name).code, "99");
    }
    // The file's end line is no station header, so the reader returns an empty result instead of
    // failing.
    EXPECT_FALSE(in.nextHeader());
}

// A number text filling `width` columns with three decimals: 99...9.999 or -9...9.999.
std::string filling(int width, bool negative)
{
    // Four columns go to ".999" and one more to a minus sign. Width 8 gives "9999.999" or
    // "-999.999". The width must be at least 4, or 5 for a negative number, since a smaller one
    // would turn into a huge count in the cast.
    return (negative ? "-" + std::string(static_cast<size_t>(width - 5), '9') : std::string(static_cast<size_t>(width - 4), '9')) +
           ".999";
}

// The first row fills each column with a positive number, the second with a negative one, the
// third holds mostly "0" and the fourth is blank, so both extremes and both kinds of nothing pass
// through the twelve number fields.
TEST(RiverFilesRoundTrip, MarkerTableReadsBackItsEdgeValues)
{
    // Column widths in the order of MarkerCells::numbers. The fields array further down must keep
    // the same order, because both are matched by index alone.
    constexpr int kWidths[kMarkerNumberCount] = {12, 12, 8, 8, 8, 12, 12, 10, 10, 9, 9, 10};
    std::vector<MarkerCells> rows;
    for (size_t i = 0; i < kStations.size(); ++i) {
        MarkerCells c;
        c.name = kStations[i].name;
        for (int k = 0; k < kMarkerNumberCount; ++k)
            c.numbers[static_cast<size_t>(k)] = i == 2 ? "0" : i == 3 ? "" : filling(kWidths[k], i == 1);
        c.flag = std::to_string(i);
        rows.push_back(c);
    }
    // The roughness at its six decimals, and a discharge whose cut loses only zeros.
    rows[2].numbers[10] = "0.025000";
    // Ten characters in a 9-column field: the cut leaves "999999.00", which is still the same
    // number, so the writer must accept it.
    rows[2].numbers[9] = "999999.000";
    TempFolder site;
    // The work name and the river name are different, so the check at the end shows that the
    // reader picks the river name.
    writeMarkerTable(site.path(), "作業Ａ", "多摩川", rows);
    const std::vector<MarkerRow> read = readMarkerTable(site.path());
    // Stops on a wrong row count, as the loop indexes both lists with the same i.
    ASSERT_EQ(read.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        // Row numbers count from 1, in the order the rows were given.
        EXPECT_EQ(read[i].number, static_cast<int>(i + 1));
        EXPECT_EQ(read[i].name, text::trimmed(rows[i].name));
        // Lists the reader's named members in the order of the cells written, so that field k is
        // compared with numbers[k].
        const double fields[] = {read[i].ThalwegTD,  read[i].LeftCrossDist, read[i].LeftPileHeight, read[i].RightPileHeight,
                                 read[i].PileSpacing, read[i].LeftBankTD,   read[i].RightBankTD,    read[i].PlanLeveeHeight,
                                 read[i].PlanHWL,     read[i].PlanDischarge, read[i].Roughness,     read[i].PlanBed};
        // The expected value is what text::Val makes of the written text, so a blank cell is
        // expected to come back as 0.
        for (int k = 0; k < kMarkerNumberCount; ++k)
            EXPECT_DOUBLE_EQ(fields[k], text::Val(rows[i].numbers[static_cast<size_t>(k)])) << "field " << k;
        EXPECT_EQ(read[i].flag, static_cast<int>(i));
    }
    EXPECT_EQ(readMarkerRiverName(site.path()), "多摩川");
}

// Covers the 15 values of a row: the first station fills its columns with positive numbers, the
// second with negative ones, the third is 0 throughout and the fourth holds -0.001, the smallest
// step at three decimals.
TEST(RiverFilesRoundTrip, LongitudinalResultsReadBackTheirEdgeValues)
{
    std::vector<RiverProfileValues> rows;
    for (size_t i = 0; i < kStations.size(); ++i) {
        RiverProfileValues r;
        r.marker = kStations[i].name;
        for (int k = 0; k < 15; ++k) {
            // The three added distances at indexes 1 to 3 have 10 columns and the other values 8,
            // so the texts are 999999.999 and 9999.999 at most.
            const int width = k >= 1 && k <= 3 ? 10 : 8;
            r.values[k] = i == 2 ? 0 : i == 3 ? -0.001 : text::Val(filling(width, i == 1));
        }
        rows.push_back(r);
    }
    TempFolder site;
    // The name goes in with a trailing comma and must come back without it.
    writeRiverProfile(site.path(), "一級河川 多摩川,", rows);
    EXPECT_EQ(readRiverProfileName(site.path()), "一級河川 多摩川");
    const std::vector<RiverProfileRow> read = readRiverProfileRows(site.path());
    ASSERT_EQ(read.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].marker);
        EXPECT_EQ(read[i].marker, text::trimmed(rows[i].marker));
        // Columns count from 1 and the marker is the first, so values[0] is column 2 and
        // values[14] is column 16.
        for (int k = 0; k < 15; ++k)
            EXPECT_DOUBLE_EQ(read[i].columns[static_cast<size_t>(k) + 2], rows[i].values[k]) << "column " << k + 2;
    }
}

// Writes the base, section and left-bank files from the same stations, then reads all three and
// compares them station by station. The left value fills the left-hand fields and the right value
// the right-hand ones, so a swap of the two sides shows up.
TEST(RiverFilesRoundTrip, JacicFilesReadBackTheirEdgeValues)
{
    const jacic::RiverNames names{"8505050001", "", "多摩川"};
    // The base and bank files open with a line carrying the river names. The section file has no
    // such line here, because each section header carries the names itself.
    std::vector<std::string> base{jacic::baseFileFirstLine(names)}, section, bank{jacic::bankFileFirstLine(names, true)};
    for (const EdgeStation& s : kStations) {
        jacic::BaseRow b;
        b.station = s.name;
        b.distance = s.added;
        b.leftPile = b.leftLevee = b.lowestBed = s.left;
        b.rightPile = b.rightLevee = b.meanBed = s.right;
        b.surveyDate = s.date;
        // The pointer difference gives the station's index. It works only because s is a reference
        // into kStations; a copy in the loop would break it.
        b.leftBankAdded = kBankAdded[&s - kStations.data()];   // 12 columns
        // The sign is turned so that this column is tried with the opposite extreme; the check
        // below turns it back.
        b.rightBankAdded = -s.added;
        b.planHighWater = s.fourth;
        base.push_back(jacic::WriteBaseRow(b));
        jacic::SectionHeader h;
        h.station = s.name;
        h.distance = s.added;
        h.leftPile = h.leftWaterEdge = h.leftLeveeToe = h.leftInland = s.left;
        h.rightPile = h.rightWaterEdge = h.rightLeveeToe = h.rightInland = s.right;
        // Counts the fourth station's "99" point as well. Unlike the section results, this file
        // must return that code as an ordinary point.
        h.pointCount = static_cast<int>(s.points.size());
        h.surveyDate = s.date;
        h.names = names;
        section.push_back(jacic::WriteSectionHeader(h));
        for (const EdgePoint& p : s.points)
            section.push_back(jacic::WriteSectionPoint(s.name, p.code, p.distance, p.height));
        RiverStructure weir;
        weir.kind = Weir;
        // The leading blank must be gone after reading, where the marker is compared with the
        // trimmed station name.
        weir.leftMarker = " " + s.name;
        weir.leftDistance = s.added;
        weir.values[0] = s.left;
        // The flag true goes with the left-bank file, as in its first line above, and values[0]
        // comes back as the row's height.
        bank.push_back(jacic::structureBankRow(s.name, weir, true));
    }
    TempFolder folder;
    text::atomicWriteLines(folder / jacic::kBaseFile, base);
    text::atomicWriteLines(folder / jacic::kSectionFile, section);
    text::atomicWriteLines(folder / jacic::kLeftBankFile, bank);

    const jacic::BaseFile b = jacic::readBaseFile(folder / jacic::kBaseFile);
    EXPECT_EQ(b.names.code, names.code);
    EXPECT_EQ(b.names.waterSystem, "");
    EXPECT_EQ(b.names.river, names.river);
    const auto stations = jacic::readSectionFile(folder / jacic::kSectionFile);
    const auto banks = jacic::readBankFile(folder / jacic::kLeftBankFile);
    // The three lists are indexed together below, so a wrong length must stop the test first.
    ASSERT_EQ(b.rows.size(), kStations.size());
    ASSERT_EQ(stations.size(), kStations.size());
    ASSERT_EQ(banks.size(), kStations.size());
    for (size_t i = 0; i < kStations.size(); ++i) {
        const EdgeStation& s = kStations[i];
        SCOPED_TRACE(s.name);
        const jacic::BaseRow& r = b.rows[i];
        EXPECT_EQ(r.station, text::trimmed(s.name));
        for (const double v : {r.distance, -r.rightBankAdded})
            EXPECT_DOUBLE_EQ(v, s.added);
        EXPECT_DOUBLE_EQ(r.leftBankAdded, kBankAdded[i]);
        EXPECT_DOUBLE_EQ(stations[i].header.distance, s.added);
        for (const double v : {r.leftPile, r.leftLevee, r.lowestBed})
            EXPECT_DOUBLE_EQ(v, s.left);
        for (const double v : {r.rightPile, r.rightLevee, r.meanBed})
            EXPECT_DOUBLE_EQ(v, s.right);
        EXPECT_DOUBLE_EQ(r.planHighWater, s.fourth);
        EXPECT_EQ(r.surveyDate, s.date);
        const jacic::SectionHeader& h = stations[i].header;
        EXPECT_EQ(h.station, text::trimmed(s.name));
        for (const double v : {h.leftPile, h.leftWaterEdge, h.leftLeveeToe, h.leftInland})
            EXPECT_DOUBLE_EQ(v, s.left);
        for (const double v : {h.rightPile, h.rightWaterEdge, h.rightLeveeToe, h.rightInland})
            EXPECT_DOUBLE_EQ(v, s.right);
        // Checked before the loop so that a lost point is reported and not read beyond the list's
        // end.
        ASSERT_EQ(stations[i].points.size(), s.points.size());
        for (size_t k = 0; k < s.points.size(); ++k) {
            EXPECT_EQ(stations[i].points[k].code, s.points[k].code);
            EXPECT_DOUBLE_EQ(stations[i].points[k].distance, s.points[k].distance);
            EXPECT_DOUBLE_EQ(stations[i].points[k].height, s.points[k].height);
        }
        EXPECT_EQ(banks[i].structure, text::trimmed(s.name));
        EXPECT_EQ(banks[i].marker, text::trimmed(s.name));
        EXPECT_DOUBLE_EQ(banks[i].distance, s.added);
        EXPECT_DOUBLE_EQ(banks[i].height, s.left);
    }
}

// A value its field would cut into another number, a code cut into another code, a
// comma that would split a row: refused naming the station (or marker) and the field.
// Where a whole file is written, the file written before stays as it was.
TEST(RiverFilesRoundTrip, AValueItsFieldWouldCutIsRefusedNamingTheStation)
{
    // One refused write. The refusal is compared as a whole text, so the station, the field name
    // and the column width must all match.
    struct Case {
        const char* layout;
        // When set, the file is filled with old content first and must still hold it after the
        // refusal.
        const char* file;   // the file the writer replaces, or none for a line
        std::function<void(const std::filesystem::path&)> write;
        std::string refusal;
    };
    // Returns a writer to be run later, so [=] copies the field, the text and the name, which
    // would be gone by then if held by reference.
    const auto marker = [](int field, const std::string& text, const std::string& name = "No.1") {
        return [=](const std::filesystem::path& site) {
            MarkerCells c;
            c.name = name;
            c.numbers[static_cast<size_t>(field)] = text;
            // A valid row stands before the bad one, so the message must say the second row, and
            // the old file must survive although the first row could be written.
            writeMarkerTable(site, "作業", "多摩川", {MarkerCells{"No.0", {}, "0"}, c});
        };
    };
    // As with the marker table, the bad value sits in the second row, behind a valid one.
    const auto profile = [](int field, double value) {
        return [=](const std::filesystem::path& site) {
            RiverProfileValues r;
            r.marker = "No.2";
            r.values[field] = value;
            writeRiverProfile(site, "多摩川", {RiverProfileValues{"No.1", {}}, r});
        };
    };
    // The values are mostly just too wide for their fields: 1000000.125 takes 11 characters where
    // 10 fit, and -10000.125 takes 10 where 9 fit. The line writers throw before any file is
    // involved, so those cases name none.
    const std::vector<Case> cases = {
        {"section header", nullptr,
         [](const auto&) { RivsectionKekka::HeaderLine({"No.1", 1000000.125, 0, 0, "2024.05.12"}); },
         "測点「No.1」の追加距離が大きすぎて 10 桁の欄に書けません。"},
        {"section header", nullptr,
         [](const auto&) { RivsectionKekka::HeaderLine({"No.1", 0, -10000.125, 0, "2024.05.12"}); },
         "測点「No.1」の左岸杭高が大きすぎて 9 桁の欄に書けません。"},
        {"section header", nullptr,
         [](const auto&) { RivsectionKekka::HeaderLine({"No.1", 0, 0, 0, "2024.05.12", 3e9}); },
         "測点「No.1」の計画高水位が大きすぎて 9 桁の欄に書けません。"},
        {"section header", nullptr, [](const auto&) { RivsectionKekka::HeaderLine({"No,1", 0, 0, 0, ""}); },
         "測点「No,1」の名前にカンマがあり、書けません。"},
        {"section point", nullptr, [](const auto&) { RivsectionKekka::PlainPointLine("No.1", "2", -100000.125, 0); },
         "測点「No.1」の点（コード 2）の横断距離が大きすぎて 10 桁の欄に書けません。"},
        {"section point", nullptr,
         [](const auto&) { RivsectionKekka::PointLines("No.1", {"1", 5, 10, 12345678.125}); },
         "測点「No.1」の点（コード 1）の標高が大きすぎて 10 桁の欄に書けません。"},
        {"section point", nullptr, [](const auto&) { RivsectionKekka::PlainPointLine("No.1", "100", 0, 1); },
         "測点「No.1」の点のコード「100」は 2 桁の欄に書けません。"},
        // An offset the route sections hold in their 13 columns, transferred to a river.
        {"route to river", nullptr, [](const auto&) { riverSectionPointLine("NO.1", {0, 1234567.891, 10}); },
         "測点「NO.1」の点（コード 0）の横断距離が大きすぎて 10 桁の欄に書けません。"},
        // A hand-edited section file whose distance the pitch-divided copy cannot hold.
        {"pitch-divided sections", bas_RivsectionPitch::kPitchFile,
         [](const std::filesystem::path& site) {
             // The point lines are typed out because PlainPointLine would refuse 1234567.891
             // itself. The reader accepts the distance, and the refusal comes only when the copy
             // is written, naming the code 2 point.
             text::atomicWriteLines(site / kSectionResultFile,
                                    {"多摩川", RivsectionKekka::HeaderLine({"No.1", 0, 0, 0, ""}), "63,     0.000,     1.000",
                                     " 2,1234567.891,     1.000", "63,1234567.891,     1.000", "99,          ,",
                                     RivsectionKekka::kEndLine});
             bas_RivsectionPitch::RivsectionPitch(site, 10);
         },
         "測点「No.1」の点（コード 2）の横断距離が大きすぎて 10 桁の欄に書けません。"},
        {"marker table", kMarkerTableFile, marker(2, "-1234.567"),
         "距離標「No.1」（2 番）の左岸杭高が大きすぎて 8 桁の欄に書けません。"},
        {"marker table", kMarkerTableFile, marker(0, "12345678901.5"),
         "距離標「No.1」（2 番）の流心追加距離が大きすぎて 12 桁の欄に書けません。"},
        {"marker table", kMarkerTableFile, marker(0, "1", "No,1"), "距離標「No,1」（2 番）の名前にカンマがあり、書けません。"},
        {"longitudinal results", kRiverProfileFile, profile(8, -1234.567),
         "距離標「No.2」の最低河床が大きすぎて 8 桁の欄に書けません。"},
        {"longitudinal results", kRiverProfileFile, profile(1, 12345678.25),
         "距離標「No.2」の流心追加が大きすぎて 10 桁の欄に書けません。"},
        {"JACIC base row", nullptr,
         [](const auto&) {
             jacic::BaseRow b;
             b.station = "No.1";
             // With three decimals this takes 11 characters in a 10-column field; the other
             // members keep their defaults, so only the distance can be refused.
             b.distance = 1234567.891;
             jacic::WriteBaseRow(b);
         },
         "測点「No.1」の前の測点からの距離が大きすぎて 10 桁の欄に書けません。"},
        {"JACIC base row", nullptr,
         [](const auto&) {
             jacic::BaseRow b;
             b.station = "No.1";
             // Needs 13 characters even with two decimals, one more than the field has.
             b.rightBankAdded = -123456789.25;
             jacic::WriteBaseRow(b);
         },
         "測点「No.1」の右岸追加距離が大きすぎて 12 桁の欄に書けません。"},
        {"JACIC section header", nullptr,
         [](const auto&) {
             jacic::SectionHeader h;
             h.station = "No.1";
             // The ten digits before the decimal point already fill the field and leave no room
             // for decimals.
             h.rightInland = 2147483648.0;
             jacic::WriteSectionHeader(h);
         },
         "測点「No.1」の右岸堤内地盤高が大きすぎて 10 桁の欄に書けません。"},
        {"JACIC point", nullptr, [](const auto&) { jacic::WriteSectionPoint("No.1", "2", 0, -12345678.5); },
         "測点「No.1」の点（コード 2）の標高が大きすぎて 10 桁の欄に書けません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + ": " + c.refusal);
        // A new folder for each case, so that no file of an earlier case can affect the next.
        TempFolder site;
        if (c.file)
            testing_support::putBytes(site / c.file, "before\r\n");
        EXPECT_EQ(testing_support::refusalOf([&] { c.write(site.path()); }), c.refusal);
        if (c.file) {
            // Compares bytes, so a replaced, shortened or partly written file fails, as would a
            // changed line ending.
            EXPECT_EQ(testing_support::fileBytes(site / c.file), "before\r\n");
        }
    }
}

}  // namespace
}  // namespace zv::river

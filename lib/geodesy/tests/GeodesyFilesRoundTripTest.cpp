// Every entry file of the coordinate conversions the suite writes and reads back itself:
// the latitude/longitude conversion data in both directions, the conversion between
// plane systems and the point-to-point survey data. Names and values at the edges the
// entry windows allow come back as they were typed; a value its field would cut into
// another number is refused at writing, naming the row, and the file stays as it was.
#include "geodesy/CoordEntryFiles.h"
#include "geodesy/LatlonplaneDataFile.h"
#include "geodesy/TenkanDataFile.h"
#include "geodesy/ZoneswitchDataBlock.h"
#include "geodesy/ZoneswitchDataFile.h"
#include "site/EntryData.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::geodesy {
namespace {

using coord_entry::Direction;
using testing_support::TempFolder;

// A typed row: the name and the two number cells as the grid shows them.
struct Typed {
    std::string name, first, second;
};

// Names at the grids' 10 columns (half-width, full-width, half-width kana, inner blanks),
// numbers at the widest the cells hold, negative, zero, the last decimal, and empty.
struct Layout {
    const char* file;
    std::vector<Typed> rows;
    // Writes the rows as the entry window does, reads them back as names and numbers.
    std::function<std::vector<std::string>(const std::vector<Typed>&)> block;
    std::function<std::vector<Typed>(const std::filesystem::path&)> read;
};

std::string number(double v) { return text::plainNumber(v); }

std::vector<Layout> layouts()
{
    const std::vector<Typed> names = {
        {"ABCDEFGHIJ", "", ""}, {"境界杭一二", "", ""}, {"ｷｮｳｶｲｸｲ No", "", ""}, {"P 1  2", "", ""}};
    auto with = [&](std::vector<Typed> values) {
        for (size_t i = 0; i < values.size(); ++i) values[i].name = names[i].name;
        return values;
    };
    const auto latlon = [](Direction d, int system) {
        return [d, system](const std::vector<Typed>& rows) {
            std::vector<coord_entry::PointRow> grid;
            for (const auto& r : rows) grid.push_back({r.name, r.first, r.second, ""});
            return coord_entry::LatlonplaneBlock(d, "工事,一", system, grid);
        };
    };
    const auto readLatlon = [](const std::filesystem::path& f) {
        std::vector<Typed> out;
        for (const auto& p : readLatlonplaneData(f).points) out.push_back({p.name, number(p.first), number(p.second)});
        return out;
    };
    return {
        // Packed degrees with their 9 decimals, up to the 15 columns.
        {"Latlonplane.dat",
         with({{"", "35.042318460", "139.451234500"},
               {"", "-9999.595999999", "-179.595999999"},
               {"", "0.000000000", "-0.000000001"},
               {"", "", "20.000000000"}}),
         latlon(Direction::LatLonToPlane, 9), readLatlon},
        // X and Y with their 4 decimals at the cells' range.
        {"Latlonplane.dat",
         with({{"", "-99999999.9900", "99999999.9900"}, {"", "0.0000", "-0.0001"}, {"", "12345.6789", ""}}),
         latlon(Direction::PlaneToLatLon, 19), readLatlon},
        {"Zoneswitch.dat",
         with({{"", "-999999.000", "999999.000"}, {"", "0.000", "-0.001"}, {"", "", "1.500"}, {"", "123.456", ""}}),
         [](const std::vector<Typed>& rows) {
             std::vector<ZoneswitchPointRow> grid;
             for (const auto& r : rows) grid.push_back({r.name, r.first, r.second});
             return zoneswitchDataBlock("工事", 9, 10, grid);
         },
         [](const std::filesystem::path& f) {
             std::vector<Typed> out;
             for (const auto& p : readZoneswitchData(f).points) out.push_back({p.name, number(p.X), number(p.Y)});
             return out;
         }},
    };
}

TEST(GeodesyFilesRoundTripTest, EveryEntryBlockReadsBackWhatWasTyped)
{
    for (const auto& layout : layouts()) {
        SCOPED_TRACE(std::string(layout.file) + " " + layout.rows.front().first);
        TempFolder folder;
        const auto file = folder / layout.file;
        site::entry::appendLines(file, layout.block(layout.rows));
        const std::vector<Typed> read = layout.read(file);
        ASSERT_EQ(read.size(), layout.rows.size());
        for (size_t i = 0; i < read.size(); ++i) {
            SCOPED_TRACE(layout.rows[i].name);
            EXPECT_EQ(read[i].name, layout.rows[i].name);
            // An empty cell reads as 0, as the conversion programs take it.
            EXPECT_EQ(read[i].first, number(text::Val(layout.rows[i].first)));
            EXPECT_EQ(read[i].second, number(text::Val(layout.rows[i].second)));
        }
    }
}

// The point-to-point survey file: the header's route name and means at the edges of their
// 8 columns, rows with names at their 15 columns, distances at the cell's range, the
// "not measurable" -10 and the empty distance of a route's last point.
TEST(GeodesyFilesRoundTripTest, PointToPointDataReadsBackItsRowsAndHeader)
{
    struct Header {
        const char* route;
        double height, geoid;
    };
    for (const Header& h : {Header{"国道１２３号　第一工区 ﾀﾞｲ2", -999.999, 9999.999}, Header{"R", 0, -0.001}}) {
        SCOPED_TRACE(h.route);
        TempFolder folder;
        const auto file = folder / "KyoukaiTenkanData.dat";
        const std::vector<tenkan_data::Row> flat = {
            {"ABCDEFGHIJKLMNO", "9999.000"}, {"境界杭一二三四", "-10.000"}, {"ｷｮｳｶｲｸｲ No.1234", "0.001"}, {"P 1  2", ""}};
        const std::vector<tenkan_data::Row> mountain = {{"Q1", "-9999.000"}, {"Q2", "0.000"}};
        int no = 1;
        site::entry::appendLines(file, tenkan_data::HeaderLines(1, "工事", h.route, h.height, h.geoid));
        site::entry::appendLines(file, tenkan_data::RowLines(flat, tenkan_data::ClassFlat, no));
        site::entry::appendLines(file, tenkan_data::RowLines(mountain, tenkan_data::ClassMountain, no));
        site::entry::appendLines(file, {tenkan_data::EndLine(no)});

        const tenkan_data::Data d = tenkan_data::ReadData(file);
        EXPECT_EQ(d.header.routeName, h.route);
        EXPECT_DOUBLE_EQ(d.header.meanHeight, h.height);
        EXPECT_DOUBLE_EQ(d.header.meanGeoid, h.geoid);
        ASSERT_EQ(d.rows.size(), flat.size() + mountain.size());
        for (size_t i = 0; i < d.rows.size(); ++i) {
            const tenkan_data::Row& r = i < flat.size() ? flat[i] : mountain[i - flat.size()];
            SCOPED_TRACE(r.name);
            EXPECT_EQ(d.rows[i].name, r.name);
            EXPECT_EQ(d.rows[i].distance, r.distance);
            const bool measured = text::Val(r.distance) > 0.0001;
            EXPECT_EQ(d.rows[i].classText,
                      measured ? (i < flat.size() ? tenkan_data::ClassFlat : tenkan_data::ClassMountain) : "");
        }
    }
}

// A value its field would cut into another number: the block is refused before any line
// is written, naming the row and the field.
TEST(GeodesyFilesRoundTripTest, AValueItsFieldWouldCutIsRefusedNamingTheRow)
{
    using coord_entry::PointRow;
    struct Case {
        std::function<std::vector<std::string>()> block;
        std::string refusal;
    };
    const std::vector<Case> cases = {
        // 16 columns of a latitude: its last digit would be lost.
        {[] {
             return coord_entry::LatlonplaneBlock(Direction::LatLonToPlane, "", 9,
                                                  {{"A", "1.000000000", "2.000000000", ""},
                                                   {"B2", "123456.123456789", "1.000000000", ""}});
         },
         "2 行目の点「B2」の緯度が大きすぎて 15 桁の欄に書けません。"},
        {[] {
             return coord_entry::LatlonplaneBlock(Direction::PlaneToLatLon, "", 9,
                                                  {{"C", "1.0000", "-1234567890123.5", ""}});
         },
         "1 行目の点「C」のＹ座標が大きすぎて 15 桁の欄に書けません。"},
        {[] {
             return coord_entry::CorrectionBlock(coord_entry::CorrectionFile::Patch, coord_entry::CoordKind::PlaneXY, "",
                                                 "9", {{"D", "1.0000", "2.0000", "-123456789.5"}});
         },
         "1 行目の点「D」の標高が大きすぎて 11 桁の欄に書けません。"},
        {[] { return tenkan_data::HeaderLines(1, "", "第一", 12345.678, 0); },
         "路線「第一」の平均標高が大きすぎて 8 桁の欄に書けません。"},
        {[] { return tenkan_data::HeaderLines(2, "", "R", 0, -1000); },
         "路線「R」の平均ジオイド高が大きすぎて 8 桁の欄に書けません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        TempFolder folder;
        const auto file = folder / "data.dat";
        testing_support::putBytes(file, "before\r\n");
        try {
            site::entry::appendLines(file, c.block());
            ADD_FAILURE() << "written";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.description(), c.refusal);
        }
        EXPECT_EQ(testing_support::fileBytes(file), "before\r\n");
    }
    // A text wider than its field whose cut reads as the same number is written cut.
    EXPECT_EQ(coord_entry::LatlonplaneBlock(Direction::LatLonToPlane, "", 1,
                                            {{"A", "-99999999.990000000", "1.000000000", ""}})
                  .back(),
              "    1, A         ,-99999999.99000,    1.000000000,");
}

}  // namespace
}  // namespace zv::geodesy

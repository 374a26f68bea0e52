#pragma once
// A site of system 9 for the network diagram: the program folder with the DXF header
// template and the era file, the site's identity file and adjustment kind, and helpers
// that write the known-point data file and the reduced observations, and read back the
// sight lines and texts of the primitive list.
#include "control/files/AdjustmentKindFile.h"
#include "control/files/ReducedObservations.h"
#include "DxfAudit.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/testing/ScriptedDialogs.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zv::control::forms::testing {

struct KnownPoint {
    std::string name;
    double X, Y;
};
// One observation: the station (with its coordinates) and the sighted point.
struct Sight {
    std::string station;
    double X, Y;
    std::string sighted;
};

// A polyline of two vertices of the list, X north and Y east.
struct ListSegment {
    std::string layer;
    double X1, Y1, X2, Y2;
};
// A text of the list: its text, height field, layer and place.
struct ListText {
    std::string text, height, layer;
    double X, Y;
};

class NetworkSiteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        std::filesystem::create_directories(site());
        std::filesystem::create_directories(program());
        std::filesystem::copy_file(ZV_DXF_TEMPLATE, program() / "DXFhed.sav");
        auto& g = site::gs();
        g.GenbaFolder = site().string() + "/";
        g.ProgramFolder = program().string() + "/";
        g.WorkName = "北町基準点測量";
        g.AreaNo = 9;
        site::GenbaInfo info;
        info.CreationDate = "2024/05/06";
        info.Trvmax = 1000;
        info.AreaNo = 9;
        info.WorkName = g.WorkName;
        info.District = "北町地区";
        info.PlanningBody = "北町";
        info.WorkingBody = "測量株式会社";
        info.PeriodFromYear = "2024";
        site::writeGenbaInfo(g.GenbaFolder, info);
        site::writeEraFile({"令和", 2018});
        control::writeAdjustmentKind(site(), {1, 3});
    }
    void TearDown() override { site::resetState(); }

    std::filesystem::path site() const { return temp_.path() / "site"; }
    std::filesystem::path program() const { return temp_.path() / "program"; }
    bool exists(const std::string& name) const { return text::findFile(site(), name).has_value(); }

    void writeKnownPoints(const std::vector<KnownPoint>& points) const
    {
        std::vector<std::string> lines = {"** 既知点データ **", "北町基準点測量", "", "座標系,=, 9,",
                                          "平均縮尺係数,=,.9999,", "No,点名,X,Y,H,N,", "",};
        int n = 1;
        for (const auto& p : points)
            lines.push_back(std::to_string(n++) + "," + p.name + "," + text::plainNumber(p.X) + "," +
                            text::plainNumber(p.Y) + ",10.000,35.000,");
        text::atomicWriteLines(site() / "T_KititenData.dat", lines);
    }
    void writeSights(const std::vector<Sight>& sights) const
    {
        std::vector<control::ReducedObservation> records;
        for (const auto& s : sights) {
            control::ReducedObservation r;
            r.StationName = s.station;
            r.SightedName = s.sighted;
            r.StationX = s.X;
            r.StationY = s.Y;
            r.Mark = " ";
            records.push_back(r);
        }
        control::writeReducedObservations(site(), records);
    }

    std::vector<std::vector<std::string>> listRows() const
    {
        std::vector<std::vector<std::string>> rows;
        for (const auto& line : text::readLines(site() / "dxfmk1.csv")) {
            std::vector<std::string> fields;
            size_t start = 0;
            for (;;) {
                const size_t comma = line.find(',', start);
                fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
                if (comma == std::string::npos)
                    break;
                start = comma + 1;
            }
            rows.push_back(fields);
        }
        return rows;
    }
    // The polylines of a layer, each its vertices (X north, Y east).
    std::vector<std::vector<std::pair<double, double>>> polylines(const std::string& layer) const
    {
        std::vector<std::vector<std::pair<double, double>>> out;
        const auto rows = listRows();
        const auto isHeader = [](const std::string& f) {
            return f == "P" || f == "S" || f == "C" || f == "L" || f == "SO" || f == "M";
        };
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i][0] != "P" || rows[i][4] != layer)
                continue;
            std::vector<std::pair<double, double>> v;
            for (size_t j = i + 1; j < rows.size() && !isHeader(rows[j][0]); ++j)
                v.push_back({text::Val(rows[j][1]), text::Val(rows[j][0])});
            out.push_back(v);
        }
        return out;
    }
    std::vector<ListSegment> segments(const std::string& layer) const
    {
        std::vector<ListSegment> out;
        for (const auto& v : polylines(layer))
            if (v.size() == 2)
                out.push_back({layer, v[0].first, v[0].second, v[1].first, v[1].second});
        return out;
    }
    std::vector<ListText> texts() const
    {
        std::vector<ListText> out;
        const auto rows = listRows();
        for (size_t i = 0; i + 1 < rows.size(); ++i)
            if (rows[i][0] == "M")
                out.push_back({rows[i][1], rows[i][2], rows[i][4], text::Val(rows[i + 1][1]), text::Val(rows[i + 1][0])});
        return out;
    }
    // A copy: a pointer into the list would dangle once the next call reads it again.
    std::optional<ListText> textOf(const std::string& s) const
    {
        for (const auto& t : texts())
            if (t.text == s)
                return t;
        return std::nullopt;
    }

    testing_support::TempFolder temp_;
};

}  // namespace zv::control::forms::testing

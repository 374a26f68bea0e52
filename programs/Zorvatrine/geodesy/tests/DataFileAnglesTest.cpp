// The geodetic calculators' data files against a latitude or longitude the angle
// conversion cannot hold: 40 000° (the conversion keeps the degrees in a 16-bit integer)
// is refused by the file's reader naming the file and the line, never left to raise the
// bare overflow when the point is converted; a sound angle reads as written.
#include "calc/sub_Hr.h"
#include "GeodesySiteFixture.h"
#include "HostileFiles.h"
#include "text/RuntimeError.h"
#include "Zorvatrine/geodesy/bas_bl_Utm_keisan.h"
#include "Zorvatrine/geodesy/bas_BLH_XYZKeisan.h"
#include "Zorvatrine/geodesy/bas_LineVector.h"
#include "Zorvatrine/geodesy/bas_SA_Keisan.h"
#include "Zorvatrine/geodesy/bas_Touei_Keisan.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::zorvatrine::geodesy {
namespace {

class DataFileAngles : public testing::GeodesySiteTest {};

TEST_F(DataFileAngles, AnAngleBeyondTheConversionIsRefusedNamingFileAndLine)
{
    const auto deg = [](double packed) { return calc::sub_Hr::Hr(packed).degrees; };
    const auto toueiLines = [](const std::string& B, const std::string& L) {
        bas_Touei_Keisan::Texts t{{"T", B, L, "10", "1.5", "", ""}, {"R", "35", "135", "20", "1.5", "", ""}, "1000"};
        std::vector<std::string> lines = bas_Touei_Keisan::headerLines("作業");
        for (const auto& l : bas_Touei_Keisan::recordLines(t))
            lines.push_back(l);
        lines.push_back(bas_Touei_Keisan::endLine());
        return lines;
    };
    const auto vectorLines = [](size_t at, const std::string& line) {
        auto lines = bas_LineVector::dataLines(0, "作業", {"K", "35", "135"}, {{"A", "B", "0.001", "0.002", "0.003"}});
        lines.at(at) = line;
        return lines;
    };
    const struct {
        const char* file;
        std::function<std::vector<std::string>(const std::string& angle)> lines;
        std::function<double()> read;   // the value the reader kept of the angle
        bool degrees;                    // kept in decimal degrees, else packed as read
    } cases[] = {
        {bas_BLH_XYZKeisan::DataFileName,
         [](const std::string& a) { return bas_BLH_XYZKeisan::dataLines(0, "作業", {{"P1", "北緯", a, "東経", "135", "10"}}); },
         [&] { return bas_BLH_XYZKeisan::readDataFile(folder() / bas_BLH_XYZKeisan::DataFileName).points.at(0).geodetic.B; },
         true},
        {bas_BLH_XYZKeisan::DataFileName,
         [](const std::string& a) { return bas_BLH_XYZKeisan::dataLines(0, "作業", {{"P1", "北緯", "35", "東経", a, "10"}}); },
         [&] { return bas_BLH_XYZKeisan::readDataFile(folder() / bas_BLH_XYZKeisan::DataFileName).points.at(0).geodetic.L; },
         true},
        // The entry window writes the known point's angles with digit groups, which no
        // angle of a survey needs: the file edited by hand holds them as typed.
        {bas_LineVector::DataFileName, [&](const std::string& a) { return vectorLines(3, " 緯度(B), " + a + ","); },
         [&] { return bas_LineVector::readDataFile(folder() / bas_LineVector::DataFileName).B; }, true},
        {bas_LineVector::DataFileName, [&](const std::string& a) { return vectorLines(4, " 経度(L), " + a + ","); },
         [&] { return bas_LineVector::readDataFile(folder() / bas_LineVector::DataFileName).L; }, true},
        {bas_SA_Keisan::DataFileName,
         [](const std::string& a) { return bas_SA_Keisan::dataLines("作業", {{"A", "35", "135"}, {"B", a, "135.1"}}); },
         [&] { return bas_SA_Keisan::readDataFile(folder() / bas_SA_Keisan::DataFileName).at(0).radials.at(0).B; }, false},
        {bas_SA_Keisan::DataFileName,
         [](const std::string& a) { return bas_SA_Keisan::dataLines("作業", {{"A", "35", a}, {"B", "35.1", "135.1"}}); },
         [&] { return bas_SA_Keisan::readDataFile(folder() / bas_SA_Keisan::DataFileName).at(0).base.L; }, false},
        {bas_Touei_Keisan::DataFileName, [&](const std::string& a) { return toueiLines(a, "135"); },
         [&] { return bas_Touei_Keisan::readDataFile(folder() / bas_Touei_Keisan::DataFileName).at(0).one.B; }, false},
        {bas_Touei_Keisan::DataFileName, [&](const std::string& a) { return toueiLines("35", a); },
         [&] { return bas_Touei_Keisan::readDataFile(folder() / bas_Touei_Keisan::DataFileName).at(0).one.L; }, false},
        {bas_bl_Utm_keisan::DataFileName,
         [](const std::string& a) { return bas_bl_Utm_keisan::dataLines(1, "作業", 53, {{1, "P1", a, "135"}}); },
         [&] { return bas_bl_Utm_keisan::readDataFile(folder() / bas_bl_Utm_keisan::DataFileName).points.at(0).first; },
         false},
        {bas_bl_Utm_keisan::DataFileName,
         [](const std::string& a) { return bas_bl_Utm_keisan::dataLines(1, "作業", 53, {{1, "P1", "35", a}}); },
         [&] { return bas_bl_Utm_keisan::readDataFile(folder() / bas_bl_Utm_keisan::DataFileName).points.at(0).second; },
         false},
    };
    for (const auto& c : cases) {
        for (const char* angle : {"35.3020", "139.4530", "40000.0000", "-40000.0000", "32768"}) {
            SCOPED_TRACE(std::string(c.file) + " / " + angle);
            const std::vector<std::string> lines = c.lines(angle);
            putLines(c.file, lines);
            const double value = std::stod(angle);
            if (std::fabs(value) < 360) {
                EXPECT_DOUBLE_EQ(c.read(), c.degrees ? deg(value) : value);
                continue;
            }
            // The line the angle stands on, as the file numbers its lines: the one that
            // differs from the file of a sound angle.
            const std::vector<std::string> sound = c.lines("35.3020");
            ASSERT_EQ(sound.size(), lines.size());
            size_t line = 0;
            for (size_t i = 0; i < lines.size() && line == 0; ++i)
                if (lines[i] != sound[i])
                    line = i + 1;
            ASSERT_NE(line, 0u);
            testing_support::expectRefusedNamingLine(c.read, c.file, line, "が角度の範囲を超えています");
        }
    }
}

}  // namespace
}  // namespace zv::zorvatrine::geodesy

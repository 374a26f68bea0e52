#pragma once
// A fresh installation per test (the shared one of the test support: a program folder with
// its settings and the current-site file, one site with its identity file and point file),
// and the program-wide state set as the program's start-up would set it.
#include "InstalledSite.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace zv::pointregistry::testing {

struct Point {
    int32_t no;
    std::string name;
    double X = 0, Y = 0, H = 0;
    int16_t code = 0;
};

class PointregistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("zv_preg_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        makeSite(1000, 9);
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        site::resetState();
    }

    std::filesystem::path programFolder() const { return testing_support::installedProgramFolder(root_); }
    std::filesystem::path siteFolder() const { return testing_support::installedSiteFolder(root_); }
    std::filesystem::path sitePath(const std::string& name) const { return siteFolder() / name; }

    // The installation's settings, the current-site file, the identity file and an empty
    // point file of `capacity`; the program-wide state as after the program's start-up.
    void makeSite(int32_t capacity, int16_t areaNo)
    {
        testing_support::installSite(root_, {"点検", areaNo, capacity, true});
        auto& g = site::gs();
        g.Trvmax = capacity;
        g.AreaNo = areaNo;
        g.TrvLastNo = 0;
    }

    // Writes the points and the header.
    void writePoints(const std::vector<Point>& points, int32_t lastNo)
    {
        auto file = site::TrvFile::openCurrent();
        for (const auto& p : points) {
            site::TrvRecord r;
            r.Name = p.name;
            r.X = p.X;
            r.Y = p.Y;
            r.H = p.H;
            r.Code = p.code;
            file.write(p.no, r);
        }
        file.setLastNo(lastNo);
        file.flush();
        site::gs().TrvLastNo = lastNo;
    }
    // Points 1 .. n named "P<n>" at (n, 2n), height n / 10, code 1.
    void writeNumberedPoints(int32_t n)
    {
        std::vector<Point> points;
        for (int32_t i = 1; i <= n; ++i)
            points.push_back({i, "P" + std::to_string(i), double(i), 2.0 * i, i / 10.0, 1});
        writePoints(points, n);
    }

    site::TrvRecord record(int32_t n) const
    {
        site::TrvFile file(sitePath(site::TrvFileName), site::gs().Trvmax, false);
        return file.read(n);
    }
    int32_t headerLastNo() const
    {
        site::TrvFile file(sitePath(site::TrvFileName), site::gs().Trvmax, false);
        return file.lastNo();
    }
    std::string rawRecord(int32_t n) const
    {
        std::ifstream in(sitePath(site::TrvFileName), std::ios::binary);
        in.seekg(static_cast<std::streamoff>(n - 1) * site::TrvRecordLength);
        std::string bytes(site::TrvRecordLength, '\0');
        in.read(bytes.data(), site::TrvRecordLength);
        return bytes;
    }
    // The lines of a CP932 report, decoded, without their line ends.
    std::vector<std::string> reportLines(const std::string& name) const
    {
        return text::readLines(sitePath(name));
    }

    std::filesystem::path root_;
};

}  // namespace zv::pointregistry::testing

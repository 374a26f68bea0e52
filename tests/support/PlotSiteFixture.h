/*
 * Each test works in its own temporary folder, and SetUp resets the global state before storing
 * the folder path and point capacity there. The write helpers put files straight into that folder,
 * while writePoints also takes its capacity from the global state, so a test that changes Trvmax
 * must do so before calling it. TearDown deletes the folder and resets the state again for the
 * next test.
 */
#pragma once
// A fresh site folder per test with the program-wide state pointed at it, and helpers
// that write the site files the plot reads.
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/Files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace zv::forms::testing {

struct PointRow {
    int32_t no;
    std::string name;
    double X, Y, H;
    int16_t code = 0;
};

class PlotSiteTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps parallel runs of the same test apart.
        folder_ = std::filesystem::temp_directory_path() /
                  ("zv_plot_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                   std::to_string(::getpid()));
        // Clears what an interrupted run with the same process id may have left.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        site::resetState();
        site::gs().GenbaFolder = folder_.string() + "/";
        site::gs().Trvmax = 100;
    }
    void TearDown() override {
        // With an error code the removal reports failure without throwing, so the reset below
        // still runs.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        site::resetState();
    }

    const std::filesystem::path& folder() const { return folder_; }

    // A point file of capacity Trvmax holding `rows`, with the header `lastNo`.
    void writePoints(const std::vector<PointRow>& rows, int32_t lastNo) {
        const auto file = folder_ / site::TrvFileName;
        site::initialiseTrvFile(file, site::gs().Trvmax);
        site::TrvFile trv(file, site::gs().Trvmax);
        for (const auto& r : rows) {
            site::TrvRecord rec;
            rec.Name = r.name;
            rec.X = r.X;
            rec.Y = r.Y;
            rec.H = r.H;
            rec.Code = r.code;
            trv.write(r.no, rec);
        }
        // Taken from the caller, not derived from the rows, so a test can make the two disagree.
        trv.setLastNo(lastNo);
        trv.flush();
    }
    void writeLines(const std::string& name, const std::vector<std::string>& lines) {
        text::atomicWriteLines(folder_ / name, lines);
    }
    void writeBytes(const std::string& name, const std::string& bytes) { text::atomicWrite(folder_ / name, bytes); }
    bool exists(const std::string& name) const { return std::filesystem::exists(folder_ / name); }

private:
    std::filesystem::path folder_;
};

}  // namespace zv::forms::testing

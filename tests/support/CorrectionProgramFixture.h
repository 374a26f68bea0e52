#pragma once
// A mesh-grid correction program started on an installed site: the frame shown, its
// correction data file written, parameter files put beside the site, and the calculation
// window opened from the step panel.
#include "forms/CorrectionProgram.h"
#include "InstalledSite.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zv::testing_support {

template <class Frame, class CalcWindow>
class CorrectionProgramFixture : public ::testing::Test {
protected:
    // `system` is the site's coordinate system; `dataFile` and `banner` the program's
    // correction data file and its first line.
    CorrectionProgramFixture(int system, std::string dataFile, std::string banner)
        : system_(system), dataFile_(std::move(dataFile)), banner_(std::move(banner))
    {
    }

    void SetUp() override
    {
        installSite(temp_.path(), {"改正作業", system_, 1000, true});
        site::resetState();
        site::gs().ProgramFolder = programFolder().string() + "/";
        frame = std::make_unique<Frame>();
        frame->showFrame();
    }
    void TearDown() override
    {
        frame.reset();
        site::resetState();
    }
    std::filesystem::path programFolder() const { return temp_.path() / "program"; }
    std::filesystem::path siteFolder() const { return temp_.path() / "sites" / "Site1"; }

    // The data file: banner, work name and column titles, then `rows` as they stand.
    void writeData(const std::string& rows)
    {
        putBytes(siteFolder() / dataFile_,
                 text::toCp932(banner_ + "\r\n作業名 ： 改正作業\r\n    0,測点名,緯度,経度,標高,\r\n" + rows));
    }
    // A parameter file outside the site; its path.
    std::string parPath(const std::string& name, const std::string& bytes)
    {
        putBytes(temp_.path() / name, bytes);
        return (temp_.path() / name).string();
    }
    CalcWindow& openCalc()
    {
        frame->stepPanel()->cmdKeisan_Click();
        auto* calc = dynamic_cast<CalcWindow*>(frame->stepPanel()->calcWindow());
        EXPECT_NE(calc, nullptr);
        return *calc;
    }

    std::unique_ptr<Frame> frame;

private:
    TempFolder temp_;
    int system_;
    std::string dataFile_, banner_;
};

}  // namespace zv::testing_support

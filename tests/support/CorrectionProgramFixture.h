#pragma once
// A mesh-grid correction program started on an installed site: the frame shown, its
// correction data file written, parameter files put beside the site, and the calculation
// window opened from the step panel.
#include "FaultInjection.h"
#include "forms/CorrectionProgram.h"
#include "HostileFiles.h"
#include "InstalledSite.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "ui/testing/ScriptedDialogs.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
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

    // A run that stops on a damaged or missing data file or on a full disk keeps the
    // report of the run before byte for byte (looked at, so read-only) and says in one box
    // what stopped it; with room again the same run makes the same report. `rows` are the
    // sound data rows, `reportName` the report, `loadParameters` reads the parameter file
    // into the calculation window as the surveyor does, `finishedLine` is the list's line of
    // a normal end and `lastPoint` a name the report must hold.
    void expectStoppedRunsKeepTheReport(const std::string& rows, const std::string& reportName,
                                        const std::function<void(ui::testing::ScopedDialogs&, CalcWindow&)>& loadParameters,
                                        const std::string& finishedLine, const std::string& lastPoint)
    {
        namespace fs = std::filesystem;
        writeData(rows);
        const fs::path data = siteFolder() / dataFile_;
        const fs::path reportFile = siteFolder() / reportName;
        const std::string good = fileBytes(data);
        ui::testing::ScopedDialogs dialogs;
        ui::testing::ScopedLauncher viewer;
        const auto calcOnTable = [&]() -> CalcWindow& {
            CalcWindow& calc = openCalc();
            loadParameters(dialogs, calc);
            return calc;
        };
        calcOnTable().cmdStart_Click();
        const std::string report = fileBytes(reportFile);
        // The report looked at (made read-only), then the calculation window again.
        frame->stepPanel()->cmdKekka_Click();
        CalcWindow& calc = calcOnTable();
        ASSERT_THAT(report, ::testing::HasSubstr(lastPoint));
        const auto sound = treeState(siteFolder());
        ASSERT_EQ(fs::status(reportFile).permissions() & fs::perms::owner_write, fs::perms::none);
        const auto finished = [&] {
            if (calc.resultList() == nullptr)
                return false;
            const auto lines = calc.resultList()->lines();
            return std::find(lines.begin(), lines.end(), finishedLine) != lines.end();
        };
        // Each stop: one box, no word of a normal end, and the site as before the run.
        const auto stops = [&](const std::string& why) {
            const auto before = treeState(siteFolder());
            dialogs->expectMessage(ui::Answer::OK, "ｴﾗｰ", ::testing::HasSubstr(why));
            calc.cmdStart_Click();
            dialogs->verifyAllUsed();
            EXPECT_FALSE(finished());
            EXPECT_EQ(treeState(siteFolder()), before);
            EXPECT_EQ(fileBytes(reportFile), report);
        };
        for (const auto& c : hostileCasesNamed(good, {"NaN for numbers", "cut at 60 %", "empty", "folder"})) {
            SCOPED_TRACE(c.name);
            putHostile(data, c);
            stops("ｴﾗｰが発生しました。");
        }
        fs::remove_all(data);
        stops("ファイルが見つかりません。");

        putBytes(data, good);
        for (const std::uintmax_t free : fullDiskSizes(report.size())) {
            SCOPED_TRACE(free);
            SmallDisk disk(siteFolder(), free);
            if (!disk.available())
                GTEST_SKIP() << "this machine does not let a test mount a small disk";
            stops("ディスクの空き容量が不足しています。");
            EXPECT_EQ(treeState(siteFolder()), sound);
        }
        // With room for the report the same run goes through.
        SmallDisk roomy(siteFolder(), report.size() + 16384);
        ASSERT_TRUE(roomy.available());
        calc.cmdStart_Click();
        EXPECT_TRUE(finished());
        EXPECT_EQ(fileBytes(reportFile), report);
    }

    std::unique_ptr<Frame> frame;

private:
    TempFolder temp_;
    int system_;
    std::string dataFile_, banner_;
};

}  // namespace zv::testing_support

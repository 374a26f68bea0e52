// Every program ends when its main window closes, by each route a surveyor takes: its end
// button (after the question the program asks, answered はい) and the close box of its
// window (the title-bar X; Alt+F4 reaches the program as the same close request), and, in
// a frame without a menu, the close box of the frame's first window. Each
// program is started as the executable it is, offscreen, from a fresh program folder with
// one site, and driven by the lifetime driver (LifetimeDriver.cpp) loaded into it; the
// process must be gone within a few seconds of the close. Every window it showed on the way
// carries the suite's icon.
#include "InstalledSite.h"
#include "route/RoadsectionResults.h"
#include "SectionResultSamples.h"
#include "site/InstallationSettings.h"
#include "SitePoints.h"
#include "TempFolder.h"
#include "text/Files.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zv::testing_support {
namespace {

namespace fs = std::filesystem;

struct Route {
    std::string how;       // the driver's route: "close", "close:<window>", "end:<button text>"
    std::string question;  // the one box the program asks before it ends ("" when it asks none)
};

// What a program needs in its installation before its first window opens.
struct Needs {
    std::vector<std::string> siteFiles;  // result files it looks for (their presence is enough)
    bool geoid = false;                  // a geoid model set in the program folder
    bool points = false;                 // registered points in the point file
    std::string startBox;                // a box its start may show in a test (no tablet here)
    std::function<void(const fs::path& site)> fill;  // result files it reads before its window opens
};

Needs withFiles(std::vector<std::string> files)
{
    Needs n;
    n.siteFiles = std::move(files);
    return n;
}
Needs withGeoid()
{
    Needs n;
    n.geoid = true;
    return n;
}
Needs withPoints()
{
    Needs n;
    n.points = true;
    return n;
}
Needs withResults(std::function<void(const fs::path& site)> fill)
{
    Needs n;
    n.fill = std::move(fill);
    return n;
}
Needs startBox(std::string box)
{
    Needs n;
    n.startBox = std::move(box);
    return n;
}

struct ProgramCase {
    std::string program;
    std::vector<Route> routes;
    Needs needs;
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.program; }

// The question of the two programs that ask before they end.
constexpr const char* MainQuestion = "Zorvatrine | Zorvatrine を終了しますか ？";
constexpr const char* ReplotQuestion = "Zorvatrine | 区画整理 を終了しますか ？";

std::vector<Route> endAndClose(const std::string& end, const std::string& question = "")
{
    return {{"end:" + end, question}, {"close", question}};
}

// A frame without a menu whose first window (its step panel, its menu) is closed by its
// close box is left with nothing to show: the program ends too.
std::vector<Route> endCloseAndPanel(const std::string& end)
{
    std::vector<Route> routes = endAndClose(end);
    routes.push_back({"close-first-child", ""});
    return routes;
}

const std::vector<ProgramCase>& programs()
{
    static const std::vector<ProgramCase> table{
        {"Area", endAndClose("座標面積計算　終了"), {}},
        {"Axialine", endCloseAndPanel("終了"), {}},
        {"Bedexchange", endCloseAndPanel("終了"), {}},
        {"Cpsuite", endCloseAndPanel("終了"), withGeoid()},
        {"Crustdrift", endCloseAndPanel("終了"), {}},
        {"Damsediment", endCloseAndPanel("終了"), {}},
        {"Digitizer", endCloseAndPanel("終了"), startBox(" | ハードウェアが使用できません｡他のデバイスによってロックされています｡")},
        {"Earthvolume", endCloseAndPanel("終了"), {}},
        {"Freewalk", endAndClose("終了"), {}},
        {"Gridshift", endCloseAndPanel("終了"), {}},
        {"Heightnet", endCloseAndPanel("終了"), withGeoid()},
        {"Indiheight", endCloseAndPanel("終了"), {}},
        {"Indiprofile", endCloseAndPanel("終了"), {}},
        {"Instheight", endAndClose("終了"), {}},
        {"Latlonplane", endAndClose("終了"), {}},
        {"Linefitter", endCloseAndPanel("終了"), {}},
        // Its menu's "終了" leaves the frame with its toolbar; the frame's close ends it.
        {"Parcelmaker", {{"close", ""}, {"close-first-child", ""}}, {}},
        {"Pointaudit", endCloseAndPanel("終了"), withGeoid()},
        {"Pointdrafter", endCloseAndPanel("終了"), {}},
        {"Pointplotter", endCloseAndPanel("ＣＡＮ"), withPoints()},
        {"Pointregistry", endCloseAndPanel("終了"), {}},
        {"Polywalk", endCloseAndPanel("終了"), withGeoid()},
        {"Prepcalc", endCloseAndPanel("終了"), {}},
        {"Profdrafter",
         {{"end:終了", ""}, {"close", ""}, {"close:frmProfdrafter", ""}},
         // The longitudinal results with their heading line (an empty file is refused).
         withResults([](const fs::path& site) { text::atomicWriteLines(site / "RoadprofileKekka.sav", {"路線名 ： R1"}); })},
        {"Quicknet", endCloseAndPanel("終了"), withGeoid()},
        {"Radialobs", endCloseAndPanel("終了"), {}},
        {"Replotting", endAndClose("終了", ReplotQuestion), {}},
        {"Reportviewer", endAndClose("終了(X)"), {}},
        {"Reservoirvol", endCloseAndPanel("終了"), {}},
        {"Rigornet", endCloseAndPanel("終了"), withGeoid()},
        {"Rivdrafter",
         {{"end:終了", ""}, {"close", ""}, {"close:frmRivdrafter", ""}},
         withResults([](const fs::path& site) { writeRiverSections(site); })},
        {"Rivsection", endCloseAndPanel("終了"), {}},
        {"Roadprofile", endCloseAndPanel("終了"), {}},
        {"Roadsection", endCloseAndPanel("終了"), {}},
        {"Sectdrafter",
         {{"end:終了", ""}, {"close", ""}, {"close:frmSectdrafter", ""}},
         withResults([](const fs::path& site) {
             text::atomicWriteLines(site / route::kRoadsectionKekkaFile,
                                    {"国道１号,", route::roadsectionStationLine("No.1", 0, 12.5, 12.5),
                                     route::roadsectionPointLine(-5, 12.0, 0, "GL"),
                                     route::roadsectionPointLine(5, 12.2, 0, "GL"), route::kRoadsectionStationEnd,
                                     route::kRoadsectionEndLine});
         })},
        // Its step panel's "終了" leaves the frame with its toolbar; the frame's close ends it.
        {"Sectprops", {{"close", ""}, {"close-first-child", ""}}, {}},
        {"Sedimentvol", endCloseAndPanel("終了"), {}},
        {"Simxform", endCloseAndPanel("終了"), {}},
        {"Spotpicker", endCloseAndPanel("終了"), {}},
        {"Spotprofile", endCloseAndPanel("終了"), {}},
        {"Stakecoords", endCloseAndPanel("終了"), withFiles({"Axialine.sav"})},
        {"Tabletarea", endCloseAndPanel("終了"), startBox(" | ハードウェアが使用できません｡他のデバイスによってロックされています｡")},
        {"Uniflowcalc", endCloseAndPanel("終了"), {}},
        {"Varflowcalc", endCloseAndPanel("終了"), {}},
        {"Verazov", endCloseAndPanel("終了"), {}},
        {"Vertical", endAndClose("終了"), withGeoid()},
        {"Zoneswitch", endAndClose("終了"), {}},
        {"Zorvatrine", endAndClose("Zorvatrine の終了", MainQuestion), {}},
        {"Sernavisor", endAndClose("ｱﾌﾟﾘｹｰｼｮﾝの終了(X)"), startBox("COMポートを開く | (dialog)")},
    };
    return table;
}

// One started program: its own installation, so that no two runs share a file.
class StartedProgram {
public:
    StartedProgram(const ProgramCase& c, const Route& route) : route_(route)
    {
        installSite(folder_.path(), {});
        for (const std::string& name : c.needs.siteFiles)
            QFile(QString::fromStdString((installedSiteFolder(folder_.path()) / name).string())).open(QIODevice::WriteOnly);
        if (c.needs.fill) c.needs.fill(installedSiteFolder(folder_.path()));
        if (c.needs.geoid) site::writeGeoidPathFile({"/g/1.asc", "/g/2.asc", "/g/3.asc", "2011"});
        if (c.needs.points)
            putSitePoints(installedSiteFolder(folder_.path()).string() + "/", InstalledSiteOptions{}.capacity,
                          {{1, "T1", 100.0, 200.0}, {2, "T2", 150.0, 260.0}});
        // The program folder is the executable's own: a link to the built program there.
        const fs::path built = fs::path(ZV_PROGRAM_DIR) / c.program;
        const fs::path exe = installedProgramFolder(folder_.path()) / c.program;
        std::error_code ec;
        fs::create_hard_link(built, exe, ec);
        if (ec) fs::copy_file(built, exe);
        log_ = folder_.path() / "driver.log";

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_PLUGIN_PATH", ZV_DRIVER_DIR);
        env.insert("QT_QPA_GENERIC_PLUGINS", "zvlifetimedriver");
        env.insert("ZV_LIFETIME_ROUTE", QString::fromStdString(route.how));
        env.insert("ZV_LIFETIME_LOG", QString::fromStdString(log_.string()));
        env.insert("LD_LIBRARY_PATH", ZV_PROGRAM_DIR);
        env.insert("XDG_CONFIG_HOME", QString::fromStdString((folder_.path() / "config").string()));
        env.insert("HOME", QString::fromStdString(folder_.path().string()));
        process_.setProcessEnvironment(env);
        process_.setProgram(QString::fromStdString(exe.string()));
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start();
    }

    ~StartedProgram()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(2000);
        }
    }

    QProcess& process() { return process_; }
    const Route& route() const { return route_; }

    std::vector<std::string> log() const
    {
        std::vector<std::string> lines;
        QFile file(QString::fromStdString(log_.string()));
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray& line : file.readAll().split('\n'))
                if (!line.isEmpty()) lines.push_back(line.toStdString());
        return lines;
    }

    bool routeTaken() const
    {
        for (const std::string& line : log())
            if (line == "route " + route_.how) return true;
        return false;
    }

private:
    TempFolder folder_;
    Route route_;
    fs::path log_;
    QProcess process_;
};

std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& l : lines) all += "  " + l + "\n";
    return all;
}

class ProgramLifetimeTest : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramLifetimeTest, EndsWhenItsMainWindowCloses)
{
    const ProgramCase& c = GetParam();
    ASSERT_TRUE(fs::exists(fs::path(ZV_PROGRAM_DIR) / c.program)) << c.program << " is not built";
    // The routes run side by side, each program in its own folder.
    std::vector<std::unique_ptr<StartedProgram>> runs;
    for (const Route& route : c.routes) runs.push_back(std::make_unique<StartedProgram>(c, route));

    // Start-up takes its time on a busy machine; the end after the close must not.
    constexpr int StartLimitMs = 20000, EndLimitMs = 5000;
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> closedAt(runs.size(), -1);
    for (;;) {
        bool waiting = false;
        for (size_t i = 0; i < runs.size(); ++i) {
            StartedProgram& run = *runs[i];
            if (run.process().state() == QProcess::NotRunning) continue;
            if (closedAt[i] < 0 && run.routeTaken()) closedAt[i] = clock.elapsed();
            const bool late = closedAt[i] >= 0 ? clock.elapsed() - closedAt[i] > EndLimitMs
                                               : clock.elapsed() > StartLimitMs;
            if (!late) waiting = true;
        }
        if (!waiting) break;
        QThread::msleep(50);
        for (auto& run : runs) run->process().waitForFinished(0);
    }

    for (size_t i = 0; i < runs.size(); ++i) {
        StartedProgram& run = *runs[i];
        const std::vector<std::string> log = run.log();
        SCOPED_TRACE(c.program + " by " + run.route().how + "; the driver saw:\n" + joined(log) +
                     "output:\n" + run.process().readAll().toStdString());
        std::vector<std::string> before, after, iconless;
        bool shown = false;
        for (const std::string& line : log) {
            if (line.rfind("main ", 0) == 0) shown = true;
            if (line.rfind("box before: ", 0) == 0) before.push_back(line.substr(12));
            if (line.rfind("box after: ", 0) == 0) after.push_back(line.substr(11));
            if (line.rfind("icon missing: ", 0) == 0) iconless.push_back(line.substr(14));
        }
        EXPECT_TRUE(shown) << "the program never showed its main window";
        for (const std::string& box : before)
            EXPECT_EQ(box, c.needs.startBox) << "a box at start";
        EXPECT_TRUE(run.routeTaken()) << "the route could not be taken";
        EXPECT_TRUE(iconless.empty()) << "windows without the suite's icon:\n" << joined(iconless);
        const std::vector<std::string> asked =
            run.route().question.empty() ? std::vector<std::string>{} : std::vector<std::string>{run.route().question};
        EXPECT_EQ(after, asked) << "the boxes after the close";
        EXPECT_EQ(run.process().state(), QProcess::NotRunning) << "the process goes on after its window closed";
        if (run.process().state() == QProcess::NotRunning) {
            EXPECT_EQ(run.process().exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(run.process().exitCode(), 0);
        }
    }
}

std::string caseName(const ::testing::TestParamInfo<ProgramCase>& info) { return info.param.program; }

INSTANTIATE_TEST_SUITE_P(Programs, ProgramLifetimeTest, ::testing::ValuesIn(programs()), caseName);

}  // namespace
}  // namespace zv::testing_support

int main(int argc, char** argv)
{
    // The processes are watched from this one's event loop thread.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

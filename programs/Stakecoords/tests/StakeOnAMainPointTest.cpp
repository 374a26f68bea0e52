// A plus stake typed at the chainage a main point is printed with, carried through the
// route survey as a surveyor runs it: the centreline program takes the stake as the main
// point, the cross-section program computes the section under the typed name, and the
// point-coordinate program puts that section on the main point's normal, without a stop.
#include "frmAxialine.h"
#include "frmAxialineKeisan.h"
#include "frmRoadsection.h"
#include "frmRoadsectionKeisan.h"
#include "frmStakecoords.h"
#include "InstalledSite.h"
#include "MDIAxialine.h"
#include "MDIRoadsection.h"
#include "MDIStakecoords.h"
#include "route/bas_RoadsectionDataFile.h"
#include "route/RoadsectionResults.h"
#include "site/Globals.h"
#include "StakecoordsFixture.h"
#include "text/LegacyText.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace zv::stakecoords {
namespace {

using ui::Answer;
using ui::testing::ScopedDialogs;
namespace data = route::bas_RoadsectionDataFile;

class StakeOnAMainPoint : public tests::StakecoordsSite {
protected:
    void SetUp() override
    {
        testing_support::installSite(folder_.path(), {"杭の作業", 9, 1000, true});
        site::resetState();
        site::gs().ProgramFolder = (folder_.path() / "program").string() + "/";
        site_ = testing_support::installedSiteFolder(folder_.path());
    }
    void TearDown() override { site::resetState(); }

    // The cross-section field book typed by hand: each station a pile and a point 5 m to
    // either side.
    void putFieldBook(const std::vector<std::string>& stations)
    {
        std::vector<std::string> l = data::handHeaderLines(1, "杭の作業", "試験路線");
        for (const std::string& station : stations) {
            data::HandConditions c;
            c.station = station;
            c.date = "2026/12/01";
            l.push_back(data::handXy1(c));
            l.emplace_back("Xy2,");
            const std::string pile[5] = {"C", "", "", "", ""};
            const std::string left[5] = {"1", "5.000", "10.000", "", "AS"};
            const std::string right[5] = {"2", "5.000", "12.000", "", "AS"};
            l.push_back(data::handRow("Xy3", pile));
            l.push_back(data::handRow("XyL", left));
            l.push_back(data::handRow("XyR", right));
            l.push_back(data::separator("LeE", 59));
        }
        l.emplace_back(data::kEndLine);
        text::atomicWriteLines(site_ / data::kRouteHandFile, l);
    }

    // Each point of Stakecoords.sim by name: X and Y.
    std::map<std::string, std::pair<double, double>> simPoints() const
    {
        std::map<std::string, std::pair<double, double>> out;
        for (const std::string& line : simLines()) {
            if (line.rfind("A01,", 0) != 0)
                continue;
            const auto items = text::lineItems(line);
            out[text::trimmed(items.at(2))] = {text::Val(items.at(3)), text::Val(items.at(4))};
        }
        return out;
    }
};

// A simple curve of radius 100 from (0, 0) through IP (200, 0) to (200, 200), stations
// every 20 m: SP1 at 178.53982 (the tangent there at 45 degrees, at (100 + 100 h,
// 100 - 100 h), h = 1/√2), EC1 at 257.07963; the book prints them 178.540 and 257.080,
// and the surveyor types the stakes and sections NO.8+18.540 and NO.12+17.080 from it.
TEST_F(StakeOnAMainPoint, SectionsTypedAtTheMainPointsPrintedChainagesGetTheirPoints)
{
    const double h = std::sqrt(0.5);
    writeData({{0, 0, 0}, {200, 0, 1, 0, 100}, {200, 200, 7}}, {178.540, 257.080});
    {
        axialine::MDIAxialine frame;
        frame.showFrame();
        ASSERT_NE(frame.panel(), nullptr);
        frame.panel()->cmdKeisan->click();
        axialine::frmAxialineKeisan* k = frame.panel()->computationWindow();
        ASSERT_NE(k, nullptr);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "中心線・幅杭座標計算", "**  計算 終了  **");
        k->cmdStart->click();
    }
    // One record at each main point, under its own name: the stakes are those points.
    for (const char* main : {"SP1", "EC1"})
        EXPECT_TRUE(record(main).has_value()) << main;
    for (const auto& r : records())
        EXPECT_FALSE(r.Code == 2 && (std::fabs(r.TD - 178.540) < 0.001 || std::fabs(r.TD - 257.080) < 0.001))
            << r.STA;

    writeProfile({{"NO.8", 160, 11}, {"NO.8+18.540", 178.540, 11}, {"NO.9", 180, 11}, {"NO.12+17.080", 257.080, 11}});
    putFieldBook({"NO.8+18.540", "NO.9", "NO.12+17.080"});
    {
        roadsection::MDIRoadsection frame;
        frame.showFrame();
        ASSERT_NE(frame.panel(), nullptr);
        frame.panel()->cmdKeisan->click();
        roadsection::frmRoadsectionKeisan* dialog = frame.panel()->computeDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->cmdStart->click();
        ASSERT_EQ(site::gs().AbortFlag, 0);
    }
    const auto sections = route::readRoadsectionResults(site_);
    ASSERT_TRUE(sections);
    std::vector<std::string> names;
    for (const auto& s : sections->stations)
        names.push_back(s.name);
    ASSERT_EQ(names, (std::vector<std::string>{"NO.8+18.540", "NO.9", "NO.12+17.080"}));

    {
        MDIStakecoords frame;
        frame.showFrame();
        frmStakecoords* d = frame.dialog();
        ASSERT_NE(d, nullptr);
        d->Option7->click();
        d->cmdKeisan->click();
        EXPECT_EQ(site::gs().AbortFlag, 0);
    }
    // Every point of a stake's section lies within 5 m of its main point on the normal
    // there: SP1's (tangent at 45 degrees) and EC1's (tangent along +Y).
    struct Normal {
        const char* section;
        double X, Y, tangentX, tangentY;
    };
    const Normal normals[] = {
        {"NO.8+18.540", 100 + 100 * h, 100 - 100 * h, h, h},
        {"NO.12+17.080", 200, 100, 0, 1},
    };
    const auto points = simPoints();
    for (const Normal& n : normals) {
        SCOPED_TRACE(n.section);
        int onIt = 0;
        for (const auto& [name, xy] : points) {
            if (name.rfind(n.section, 0) != 0)
                continue;
            const double along = (xy.first - n.X) * n.tangentX + (xy.second - n.Y) * n.tangentY;
            const double off = std::hypot(xy.first - n.X, xy.second - n.Y);
            EXPECT_NEAR(along, 0, 0.001) << name;
            EXPECT_LE(off, 5.001) << name;
            ++onIt;
        }
        EXPECT_GE(onIt, 2);
    }
    EXPECT_TRUE(std::any_of(points.begin(), points.end(), [](const auto& p) { return p.first.rfind("NO.9", 0) == 0; }));
}

}  // namespace
}  // namespace zv::stakecoords

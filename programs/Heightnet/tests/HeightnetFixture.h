#pragma once
// A fresh installation per test: a program folder with its settings and the current-site
// file, one site with its identity file, and the program-wide state as the program's
// start-up leaves it.
#include "control/files/LevelDataFile.h"
#include "frmHeightnet.h"
#include "frmLevelKeisan.h"
#include "HeightnetState.h"
#include "InstalledSite.h"
#include "site/bas_GenbaKanri.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/ProgramSettings.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace zv::heightnet::testing {

// Known A 10 m and B 12 m, junction J assumed 11 m; A -> J 1.0100 m and J -> B 0.9800 m,
// each over 1 km.
inline std::vector<std::string> workedLevelData(const std::string& endOfFirstRoute = "J")
{
    std::vector<std::string> l = control::levelBannerLines("水準試験");
    l.push_back(control::levelPointLine(2, "A", "10.0000", ""));
    l.push_back(control::levelPointLine(3, "B", "12.0000", ""));
    l.push_back(control::levelJunctionHeader(4));
    l.push_back(control::levelPointLine(5, "J", "11.0000", ""));
    l.push_back(control::levelObservationHeader(6));
    l.push_back(control::levelReferenceDateLine(7, ""));
    l.push_back(control::levelRouteLine(8, "R1"));
    l.push_back(control::levelColumnTitleLine(9));
    l.push_back(control::levelSectionLine(10, {"", "A", "1.000", "1.0100", "1.0100", "", "", "", "", "観測A"}));
    l.push_back(control::levelEndPointLine(11, endOfFirstRoute));
    l.push_back(control::levelRouteLine(12, "R2"));
    l.push_back(control::levelColumnTitleLine(13));
    l.push_back(control::levelSectionLine(14, {"", "J", "1.000", "0.9800", "0.9800", "", "", "", "", "観測A"}));
    l.push_back(control::levelEndPointLine(15, "B"));
    l.push_back(control::levelEndLine(16));
    return l;
}

// The shown top-level window of the given name and class (none: nullptr).
template <class W>
inline W* openWindow(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            if (auto* found = dynamic_cast<W*>(w))
                return found;
    return nullptr;
}

// The window of the given name and class that `step` shows: not one that an earlier test
// left open, whose program state is gone.
template <class W, class Step>
inline W* windowShownBy(const char* name, Step step)
{
    std::set<QWidget*> before;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            before.insert(w);
    step();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible() && !before.count(w))
            if (auto* found = dynamic_cast<W*>(w))
                return found;
    return nullptr;
}

class HeightnetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::installSite(temp_.path(), {"水準試験", 9, 1000, false});
        auto& g = site::gs();
        g.WorkName = "水準試験";
        g.ViewerPath = "/usr/bin/true";
    }
    void TearDown() override { site::resetState(); }

    std::filesystem::path programFolder() const { return temp_.path() / "program"; }
    std::filesystem::path siteFolder() const { return temp_.path() / "sites" / "Site1"; }
    std::filesystem::path sitePath(const std::string& name) const { return siteFolder() / name; }
    std::filesystem::path tempPath(const std::string& name) const { return temp_.path() / name; }

    std::vector<std::string> dataLines() const { return text::readLines(sitePath("Level_Data.dat")); }
    bool siteHas(const std::string& name) const { return std::filesystem::exists(sitePath(name)); }

    // The data check and the adjustment as the user clicks them on the step panel: the
    // grade option `grade` (1 to 5), the date 2025-01-15 and the m0 question answered Yes.
    // The administrator is registered first.
    void adjustOnThePanel(frmHeightnet& panel, int grade)
    {
        text::atomicWriteLines(programFolder() / "S_Kanrisya.sav", {"試験測量株式会社", "測量太郎"});
        panel.cmdDataCheck->click();
        auto* run = windowShownBy<frmLevelKeisan>("frmLevelKeisan", [&] { panel.cmdKeisan->click(); });
        ASSERT_NE(run, nullptr);
        QRadioButton* grades[] = {run->Option1, run->Option2, run->Option3, run->Option4, run->Option5};
        grades[grade - 1]->click();
        run->txtNen->setText("2025");
        run->txtTuki->setText("1");
        run->txtDay->setText("15");
        ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::Yes, "水準網平均計算", ::testing::HasSubstr("計算を続ける ？"));
        run->cmdStart->click();
        dialogs->verifyAllUsed();
    }

    HeightnetState state;

private:
    testing_support::TempFolder temp_;
};

}  // namespace zv::heightnet::testing

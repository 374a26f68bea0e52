/*
 * Builds the disk state and the list access that tests of the site manager window share. Each test
 * starts with the site root emptied, writes its sites with makeSite, shows a frmGenbaKanri and
 * then reads or clicks its list. The window has three list widgets, and names and pick both work
 * on the one that shown finds visible, so the window must be on screen first. A pick goes through
 * the window's own List_Click, which makes gs().GenbaName afterwards the window's doing.
 */
#pragma once
// The site manager's tests start from an empty site root: sites made as an earlier session
// left them, the list the manager shows, and a pick in it as a click makes it.
#include "site/forms/frmGenbaKanri.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "SiteFilesFixture.h"

#include <QListWidget>

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::site::forms::testing {

namespace fs = std::filesystem;

inline std::vector<std::string> lines(const QListWidget* list)
{
    std::vector<std::string> out;
    for (int i = 0; list && i < list->count(); ++i)
        out.push_back(list->item(i)->text().toStdString());
    return out;
}

class SiteManagerTest : public site::testing::SiteFilesTest {
protected:
    void SetUp() override
    {
        SiteFilesTest::SetUp();
        fs::remove_all(siteFolder());
        gs().GenbaName.clear();
    }
    fs::path rootPath() const { return fs::path(gs().GenbaRoot); }
    void makeSite(const std::string& name, int system, const std::string& date, const std::string& admin = "山田")
    {
        fs::create_directories(rootPath() / name);
        GenbaInfo info;
        info.CreationDate = date;
        info.Trvmax = 100;
        info.AreaNo = static_cast<int16_t>(system);
        info.WorkName = "作業";
        info.Administrator = admin;
        info.PeriodFromYear = info.PeriodToYear = "    ";
        info.PeriodFromMonth = info.PeriodFromDay = info.PeriodToMonth = info.PeriodToDay = "  ";
        writeGenbaInfo(rootPath() / name, info);
        initialiseTrvFile(trvFilePath(rootPath() / name), 100);
    }
    // The shown list (exactly one is visible).
    QListWidget* shown(frmGenbaKanri& m)
    {
        QListWidget* visible = nullptr;
        int count = 0;
        for (QListWidget* list : {m.List1, m.List2, m.List3})
            if (list->isVisible()) {
                visible = list;
                ++count;
            }
        EXPECT_EQ(count, 1);
        // EXPECT_EQ does not stop the test, so this can be null, as when the window is not shown
        // yet. Callers check for it.
        return visible;
    }
    std::string names(frmGenbaKanri& m)
    {
        std::string s;
        const QListWidget* list = shown(m);
        if (!list)
            return "(no list shown)";
        // A name ends at the first space of its line, so lines for b, a and c give "bac".
        for (const auto& line : lines(list))
            s += line.substr(0, line.find(' '));
        return s;
    }
    void pick(frmGenbaKanri& m, const std::string& site)
    {
        QListWidget* list = shown(m);
        if (!list)
            return;
        // The added space keeps "a" from matching "ab". A name that fills its column has no space
        // after it and is not found.
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().toStdString().rfind(site + " ", 0) == 0) {
                list->setCurrentRow(i);
                m.List_Click(list);
                return;
            }
        ADD_FAILURE() << "no line for " << site;
    }
};

}  // namespace zv::site::forms::testing

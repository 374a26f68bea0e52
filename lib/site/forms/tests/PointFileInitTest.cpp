// The point-file initialiser of a site and the progress window it shows.
#include <gtest/gtest.h>

#include <QApplication>

#include <filesystem>
#include <string>
#include <vector>

#include "SiteFilesFixture.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "site/forms/bas_TrvSyokika.h"
#include "text/RuntimeError.h"
#include "ui/ProgressWindow.h"

namespace zv::site {
namespace {

using testing::SiteFilesTest;

// Notes the caption of every progress window shown while it lives.
class ProgressWatcher : public QObject {
public:
    ProgressWatcher() { qApp->installEventFilter(this); }
    ~ProgressWatcher() override { qApp->removeEventFilter(this); }
    std::vector<std::string> captions;
    int lastValue = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (auto* w = dynamic_cast<ui::ProgressWindow*>(object)) {
            if (event->type() == QEvent::Show)
                captions.push_back(w->caption());
            if (event->type() == QEvent::Hide)
                lastValue = w->Value();
        }
        return false;
    }
};

using TrvSyokikaTest = SiteFilesTest;

TEST_F(TrvSyokikaTest, InitialisesThePointFileOfTheChosenSiteWithProgress)
{
    gs().GenbaName = " Site1 ";
    gs().Trvmax = 1000;
    gs().TrvLastNo = 7;
    ProgressWatcher watcher;
    bas_TrvSyokika::TrvSyokika();
    EXPECT_EQ(std::filesystem::file_size(siteFolder() / "Trvxyz.sav"), 45000u);
    EXPECT_EQ(gs().TrvLastNo, 0);
    EXPECT_EQ(watcher.captions, (std::vector<std::string>{"座標ファイル 初期化中"}));
    EXPECT_EQ(watcher.lastValue, 1000);
    TrvFile trv(siteFolder() / "Trvxyz.sav", 1000);
    EXPECT_EQ(trv.read(999).No, 999);
    EXPECT_EQ(trv.lastNo(), 0);
}

TEST_F(TrvSyokikaTest, CapacityOneShowsNoProgressWindow)
{
    gs().Trvmax = 1;
    ProgressWatcher watcher;
    bas_TrvSyokika::TrvSyokika();
    EXPECT_EQ(std::filesystem::file_size(siteFolder() / "Trvxyz.sav"), 45u);
    EXPECT_TRUE(watcher.captions.empty());
}

TEST_F(TrvSyokikaTest, MissingSiteFolderIsReportedToTheCaller)
{
    gs().GenbaName = "NoSuchSite";
    gs().Trvmax = 100;
    EXPECT_THROW(bas_TrvSyokika::TrvSyokika(), RuntimeError);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(dynamic_cast<ui::ProgressWindow*>(w) && w->isVisible());
}

}  // namespace
}  // namespace zv::site

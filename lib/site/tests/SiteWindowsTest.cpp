// The procedures of the site files that show a window or a message box.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QProgressBar>

#include "SiteFilesFixture.h"
#include "site/TrvFile.h"
#include "parcel/bas_KakutiKensaku.h"
#include "site/bas_TrvAllList3.h"
#include "site/bas_TrvSyokika.h"
#include "text/RuntimeError.h"
#include "ui/ProgressWindow.h"
#include "ui/testing/ScriptedDialogs.h"

namespace zv::site {
namespace {

using testing::SiteFilesTest;
using ui::Answer;
using ui::Icon;
using ui::testing::ScopedDialogs;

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

class TrvAllList3Test : public SiteFilesTest {
protected:
    void SetUp() override
    {
        SiteFilesTest::SetUp();
        gs().Trvmax = 10;
        initialiseTrvFile(siteFolder() / "Trvxyz.sav", 10);
        List1.addItem("old line");
    }
    QListWidget List1;
    QProgressBar ProgressBar1;
};

TEST_F(TrvAllList3Test, FillsTheListAndHidesTheBar)
{
    {
        TrvFile trv = TrvFile::openCurrent();
        trv.write(2, TrvRecord{2, "A", 1, 2, 3, 1});
        trv.setLastNo(2);
    }
    bas_TrvAllList3::TrvAllList3(&List1, &ProgressBar1);
    ASSERT_EQ(List1.count(), 2);
    EXPECT_EQ(List1.item(0)->text().toStdString(), "    1|          |            |            |         |99");
    EXPECT_EQ(List1.item(1)->text().toStdString(), "    2|A         |       1.000|       2.000|    3.000| 1");
    EXPECT_EQ(ProgressBar1.value(), 2);
    EXPECT_FALSE(ProgressBar1.isVisible());
}

TEST_F(TrvAllList3Test, EmptyPointFileSaysSo)
{
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標ファイル", "座標が登録されていません。");
    bas_TrvAllList3::TrvAllList3(&List1, &ProgressBar1);
    EXPECT_EQ(List1.count(), 0);
    EXPECT_EQ(dialogs->records()[0].icon, Icon::Exclamation);
}

using KakutiKensakuTest = SiteFilesTest;

TEST_F(KakutiKensakuTest, PointNumberZeroStopsTheSearchWithItsMessage)
{
    writeText(siteFolder() / "Parcelmaker.dat",
              "D00,1,\"一番\",1,\"宅地\"\r\nB01,1,\"P1\",0\r\nD99,0\r\n"
              "D00,2,\"二番\",1,\"宅地\"\r\nB01,-3,\"P1\",0\r\nD99,0\r\n");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー",
                           "Ｄｉｓｋの画地データ 二番 路線に点番０が含まれています。\n\n検索表示を中止します。");
    const auto counts = bas_KakutiKensaku::KakutiKensaku();
    EXPECT_EQ(counts, (bas_KakutiKensaku::KakutiCounts{2, 0, 0}));
    EXPECT_EQ(dialogs->records()[0].icon, Icon::Critical);
}

TEST_F(KakutiKensakuTest, SoundFileCountsWithoutAMessage)
{
    writeText(siteFolder() / "Parcelmaker.dat",
              "D00,1,\"一番\",1,\"宅地\"\r\nB01,1,\"P1\",0\r\nD99,0\r\n"
              "D00,2,\"二番\",1,\"宅地\"\r\nB01,2,\"P2\",0\r\nD99,0\r\n"
              "D00,3,\"三番\",2,\"道\"\r\nD99,0\r\nF00,1,2,\"路線\",4,5\r\nF99,0\r\n");
    EXPECT_EQ(bas_KakutiKensaku::KakutiKensaku(), (bas_KakutiKensaku::KakutiCounts{2, 1, 1}));
}

}  // namespace
}  // namespace zv::site

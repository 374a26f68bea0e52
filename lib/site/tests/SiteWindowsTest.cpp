// The procedures of the site files that show a window or a message box.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QListWidget>
#include <QProgressBar>

#include "SiteFilesFixture.h"
#include "site/TrvFile.h"
#include "parcel/bas_KakutiKensaku.h"
#include "site/bas_TrvAllList3.h"
#include "text/RuntimeError.h"
#include "ui/testing/ScriptedDialogs.h"

namespace zv::site {
namespace {

using testing::SiteFilesTest;
using ui::Answer;
using ui::Icon;
using ui::testing::ScopedDialogs;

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

// The procedures of the site files that show a window or a message box.
#include "site/bas_TrvAllList3.h"
#include "site/TrvFile.h"
#include "SiteFilesFixture.h"
#include "text/RuntimeError.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QListWidget>
#include <QProgressBar>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::site {
namespace {

using site::testing::SiteFilesTest;
using ui::Answer;
using ui::Icon;
using ui::testing::ScopedDialogs;

// List1 starts with a leftover line, so the counts below also show that the list is cleared before
// it is filled.
class TrvAllList3Test : public SiteFilesTest {
protected:
    void SetUp() override
    {
        SiteFilesTest::SetUp();
        gs().Trvmax = 10;
        // The size must agree with gs().Trvmax, because TrvFile::openCurrent takes its capacity
        // from there and the header's place depends on it.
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
    // Slot 1 was never written but lies below the last number 2, so it still gets a line: its
    // number, blanks for name, coordinates and height, and the empty record's code 99.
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
    // The old line is gone even though no point took its place.
    EXPECT_EQ(List1.count(), 0);
    EXPECT_EQ(dialogs->records()[0].icon, Icon::Exclamation);
}

}  // namespace
}  // namespace zv::site

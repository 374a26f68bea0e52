// The water levels corrected in the suite's viewer, as a surveyor corrects them: the
// correction step opens the level data in the viewer, a level row typed in before the
// station's separator row and saved with Ctrl+S is in the file in the form the creation
// wrote (CP932, CR LF), and the next calculation works at that level too.
#include "frmSectpropsData.h"
#include "frmSectpropsKeisan.h"
#include "ReportViewerWindow.h"
#include "SectpropsFixture.h"
#include "text/Cp932.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

#include <gmock/gmock.h>

namespace zv::sectprops::tests {
namespace {

using ui::testing::ScopedLauncher;

TEST_F(SectpropsTest, ALevelAddedInTheViewerIsSavedAndCalculated)
{
    putRiver({"No.1"});
    panel()->cmdData->click();
    panel()->dataWindow()->cmdWrite->click();

    std::string opened;
    {
        ScopedLauncher launcher;
        panel()->cmdKyorihyoData->click();
        ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
        opened = launcher.recorder()->launches[0].arguments.back();
    }
    ReportViewerWindow viewer;
    ASSERT_TRUE(viewer.openReport(opened));
    ASSERT_TRUE(viewer.editing());
    viewer.show();
    viewer.activateWindow();
    QApplication::setActiveWindow(&viewer);
    viewer.view()->setFocus();

    // The station's separator row, the one with no level: the new row goes in before it.
    QTextBlock row = viewer.view()->document()->begin();
    while (row.isValid() && !row.text().startsWith(QStringLiteral("     8,")))
        row = row.next();
    ASSERT_TRUE(row.isValid());
    viewer.view()->setTextCursor(QTextCursor(row));
    ui::testing::keyboard::typeInto(viewer.view(), "     8,           ,    15.500, TOP       ,");
    ui::testing::keyboard::pressEnter();
    ui::testing::keyboard::press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(viewer.isWindowModified());

    const std::string before = text::toCp932("     7,           ,    15.000,           ,\r\n");
    const std::string bytes = testing_support::fileBytes(sitePath("SectpropsData.dat"));
    EXPECT_THAT(bytes, ::testing::HasSubstr(before + "     8,           ,    15.500, TOP       ,\r\n"
                                                     "     8,           ,          ,           ,\r\n"));
    EXPECT_THAT(bytes, ::testing::HasSubstr(text::toCp932("     1, No.1      ,    水  位  摘  要\r\n")));
    EXPECT_THAT(bytes, ::testing::EndsWith("*** DATA END ***\r\n"));
    ASSERT_TRUE(viewer.close());

    panel()->cmdKeisan->click();
    panel()->calculationWindow()->cmdStart->click();
    // 10 m of width over the bed at 10.23: 52.7 m2 at the added level, with its remark.
    EXPECT_THAT(lines("Sectprops.txt"),
                ::testing::Contains("                  15.500      52.700    10.000    20.540    5.270    2.566     "
                                    "10.230     12.934  TOP       "));
    // The book opened from the results list is for reading only.
    ScopedLauncher launcher;
    panel()->cmdKekka->click();
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    ReportViewerWindow bookViewer;
    ASSERT_TRUE(bookViewer.openReport(launcher.recorder()->launches[0].arguments.back()));
    EXPECT_FALSE(bookViewer.editing());
    EXPECT_TRUE(bookViewer.view()->isReadOnly());
}

}  // namespace
}  // namespace zv::sectprops::tests

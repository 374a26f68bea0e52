#include "ReportViewerWindow.h"

#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "ui/testing/LayoutCheck.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QRegularExpression>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace zv::ui;
using zv::testing_support::fileBytes;
using zv::testing_support::putBytes;
using zv::testing_support::TempFolder;
using zv::ui::testing::DialogKind;
using zv::ui::testing::ScopedDialogs;

namespace {

// A report of two pages, each ended by a line holding only a form feed.
std::string twoPageReport() {
    return zv::text::toCp932(std::string(100, ' ') + "Page   1\r\n\r\n測点名　ＫＰ．１  ㎜\r\n\f\r\n" +
                             std::string(100, ' ') + "Page   2\r\n\r\nｴﾗｰ番号\r\n\f\r\n");
}

int pdfSheets(const std::string& file) {
    return QString::fromLatin1(QByteArray::fromStdString(fileBytes(file)))
        .count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")));
}

}  // namespace

TEST(ReportViewer, ShowsACp932ReportPageByPage) {
    TempFolder dir;
    putBytes(dir / "TrvList.txt", twoPageReport());
    ReportViewerWindow window;
    ASSERT_TRUE(window.openReport((dir / "TrvList.txt").string()));
    ASSERT_EQ(window.pages().size(), 2u);
    EXPECT_EQ(window.pages()[0][2], "測点名　ＫＰ．１  ㎜");
    EXPECT_EQ(window.pages()[1][3], "ｴﾗｰ番号");
    const QString shown = window.view()->toPlainText();
    EXPECT_TRUE(shown.contains(pageSeparatorCaption(2, 2)));
    EXPECT_TRUE(window.view()->isReadOnly());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("TrvList.txt - Reportviewer"));
}

TEST(ReportViewer, MissingReportShowsAnErrorAndAnEmptyWindow) {
    TempFolder dir;
    const std::string missing = (dir / "none.txt").string();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "Reportviewer", "ファイルが見つかりません。\r\n" + missing);
    ReportViewerWindow window;
    EXPECT_FALSE(window.openReport(missing));
    EXPECT_EQ(dialogs->records().at(0).icon, Icon::Critical);
    EXPECT_TRUE(window.view()->toPlainText().isEmpty());
    window.printClicked();   // nothing to print: no dialog
}

TEST(ReportViewer, PrintGoesThroughTheDialogServiceOneSheetPerPage) {
    TempFolder dir;
    putBytes(dir / "Seika.txt", twoPageReport());
    ReportViewerWindow window;
    ASSERT_TRUE(window.openReport((dir / "Seika.txt").string()));

    ScopedDialogs dialogs;
    dialogs->expectPrint("", "印刷");
    window.printClicked();   // cancelled: nothing printed

    const std::string pdf = (dir / "printed.pdf").string();
    dialogs->expectPrint(pdf, "印刷");
    window.printClicked();
    EXPECT_EQ(dialogs->dialogs().size(), 2u);
    EXPECT_EQ(dialogs->dialogs().at(1).kind, DialogKind::Print);
    EXPECT_EQ(pdfSheets(pdf), 2);
}

// The viewer's window reads whole (ui/testing/LayoutCheck.h). A new window of the
// program joins with one line in viewerWindows().
namespace {

using zv::ui::testing::WindowEntry;
using zv::ui::testing::WindowHost;

const std::vector<WindowEntry>& viewerWindows() {
    static const std::vector<WindowEntry> windows{
        {"ReportViewerWindow",
         [](WindowHost& host) -> QWidget* {
             static TempFolder dir;
             putBytes(dir / "TrvList.txt", twoPageReport());
             auto* window = host.own(new ReportViewerWindow());
             window->openReport((dir / "TrvList.txt").string());
             window->show();
             return window;
         }},
    };
    return windows;
}

class ViewerWindowLayout : public ::testing::TestWithParam<WindowEntry> {};

TEST_P(ViewerWindowLayout, ReadsWhole) { zv::ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Reportviewer, ViewerWindowLayout, ::testing::ValuesIn(viewerWindows()),
                         zv::ui::testing::entryName);

}  // namespace

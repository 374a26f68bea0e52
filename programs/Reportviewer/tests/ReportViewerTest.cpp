#include "FaultInjection.h"
#include "ReportViewerWindow.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "ui/testing/FileDialogTyping.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/LayoutCheck.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace zv::ui;
using zv::testing_support::fileBytes;
using zv::testing_support::putBytes;
using zv::testing_support::TempFolder;
using zv::ui::testing::DialogKind;
using zv::ui::testing::ScopedDialogs;

namespace {

// Built with AddressSanitizer (GCC says so in a macro, clang as a feature).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// A report of two pages, each ended by a line holding only a form feed.
std::string twoPageReport() {
    return zv::text::toCp932(std::string(100, ' ') + "Page   1\r\n\r\n測点名　ＫＰ．１  ㎜\r\n\f\r\n" +
                             std::string(100, ' ') + "Page   2\r\n\r\nｴﾗｰ番号\r\n\f\r\n");
}

// A water-level data file as its creation step writes it (writable, CP932, CR LF): the
// empty row is the place for a level the surveyor adds.
std::string levelData() {
    return zv::text::toCp932("断面特性の作業\r\n     1, No.1      ,    水  位  摘  要\r\n"
                             "     2,           ,    11.000,           ,\r\n"
                             "     3,           ,          ,           ,\r\n"
                             "     4,,,,*** DATA END ***\r\n");
}

// The window as the user has it after opening a file: active, the focus in the text.
void activate(ReportViewerWindow& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    window.view()->setFocus();
    QApplication::processEvents();
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    zv::ui::testing::keyboard::press(static_cast<Qt::Key>(key), modifiers);
}

// ASCII comes as key presses; Japanese as the input method commits it.
void type(const QString& text) {
    zv::ui::testing::keyboard::type(text.toStdString());
}

// A writable level data file in the folder, as its creation step leaves it.
std::string putLevelData(const TempFolder& dir, const std::string& name = "SectpropsData.dat") {
    putBytes(dir / name, levelData());
    return (dir / name).string();
}

// Opens the file as the user does and leaves the window active with the focus in its text.
bool openActive(ReportViewerWindow& window, const std::string& file) {
    if (!window.openReport(file)) return false;
    activate(window);
    return true;
}

// Puts the cursor on a line (1-based) at a column, as a click there does.
void clickAt(ReportViewerWindow& window, int line, int column) {
    QTextCursor cursor(window.view()->document()->findBlockByNumber(line - 1));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
    window.view()->setTextCursor(cursor);
}

// A report as the suite leaves it: its write bits cleared.
std::string finishedReport(const TempFolder& dir, const std::string& name, const std::string& bytes) {
    putBytes(dir / name, bytes);
    zv::text::setReadOnly(dir / name, true);
    return (dir / name).string();
}

int pdfSheets(const std::string& file) {
    return QString::fromLatin1(QByteArray::fromStdString(fileBytes(file)))
        .count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")));
}

}  // namespace

TEST(ReportViewer, ShowsACp932ReportPageByPage) {
    TempFolder dir;
    ReportViewerWindow window;
    ASSERT_TRUE(window.openReport(finishedReport(dir, "TrvList.txt", twoPageReport())));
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
    ReportViewerWindow window;
    ASSERT_TRUE(window.openReport(finishedReport(dir, "Seika.txt", twoPageReport())));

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

TEST(ReportViewer, PrintPrintsThePagesChosen) {
    std::string report;
    for (int p = 1; p <= 4; ++p) report += std::string(100, ' ') + "Page   " + std::to_string(p) + "\r\n\r\n測点\r\n\f\r\n";
    TempFolder dir;
    ReportViewerWindow window;
    ASSERT_TRUE(window.openReport(finishedReport(dir, "Book.txt", zv::text::toCp932(report))));
    ScopedDialogs dialogs;
    const std::string some = (dir / "some.pdf").string(), all = (dir / "all.pdf").string();
    dialogs->expectPrintPages(some, 2, 3, "印刷").expectPrint(all, "印刷");
    window.printClicked();
    window.printClicked();
    EXPECT_EQ(dialogs->dialogs().at(0).pages, 4);
    EXPECT_EQ(pdfSheets(some), 2);
    EXPECT_EQ(pdfSheets(all), 4);
}

TEST(ReportViewer, AFinishedReportTakesNoTypingAndIsNeverWritten) {
    TempFolder dir;
    const std::string book = finishedReport(dir, "Sectprops.txt", twoPageReport());
    ReportViewerWindow window;
    ASSERT_TRUE(openActive(window, book));
    EXPECT_FALSE(window.editing());
    type("123");
    press(Qt::Key_Delete);
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_EQ(fileBytes(book), twoPageReport());
    EXPECT_TRUE(window.close());   // nothing to save: no question
}

TEST(ReportViewer, ADataFileIsCorrectedAndSavedInItsOwnForm) {
    TempFolder dir;
    const std::string data = putLevelData(dir);
    namespace fs = std::filesystem;
    const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                             fs::perms::group_write;
    fs::permissions(data, shared);
    ReportViewerWindow window;
    ASSERT_TRUE(openActive(window, data));
    ASSERT_TRUE(window.editing());
    EXPECT_FALSE(window.view()->isReadOnly());
    EXPECT_EQ(window.view()->toPlainText().split('\n').at(1), QStringLiteral("     1, No.1      ,    水  位  摘  要"));

    // A slip undone leaves the text as it was.
    clickAt(window, 4, 19);
    type("9");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(window.isWindowModified());

    // The level typed over the blanks of the empty row, and a remark after it.
    clickAt(window, 4, 19);
    for (int i = 0; i < 10; ++i) press(Qt::Key_Right, Qt::ShiftModifier);
    type("    12.500");
    clickAt(window, 4, 30);
    for (int i = 0; i < 10; ++i) press(Qt::Key_Right, Qt::ShiftModifier);
    type("計画高水位");
    EXPECT_TRUE(window.isWindowModified());
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_EQ(fileBytes(data), zv::text::toCp932("断面特性の作業\r\n     1, No.1      ,    水  位  摘  要\r\n"
                                                 "     2,           ,    11.000,           ,\r\n"
                                                 "     3,           ,    12.500,計画高水位 ,\r\n"
                                                 "     4,,,,*** DATA END ***\r\n"));
    EXPECT_EQ(fs::status(data).permissions(), shared);   // the file keeps its permissions
    EXPECT_TRUE(window.close());
}

TEST(ReportViewer, ACharacterCp932LacksIsRefusedWithItsLineAndNothingIsWritten) {
    TempFolder dir;
    const std::string data = putLevelData(dir, "Rigornet.dat");
    ReportViewerWindow window;
    ASSERT_TRUE(openActive(window, data));
    clickAt(window, 3, 0);
    type(QStringLiteral("鷗"));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "Reportviewer",
                               "3 行目に CP932 で書けない文字があります。\r\n"
                               "その文字を直してから保存してください。ファイルは変わっていません。");
        press(Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_EQ(fileBytes(data), levelData());
    EXPECT_EQ(window.view()->textCursor().blockNumber(), 2);   // the cursor waits on that line
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1u);   // no temporary left beside it
}

TEST(ReportViewer, ClosingWithUnsavedChangesAsks) {
    const std::string question = "「SectpropsData.dat」は変更されています。\r\n変更を保存しますか？";
    TempFolder dir;
    const std::string data = putLevelData(dir);
    ReportViewerWindow window;
    ASSERT_TRUE(openActive(window, data));
    clickAt(window, 1, 0);
    type("X");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Cancel, "Reportviewer", question);
    EXPECT_FALSE(window.close());   // Cancel: the window and its changes stay
    EXPECT_TRUE(window.isVisible());
    dialogs->expectMessage(Answer::No, "Reportviewer", question);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(fileBytes(data), levelData());
    EXPECT_EQ(dialogs->records().at(0).buttons, Buttons::YesNoCancel);

    // Yes saves before the window goes.
    ReportViewerWindow again;
    ASSERT_TRUE(openActive(again, data));
    clickAt(again, 1, 0);
    type("X");
    dialogs->expectMessage(Answer::Yes, "Reportviewer", question);
    EXPECT_TRUE(again.close());
    EXPECT_EQ(fileBytes(data), "X" + levelData());
}

TEST(ReportViewer, FindGoesFromPlaceToPlaceInBothModes) {
    TempFolder dir;
    const std::string book = finishedReport(dir, "TrvList.txt", twoPageReport());
    const std::string data = putLevelData(dir);
    for (const std::string& file : {book, data}) {
        ReportViewerWindow window;
        ASSERT_TRUE(openActive(window, file));
        press(Qt::Key_F, Qt::ControlModifier);
        ASSERT_EQ(QApplication::focusWidget(), window.findText()) << file;
        const QString wanted = file == book ? QStringLiteral("Page") : QStringLiteral("    ,");
        type(wanted);
        press(Qt::Key_Return);
        const QTextCursor first = window.view()->textCursor();
        EXPECT_EQ(first.selectedText(), wanted) << file;
        press(Qt::Key_F3);
        const QTextCursor second = window.view()->textCursor();
        EXPECT_EQ(second.selectedText(), wanted) << file;
        EXPECT_GT(second.blockNumber(), first.blockNumber()) << file;
        // Past the last place the search starts again from the top.
        while (window.view()->textCursor().blockNumber() >= second.blockNumber()) press(Qt::Key_F3);
        EXPECT_EQ(window.view()->textCursor().blockNumber(), first.blockNumber()) << file;

        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "Reportviewer", "「No.99」は見つかりません。");
        window.findText()->setFocus();
        window.findText()->selectAll();
        type("No.99");
        press(Qt::Key_Return);
        EXPECT_EQ(window.view()->textCursor().blockNumber(), first.blockNumber()) << file;
        // Escape puts the search away and the focus back in the text.
        press(Qt::Key_Escape);
        EXPECT_FALSE(window.findText()->isVisible()) << file;
        EXPECT_EQ(QApplication::focusWidget(), window.view()) << file;
    }
}

TEST(ReportViewer, ADataFileWithBytesThatAreNotCp932OpensReadOnly) {
    TempFolder dir;
    const std::string data = (dir / "Odd.dat").string();
    putBytes(data, "a,1\r\nb,\x81\r\n");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "Reportviewer",
                           "このファイルには CP932 で読めないバイトがあるため、読み取り専用で開きます。\r\n" + data);
    ReportViewerWindow window;
    ASSERT_TRUE(window.openReport(data));
    EXPECT_FALSE(window.editing());
    EXPECT_TRUE(window.view()->isReadOnly());
}

// A data file the viewer could never save opens read-only, saying why; saving is then
// not offered, so neither the link nor the file it leads to parts from the other.
TEST(ReportViewer, ALinkOrAFileInAWriteProtectedFolderOpensReadOnly) {
    TempFolder dir;
    putBytes(dir / "Data.dat", levelData());
    std::filesystem::create_symlink(dir / "Data.dat", dir / "Link.dat");
    const std::string link = (dir / "Link.dat").string();
    std::filesystem::create_directory(dir / "locked");
    putBytes(dir / "locked" / "Data.dat", levelData());
    const std::string locked = (dir / "locked" / "Data.dat").string();
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const struct {
        std::string path, text;
    } cases[] = {
        {link, "このファイルはリンクです。このプログラムはリンクを通して書き込まないため、読み取り専用で開きます。\r\n" + link},
        {locked, "「" + (dir / "locked").string() + "」に書き込めません。フォルダーが書き込み禁止です。読み取り専用で開きます。\r\n" +
                     locked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "Reportviewer", c.text);
        ReportViewerWindow window;
        ASSERT_TRUE(window.openReport(c.path));
        EXPECT_FALSE(window.editing());
        EXPECT_TRUE(window.view()->isReadOnly());
        EXPECT_FALSE(window.saveClicked());
    }
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::owner_all);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "Link.dat"));
    EXPECT_EQ(fileBytes(dir / "Data.dat"), levelData());
    EXPECT_EQ(fileBytes(dir / "locked" / "Data.dat"), levelData());
}

// A folder that may not be written for anyone, its modes as writable as ever (a disk
// mounted read-only): a data file there opens read-only, saying why; one opened for
// editing before the folder became so is not saved, the box names the folder and the
// file keeps its bytes.
TEST(ReportViewer, AFolderThatMayNotBeWrittenIsNamedOnOpeningAndOnSaving) {
    TempFolder dir;
    const std::filesystem::path site = dir / "現場";
    std::filesystem::create_directory(site);
    putBytes(site / "Data.dat", levelData());
    const std::string data = (site / "Data.dat").string();
    const std::string named = "「" + site.string() + "」に書き込めません。フォルダーが書き込み禁止です。";
    {
        zv::testing_support::ReadOnlyFolder locked(site);
        if (!locked.available()) GTEST_SKIP() << "this machine does not let a test mount a folder read-only";
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "Reportviewer", named + "読み取り専用で開きます。\r\n" + data);
        SCOPED_TRACE("opening");
        ReportViewerWindow window;
        ASSERT_TRUE(window.openReport(data));
        dialogs->verifyAllUsed();
        EXPECT_FALSE(window.editing());
        EXPECT_TRUE(window.view()->isReadOnly());
    }
    ReportViewerWindow window;
    ASSERT_TRUE(openActive(window, data));
    ASSERT_TRUE(window.editing());
    clickAt(window, 4, 19);
    for (int i = 0; i < 10; ++i) press(Qt::Key_Right, Qt::ShiftModifier);
    type("    12.500");
    {
        zv::testing_support::ReadOnlyFolder locked(site);
        ASSERT_TRUE(locked.available());
        ScopedDialogs dialogs;
        SCOPED_TRACE("saving");
        dialogs->expectMessage(Answer::OK, "Reportviewer", named + "\r\n" + data);
        press(Qt::Key_S, Qt::ControlModifier);
        dialogs->verifyAllUsed();
        EXPECT_TRUE(window.isWindowModified());
        EXPECT_EQ(fileBytes(data), levelData());
    }
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(site)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Data.dat"});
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
             auto* window = host.own(new ReportViewerWindow());
             window->openReport(finishedReport(dir, "TrvList.txt", twoPageReport()));
             window->show();
             return window;
         }},
        {"ReportViewerWindow_editing",
         [](WindowHost& host) -> QWidget* {
             static TempFolder dir;
             putBytes(dir / "SectpropsData.dat", levelData());
             auto* window = host.own(new ReportViewerWindow());
             window->openReport((dir / "SectpropsData.dat").string());
             window->show();
             window->findClicked();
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

// A long book shows its first pages at once and takes in the rest while the window waits
// for the user; a search made before then looks through the whole book, and the book once
// filled in holds every line and every separator, as a book built in one go does.
TEST(ReportViewer, LongBookShowsAtOnceAndFillsInTheRest) {
    constexpr int Pages = 150, Lines = 40;
    std::string text;
    std::vector<ReportPage> expected;
    for (int p = 1; p <= Pages; ++p) {
        ReportPage page;
        for (int i = 1; i <= Lines; ++i)
            page.push_back("  " + std::to_string(p) + "-" + std::to_string(i) + (p == Pages && i == Lines ? "  最終行" : "  測点"));
        for (const auto& line : page) text += line + "\r\n";
        if (p < Pages) text += "\f";
        expected.push_back(page);
    }
    TempFolder dir;
    const std::string book = finishedReport(dir, "TrvList.txt", zv::text::toCp932(text));
    QTextDocument whole;
    buildReportDocument(whole, expected);

    for (const bool searchFirst : {true, false}) {
        ReportViewerWindow window;
        ASSERT_TRUE(window.openReport(book));
        EXPECT_EQ(window.pages().size(), size_t(Pages));
        EXPECT_FALSE(window.bookReady());
        EXPECT_EQ(window.view()->document()->begin().text().toStdString(), "  1-1  測点");
        EXPECT_LT(window.view()->document()->blockCount(), whole.blockCount());
        if (searchFirst) {
            window.findText()->setText(QStringLiteral("最終行"));
            ASSERT_TRUE(window.findNextClicked());
            EXPECT_EQ(window.view()->textCursor().block().text().toStdString(), "  150-40  最終行");
        } else {
            for (int turn = 0; turn < 1000 && !window.bookReady(); ++turn) QApplication::processEvents();
        }
        EXPECT_TRUE(window.bookReady());
        EXPECT_EQ(window.view()->toPlainText(), whole.toPlainText());
        EXPECT_EQ(window.view()->document()->blockCount(), whole.blockCount());
    }
}

// Between two pages the reader sees a rule across the whole width and the caption
// centred over the next page, as a book printed from the file shows its sheets apart.
TEST(ReportViewer, PagesArePartedByARuleAndACentredCaption) {
    TempFolder dir;
    ReportViewerWindow window;
    ASSERT_TRUE(openActive(window, finishedReport(dir, "TrvList.txt", twoPageReport())));
    QPlainTextEdit* view = window.view();
    // Page 1 holds three lines: the rule is the fourth block, the caption the fifth.
    const QTextBlock rule = view->document()->findBlockByNumber(3);
    const QTextBlock caption = rule.next();
    ASSERT_EQ(caption.text(), pageSeparatorCaption(2, 2));
    const QImage shot = view->viewport()->grab().toImage();
    const int width = shot.width();

    const QRect ruleBox = view->cursorRect(QTextCursor(rule));
    int ruleRow = -1;
    for (int y = ruleBox.top(); y <= ruleBox.bottom() && ruleRow < 0; ++y) {
        int grey = 0;
        for (int x = 0; x < width; ++x) grey += qGray(shot.pixel(x, y)) < 0xC0;
        if (grey == width) ruleRow = y;
    }
    EXPECT_GE(ruleRow, 0) << "no rule across the width between the pages";

    const QRect captionBox = view->cursorRect(QTextCursor(caption));
    const QRgb background = shot.pixel(width - 2, captionBox.center().y());
    EXPECT_EQ(background, qRgb(0xEE, 0xEE, 0xEE));
    int left = width, right = -1;
    for (int y = captionBox.top(); y <= captionBox.bottom(); ++y)
        for (int x = 0; x < width; ++x)
            if (shot.pixel(x, y) != background && qGray(shot.pixel(x, y)) < 0xC0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GT(right, left) << "the caption is not painted";
    EXPECT_NEAR((left + right) / 2.0, width / 2.0, 8.0);
}

// However long the book, the view lays out only the lines it shows: paging to its end
// and searching it answer at once instead of waiting for every page to be measured.
TEST(ReportViewer, ALongBookIsLaidOutOnlyWhereItIsShown) {
    std::string text;
    for (int p = 1; p <= 600; ++p) {
        text += std::string(60, ' ') + "Page " + std::to_string(p) + "\r\n\r\n";
        for (int i = 1; i <= 39; ++i) text += "  " + std::to_string(p * 100 + i) + "  ＫＰ．" + std::to_string(i) + "  12.345\r\n";
        text += "\f";
    }
    TempFolder dir;
    ReportViewerWindow window;
    ASSERT_TRUE(openActive(window, finishedReport(dir, "TrvList.txt", zv::text::toCp932(text))));
    for (int turn = 0; turn < 10000 && !window.bookReady(); ++turn) QApplication::processEvents();
    ASSERT_TRUE(window.bookReady());
    auto laidOut = [&] {
        int n = 0;
        for (QTextBlock b = window.view()->document()->begin(); b.isValid(); b = b.next())
            n += b.layout() && b.layout()->lineCount() > 0;
        return n;
    };
    QApplication::processEvents();
    const int blocks = window.view()->document()->blockCount();
    EXPECT_GT(blocks, 600 * 41);
    EXPECT_LT(laidOut(), 500);
    press(Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(window.view()->textCursor().blockNumber(), blocks - 1);
    press(Qt::Key_PageUp);
    QApplication::processEvents();
    EXPECT_LT(window.view()->textCursor().blockNumber(), blocks - 1);
    EXPECT_LT(laidOut(), 1000);
}

namespace {

long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

int objectsUnder(const QObject* o) {
    int n = 1;
    for (const QObject* child : o->children()) n += objectsUnder(child);
    return n;
}

}  // namespace

// The viewer left open all day: 開く through the real file dialog (Qt's own, which the
// service shows on every desktop) 300 times, a book chosen each time, leaves no widget or
// object behind, and the process keeps its size (a dialog made anew for every opening
// grew it by about 2 MB every 100 openings).
TEST(ReportViewer, ReopeningThroughTheFileDialogLeavesNothingBehind) {
    TempFolder dir;
    const std::string books[] = {finishedReport(dir, "A.txt", twoPageReport()),
                                 finishedReport(dir, "B.txt", twoPageReport())};
    ReportViewerWindow window;
    window.show();
    // The real dialogs for this test alone: each file dialog, once it is on the screen, is
    // answered by 開く with the book selected, as the surveyor answers it.
    const auto scripted = DialogService::instance().backend();
    DialogService::instance().setBackend(nullptr);
    int opening = 0, answered = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (answered == opening) return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                answered = opening;
                // The book's name typed into the name box (its folder is the one shown).
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(name, nullptr);
                name->setText(QString::fromStdString(books[opening % 2]));
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                return;
            }
    });
    answer.start(2);
    long residentAfterWarmUp = 0;
    int widgetsAfterWarmUp = 0, objectsAfterWarmUp = 0, appObjectsAfterWarmUp = 0;
    for (opening = 1; opening <= 300; ++opening) {
        window.openClicked();
        QApplication::processEvents();
        EXPECT_EQ(answered, opening);
        const QString book = QString::fromStdString(books[opening % 2]).section(QLatin1Char('/'), -1);
        EXPECT_TRUE(window.windowTitle().startsWith(book + QStringLiteral(" - "))) << opening;
        if (opening == 20) {
            residentAfterWarmUp = residentKb();
            widgetsAfterWarmUp = static_cast<int>(QApplication::allWidgets().size());
            objectsAfterWarmUp = objectsUnder(&window);
            appObjectsAfterWarmUp = objectsUnder(qApp);
        }
    }
    answer.stop();
    DialogService::instance().setBackend(scripted);
    EXPECT_EQ(static_cast<int>(QApplication::allWidgets().size()), widgetsAfterWarmUp);
    EXPECT_EQ(objectsUnder(&window), objectsAfterWarmUp);
    EXPECT_EQ(objectsUnder(qApp), appObjectsAfterWarmUp);
    // AddressSanitizer keeps freed blocks in its quarantine, so the resident size grows
    // there whatever the viewer does; its leak check and the counts above stand for it.
    if (!kAddressSanitizer) {
        EXPECT_LT(residentKb() - residentAfterWarmUp, 2048);
    }
}

// 開く from the keyboard, five times in a row, each answered by typing a book's name into
// the real file dialog (names that begin alike, so the name box's list of names comes up):
// each opening starts with an empty name box, the typed book is the one shown, and Ctrl+O
// opens the dialog again at once (a list of names left on the screen took the keys).
// Offscreen and under a window manager.
TEST(ReportViewer, OpensATypedNameEveryTimeFromTheKeyboard) {
    TempFolder dir;
    for (const char* name : {"book2.txt", "book20.txt", "book200.txt"}) finishedReport(dir, name, twoPageReport());
    ReportViewerWindow window;
    ASSERT_TRUE(window.openReport(finishedReport(dir, "book.txt", twoPageReport())));
    activate(window);
    zv::ui::testing::FileDialogTyping typing;
    const char* const names[] = {"book2.txt", "book20.txt", "book200.txt", "book2.txt", "book20.txt"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        typing.answerWith(name);
        press(Qt::Key_O, Qt::ControlModifier);
        ASSERT_TRUE(zv::ui::testing::keyboard::waitForFocus(window.view()));
        ASSERT_FALSE(typing.answers().empty());
        EXPECT_EQ(typing.answers().back().heldBefore, "");
        EXPECT_TRUE(window.windowTitle().startsWith(QString::fromUtf8(name) + QStringLiteral(" - ")))
            << window.windowTitle().toStdString();
        EXPECT_THAT(zv::ui::testing::popupsShown(), ::testing::IsEmpty());
    }
    EXPECT_EQ(typing.answers().size(), std::size(names));
}

/*
 * Drives the whole monitor window without a serial port and checks what a user would see: scroll
 * position, clipboard, pixels, printed pages, saved files. A Window builds the settings, document
 * and frame over a temporary folder, and lines go straight into the view's OnLineReceived, so no
 * receive thread takes part. Dialogs, messages and the file name question go through the view's
 * replaceable callbacks, which keeps a modal loop from blocking a run. Tests that depend on the
 * number of visible rows call showWithRows before they send lines.
 */
#include "CharCode.h"
#include "MainFrame.h"
#include "SernavisorView.h"
#include "TempFolder.h"
#include "TestFiles.h"

#include <QApplication>
#include <QClipboard>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace zv::sernavisor;
using zv::testing_support::fileBytes;
using zv::testing_support::putBytes;
using zv::testing_support::TempFolder;

namespace {
// Members are destroyed in reverse order, so the frame goes before the document and the profile
// that its view holds by reference, and the folder goes last. Keep this order when adding members.
struct Window {
    TempFolder dir;
    std::unique_ptr<Profile> profile;
    std::unique_ptr<CSernavisorDoc> doc;
    std::unique_ptr<CMainFrame> frame;
    std::vector<QString> messages;
    explicit Window(const std::string& ini = "")
    {
        // Without text no settings file is written and the first-start defaults apply. Given text
        // must be on disk before the document is built, because BufLines and FilterMax are read
        // only once, as its constructor arguments.
        if (!ini.empty()) putBytes(dir / "Sernavisor.INI", ini);
        profile = std::make_unique<Profile>((dir / "Sernavisor.INI").string());
        doc = std::make_unique<CSernavisorDoc>(profile->getInt("WindowSetting", "BufLines", 9999),
                                               profile->getInt("WindowSetting", "FilterMax", 10));
        frame = std::make_unique<CMainFrame>(*doc, *profile);
        // Must be set before the frame is shown: showing it makes the view ask for a port, and a
        // real dialog would wait there for a user.
        view()->runDialog = [](QDialog&) { return int(QDialog::Rejected); };
        view()->showMessage = [this](QWidget*, const QString& text, const QString& caption) {
            messages.push_back(caption + ": " + text);
        };
    }
    CSernavisorView* view() { return frame->view(); }
    std::string ini() { return fileBytes(dir / "Sernavisor.INI"); }
    // Shows the frame and sizes the view so that exactly `rows` lines fit.
    void showWithRows(int rows)
    {
        frame->show();
        // The layout has to settle first, or the heights measured below would not be those of the
        // shown window.
        QApplication::processEvents();
        CSernavisorView* v = view();
        // The part of the frame's height that is not text area. It is added back so that the
        // resize below sets the viewport's height, and the half line on top keeps rounding from
        // losing a row: ten rows of 16 pixels ask for 168, which still holds only ten whole rows.
        const int extra = frame->height() - v->viewport()->height();
        frame->resize(frame->width(), rows * v->lineHeight() + extra + v->lineHeight() / 2);
        QApplication::processEvents();
        v->UpdateScrollBars();
    }
    void receive(int count, const std::string& prefix = "line ")
    {
        // Numbering restarts at 0 with each call, so a second call repeats texts unless it is
        // given another prefix.
        for (int i = 0; i < count; ++i) view()->OnLineReceived(prefix + std::to_string(i));
    }
};

int pdfPages(const std::string& pdf)
{
    int n = 0;
    // The page tree's "/Type /Pages" begins with the same text as a page's own entry, so each hit
    // is compared over 12 characters and the tree is left out of the count.
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++n;
    return n;
}
}

TEST(MonitorFrame, FirstStartPlacesTheWindowAndClosingKeepsItsPosition)
{
    {
        Window w;
        EXPECT_EQ(w.frame->geometry(), QRect(100, 100, 400, 400));
        EXPECT_EQ(w.frame->windowTitle(), "Sernavisor");
        EXPECT_EQ(w.frame->portStatus(), "Disconnect.");
        w.frame->setGeometry(30, 40, 500, 300);
        w.frame->close();
        // Read only after close(), since closing is what writes the position.
        const std::string ini = w.ini();
        EXPECT_NE(ini.find("[WinPos]\r\nx=30\r\ny=40\r\nwidth=500\r\nheight=300\r\n"), std::string::npos) << ini;
    }
    // This window has a folder of its own, so the settings saved above are given to it as text.
    Window again("[WinPos]\r\nx=30\r\ny=40\r\nwidth=500\r\nheight=300\r\n");
    EXPECT_EQ(again.frame->geometry(), QRect(30, 40, 500, 300));
}

// At its first size every toolbar button is seen: none hides behind the toolbar's "»".
TEST(MonitorFrame, TheToolbarFitsTheFirstWindowSize)
{
    Window w;
    w.frame->show();
    QApplication::processEvents();
    auto* toolbar = w.frame->findChild<QToolBar*>(QStringLiteral("toolbar"));
    ASSERT_NE(toolbar, nullptr);
    // This is the object name Qt itself gives the extension button. The assertion below makes the
    // test fail, rather than pass unnoticed, if no such button is found.
    auto* more = toolbar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(more, nullptr);
    EXPECT_FALSE(more->isVisible());
    int buttons = 0;
    for (QAction* a : toolbar->actions()) {
        if (a->isSeparator()) continue;
        QWidget* button = toolbar->widgetForAction(a);
        ASSERT_NE(button, nullptr) << a->text().toStdString();
        EXPECT_TRUE(button->isVisible()) << a->text().toStdString();
        // QRect::right() is the last pixel inside the button, one less than its left edge plus its
        // width.
        EXPECT_LE(button->geometry().right(), toolbar->width()) << a->text().toStdString();
        ++buttons;
    }
    EXPECT_EQ(buttons, 8);
}

// Each dialog is wide enough for its caption in a bold face and the title bar's buttons,
// so that a window manager shows the caption whole.
TEST(MonitorDialogs, AreWideEnoughForTheirCaptions)
{
    Window w;
    std::vector<std::pair<QString, int>> shown;
    // Shows the dialog without a modal loop, just long enough to be laid out, then answers as if
    // it had been cancelled.
    w.view()->runDialog = [&shown](QDialog& d) {
        d.show();
        QApplication::processEvents();
        shown.emplace_back(d.windowTitle(), d.width());
        return int(QDialog::Rejected);
    };
    w.view()->OpenPortWithDialog();
    w.view()->PortSettings();
    w.view()->DisplaySettings();
    w.view()->FilterSettings();
    // One entry per call, in the order of the calls, so the first is the port dialog.
    ASSERT_EQ(shown.size(), 4u);
    for (const auto& [title, width] : shown) {
        QFont bold = QApplication::font();
        bold.setBold(true);
        const QFontMetrics fm(bold);
        // The icon and three buttons of a title bar take about four lines' height.
        EXPECT_GE(width, fm.horizontalAdvance(title) + 4 * fm.height()) << title.toStdString();
    }
    EXPECT_EQ(shown[0].first, QStringLiteral("COMポートを開く"));
}

TEST(MonitorFrame, HelpAndPrintSetupAreDisabled)
{
    Window w;
    for (int id : {57670, 57667, 57606}) EXPECT_FALSE(w.frame->command(id)->isEnabled()) << id;
    // An enabled command as a counter-check: the ones above are disabled singly, not because every
    // command is.
    EXPECT_TRUE(w.frame->command(57664)->isEnabled());
}

TEST(MonitorView, FollowsTheNewestLineUnlessStopped)
{
    Window w;
    w.showWithRows(10);
    QScrollBar* v = w.view()->verticalScrollBar();
    w.receive(3);
    // Three lines fit into ten rows, so there is nothing to scroll.
    EXPECT_EQ(v->value(), 0);
    w.receive(27);
    EXPECT_EQ(v->value(), 21); // lines 21 to 29 and one empty line below
    // A page step is the visible rows less three, here 10 - 3 = 7. The way back from 14 therefore
    // ends exactly at the bottom, 21, which is 30 lines and one empty row less the 10 visible.
    w.view()->PageUp();
    EXPECT_EQ(v->value(), 21 - 7);
    w.view()->PageDown();
    EXPECT_EQ(v->value(), 21);
}

TEST(MonitorView, ScrollStopKeepsTheTextStillWhileTheBufferIsFull)
{
    Window w("[WindowSetting]\r\nBufLines=20\r\n");
    w.showWithRows(10);
    w.receive(20);
    QScrollBar* v = w.view()->verticalScrollBar();
    v->setValue(5);
    const std::string top = w.doc->GetVisibleLine(5);
    w.view()->ToggleScrollStop();
    // The buffer already holds its 20 lines, so two new ones push out the two oldest and the line
    // at index 5 moves to index 3. The scroll bar has to move by the same two for the text to
    // stand still.
    w.receive(2, "new ");
    EXPECT_EQ(v->value(), 3);
    EXPECT_EQ(w.doc->GetVisibleLine(v->value()), top);
}

TEST(MonitorView, PageKeysStepThreeLinesLessThanAPage)
{
    Window w;
    w.showWithRows(20);
    w.receive(100);
    QScrollBar* v = w.view()->verticalScrollBar();
    // Receiving has followed the newest line to the bottom, where a page down could not move any
    // further.
    v->setValue(0);
    w.view()->PageDown();
    EXPECT_EQ(v->value(), 17);
}

TEST(MonitorView, TheWheelDoesNotScroll)
{
    Window w;
    w.showWithRows(10);
    w.receive(50);
    QScrollBar* v = w.view()->verticalScrollBar();
    const int before = v->value();
    // One notch upwards. The view stands at the bottom, so there is room to scroll and a handled
    // wheel would change the value.
    QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.view()->viewport(), &e);
    EXPECT_EQ(v->value(), before);
}

TEST(MonitorView, DoubleClickOnAWordCopiesThatWord)
{
    Window w;
    w.showWithRows(10);
    w.view()->OnLineReceived("N=12.345 E=6.789");
    // A known old content shows that the view really replaced the clipboard.
    QApplication::clipboard()->setText("old");
    const int cw = w.view()->columnWidth(), lh = w.view()->lineHeight();
    QWidget* vp = w.view()->viewport();
    const QPoint onWord(3 * cw, lh / 2); // inside "12.345", between 1 and 2
    auto send = [&](QEvent::Type type) {
        // Qt's buttons() gives the state after the event, so a release no longer contains the
        // button that was let go.
        QMouseEvent e(type, QPointF(onWord), vp->mapToGlobal(QPointF(onWord)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
    };
    // A double click reaches a widget as press, release, double click, release. The clipboard is
    // checked after the last release; the word ends at the point, so only "12" is taken.
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    send(QEvent::MouseButtonDblClick);
    send(QEvent::MouseButtonRelease);
    EXPECT_EQ(QApplication::clipboard()->text(), "12");
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    EXPECT_EQ(QApplication::clipboard()->text(), ""); // nothing selected: emptied
}

TEST(MonitorView, DraggingSelectsAndCopiesAcrossLines)
{
    Window w;
    w.showWithRows(10);
    w.view()->OnLineReceived("alpha");
    w.view()->OnLineReceived("beta");
    const int cw = w.view()->columnWidth(), lh = w.view()->lineHeight();
    QWidget* vp = w.view()->viewport();
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, QPoint(2 * cw, lh / 2));
    // A move during a drag names no button of its own but reports the left one as held. The point
    // lies in the middle of the second row, at column 2, so the selection runs from "pha" of the
    // first line to "be" of the second.
    QMouseEvent move(QEvent::MouseMove, QPointF(2 * cw, lh + lh / 2), vp->mapToGlobal(QPointF(2 * cw, lh + lh / 2)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, QPoint(2 * cw, lh + lh / 2));
    EXPECT_EQ(QApplication::clipboard()->text(), "pha\r\nbe");
}

TEST(MonitorView, ScreenshotShowsTheReceivedLines)
{
    Window w;
    w.showWithRows(8);
    w.view()->OnLineReceived("ST001  X=-12345.678  Y=2345.001");
    w.view()->OnLineReceived("\x8E\xB1\x8E\xB2 \xA4\xA2\xA4\xA4"); // EUC-JP kana, shown in Shift_JIS
    w.view()->OnLineReceived("TAB\tEND");
    // Set directly in the document instead of with the mouse; columns 7 to 19 take in
    // "X=-12345.678".
    w.doc->SetAnchor(0, 7);
    w.doc->SetEnd(0, 19);
    w.view()->viewport()->repaint();
    const QImage shot = w.frame->grab().toImage();
    // The picture is kept for looking at; the test itself checks only that it can be saved.
    const auto out = std::filesystem::path(::testing::TempDir()) / "sernavisor_view.png";
    ASSERT_TRUE(shot.save(QString::fromStdString(out.string())));
    // The text colour (yellow) appears on the black background of the view.
    const QImage vp = w.view()->viewport()->grab().toImage();
    int yellow = 0;
    // Only the top three rows hold text. The colour limits and the count are loose because
    // smoothed glyph edges mix yellow with black.
    for (int y = 0; y < w.view()->lineHeight() * 3; ++y)
        for (int x = 0; x < vp.width(); ++x)
            if (const QColor c = vp.pixelColor(x, y); c.red() > 200 && c.green() > 200 && c.blue() < 80) ++yellow;
    EXPECT_GT(yellow, 50);
    // The lower right corner is beyond all text, so the bare background must show there.
    EXPECT_EQ(vp.pixelColor(vp.width() - 2, vp.height() - 2), QColor(0, 0, 0));
}

TEST(MonitorPrint, PagesOfTheShownLines)
{
    // Counts on both sides of a full page: 60 lines fill one, the 61st starts a second, 130 need
    // two full pages and a third with 10, and no lines at all still give one page.
    const struct { int lines, perPage, pages; } cases[] = {{130, 60, 3}, {0, 60, 1}, {60, 60, 1}, {61, 60, 2}};
    for (const auto& c : cases) {
        // A new window for each case, or the lines of earlier cases would be printed too.
        Window w;
        w.receive(c.lines);
        const auto pdf = w.dir / "out.pdf";
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        EXPECT_EQ(w.view()->PrintTo(printer, c.perPage), c.pages) << c.lines;
        EXPECT_EQ(pdfPages(fileBytes(pdf)), c.pages) << c.lines;
    }
}

TEST(MonitorPrint, AsManyLinesAsThePageHolds)
{
    Window w;
    w.receive(130);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((w.dir / "a.pdf").string()));
    // The number depends on the font and the paper, so only its agreement with the pages found in
    // the file is checked.
    const int pages = w.view()->PrintTo(printer);
    EXPECT_GE(pages, 1);
    EXPECT_EQ(pdfPages(fileBytes(w.dir / "a.pdf")), pages);
}

TEST(MonitorSave, SaveAsWritesTheShownLines)
{
    Window w;
    w.view()->OnLineReceived("ABC 1");
    w.view()->OnLineReceived("def");
    const auto file = w.dir / "capture.txt";
    w.view()->askSaveName = [&](QWidget*) { return QString::fromStdString(file.string()); };
    w.view()->SaveAs();
    EXPECT_EQ(fileBytes(file), "ABC 1\r\ndef\r\n");
    EXPECT_EQ(w.frame->windowTitle(), "Sernavisor");
    // The folders do not exist, so the file cannot be created.
    w.view()->askSaveName = [&](QWidget*) { return QString::fromStdString((w.dir / "no/such/folder/x.txt").string()); };
    w.view()->SaveAs();
    // Exactly one message also proves that the successful save before it reported nothing.
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_NE(w.messages[0].indexOf("ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。"), -1);
}

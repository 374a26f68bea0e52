/*
 * Tests the INI-backed settings and the dialogs that change them, using a real document, profile
 * and main frame over a temporary folder. Most dialog tests take one path: answer() plants a
 * function in the view's runDialog hook, a view method such as PortSettings() opens the dialog,
 * and the function works the widgets and returns true to confirm or false to cancel. The test then
 * compares the view, the document and the bytes of the INI file. The function has to be planted
 * before the view method is called, and it stays in place until the next answer().
 */
#include "CharCode.h"
#include "HostileFiles.h"
#include "MainFrame.h"
#include "SernavisorView.h"
#include "TempFolder.h"
#include "TestFiles.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace zv::sernavisor;
using zv::testing_support::fileBytes;
using zv::testing_support::putBytes;
using zv::testing_support::TempFolder;

namespace {
// Members are built from the top down and destroyed from the bottom up, so the frame goes before
// the document and profile it was made with. The message hook captures this, so a Monitor must
// stay where it was constructed.
struct Monitor {
    TempFolder dir;
    std::unique_ptr<Profile> profile;
    std::unique_ptr<CSernavisorDoc> doc;
    std::unique_ptr<CMainFrame> frame;
    std::vector<QString> messages;
    explicit Monitor(const std::string& ini = "")
    {
        // The file has to be there before the document and frame are made, because settings are
        // read from it on the way. With an empty text no file is written, and the test starts on
        // the defaults.
        if (!ini.empty()) putBytes(dir / "Sernavisor.INI", ini);
        profile = std::make_unique<Profile>((dir / "Sernavisor.INI").string());
        doc = std::make_unique<CSernavisorDoc>(100, profile->getInt("WindowSetting", "FilterMax", 10));
        frame = std::make_unique<CMainFrame>(*doc, *profile);
        view()->showMessage = [this](QWidget*, const QString& text, const QString& caption) {
            messages.push_back(caption + ": " + text);
        };
    }
    CSernavisorView* view() { return frame->view(); }
    std::string ini() { return fileBytes(dir / "Sernavisor.INI"); }
    // D must be the dialog class that the next view call opens, since the static_cast is not
    // checked. The hook keeps a copy of f, but whatever f captures by reference must still exist
    // when the dialog runs.
    template <typename D, typename F>
    void answer(F f)
    {
        view()->runDialog = [f](QDialog& d) { return f(static_cast<D&>(d)) ? int(QDialog::Accepted) : int(QDialog::Rejected); };
    }
    // Gives the filters in document order as the bytes held there, so expected values spell あ as
    // its Shift_JIS bytes 82 A0 and not as UTF-8.
    std::vector<std::string> filters()
    {
        std::vector<std::string> v;
        for (int i = 0; i < doc->GetFilterCount(); ++i) {
            std::string t;
            doc->GetFilter(i, t);
            v.push_back(t);
        }
        return v;
    }
};
using Texts = std::vector<std::string>;
}

TEST(SettingsFile, DefaultsWithoutAFileAndValuesFromOne)
{
    TempFolder dir;
    Profile p((dir / "Sernavisor.INI").string());
    EXPECT_EQ(p.getInt("WindowSetting", "BufLines", 9999), 9999);
    // The file appears only after the Profile was made, so the values expected below show that it
    // is read after construction.
    putBytes(dir / "Sernavisor.INI", "[windowsetting]\r\n bufLines = 50 \r\nFGcolor=abc\r\n[ComPort]\nBaudRate=-4800x\n");
    // Section and key are found whatever their case, and the blanks around key and value do not
    // count.
    EXPECT_EQ(p.getInt("WindowSetting", "BufLines", 9999), 50);
    EXPECT_EQ(p.getInt("WindowSetting", "FGcolor", 7), 0); // not a number: 0, as the profile functions give
    // The leading number is taken, sign included, and the rest dropped: "-4800x" gives -4800. The
    // default 9600 is for a missing key only.
    EXPECT_EQ(p.getInt("ComPort", "BaudRate", 9600), -4800);
    EXPECT_EQ(p.getInt("ComPort", "Parity", 3), 3);
}

TEST(SettingsFile, WritingKeepsTheRestOfTheFile)
{
    TempFolder dir;
    putBytes(dir / "Sernavisor.INI", "; mine\n[ComPort]\nBaudRate=4800\n\n[WinPos]\nx=5\n");
    Profile p((dir / "Sernavisor.INI").string());
    // The section is matched without regard to case and keeps its spelling in the file. The new
    // key goes after the section's last key, ahead of the blank line.
    p.writeInt("comport", "Parity", 2);
    // A replaced line takes the key as the caller spells it, so BaudRate=4800 becomes
    // baudrate=19200 in the same place.
    p.writeInt("ComPort", "baudrate", 19200);
    // The section does not exist yet, so it is appended after a blank line. An empty value still
    // gets its key and equals sign.
    p.writeString("WindowSetting", "FilterString", "");
    // The comment line survives, and the bare line feeds of the old file all come back as CR LF.
    EXPECT_EQ(fileBytes(dir / "Sernavisor.INI"),
              "; mine\r\n[ComPort]\r\nbaudrate=19200\r\nParity=2\r\n\r\n[WinPos]\r\nx=5\r\n\r\n[WindowSetting]\r\nFilterString=\r\n");
}

TEST(SettingsFile, DamagedFilesReadWithoutHarm)
{
    TempFolder dir;
    const auto file = dir / "Sernavisor.INI";
    // No row check: key=value lines under their sections, where a value that is no number
    // reads 0 as the profile functions give it (checked above).
    zv::testing_support::expectTextReaderSound(
        file, "[WindowSetting]\r\nBufLines=500\r\nFGcolor=255\r\n[ComPort]\r\nBaudRate=4800\r\n[WinPos]\r\nx=10\r\n",
        [&] {
            // Profile and document are made anew on each call, so nothing read from earlier
            // contents of the file can leak into the result. BufLines goes on into the document's
            // constructor, which therefore has to cope with whatever number comes out.
            Profile p(file.string());
            CSernavisorDoc doc(p.getInt("WindowSetting", "BufLines", 9999), p.getInt("WindowSetting", "FilterMax", 10));
            return std::to_string(doc.GetCapacity()) + " " + std::to_string(p.getInt("WindowSetting", "FGcolor", 0)) + " "
                + std::to_string(p.getInt("ComPort", "BaudRate", 9600)) + " " + std::to_string(p.getInt("WinPos", "x", 100));
        });
}

TEST(PortSettings, ValuesOutsideTheListsGoToThePortAndShowTheFallback)
{
    // 4800 is in the baud list and is shown as it is. 4000 is not: the port still runs at 4000
    // while the list shows 9600. Parity 9 likewise shows as None.
    const struct { int baud; QString shown; } cases[] = {{4800, "4800"}, {4000, "9600"}};
    for (const auto& c : cases) {
        Monitor s("[ComPort]\r\nBaudRate=" + std::to_string(c.baud) + "\r\nParity=9\r\n");
        EXPECT_EQ(s.view()->port().BaudRate(), c.baud);
        QString shown, parity;
        s.answer<CPortSettingsDialog>([&](CPortSettingsDialog& d) {
            shown = d.baudList->currentText();
            parity = d.parityList->currentText();
            return false;
        });
        s.view()->PortSettings();
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(parity, "None");
        EXPECT_EQ(s.view()->port().BaudRate(), c.baud); // cancel: unchanged
    }
}

TEST(PortSettings, ConfirmingAppliesAndWritesTheFourValues)
{
    Monitor s;
    s.answer<CPortSettingsDialog>([](CPortSettingsDialog& d) {
        d.baudList->setCurrentText("19200");
        // The second entry stands for 7 data bits, as ByteSize() confirms below. Bits and stop
        // bits are chosen by index, baud rate and parity by text.
        d.bitsList->setCurrentIndex(1);
        d.parityList->setCurrentText("Even");
        d.stopList->setCurrentIndex(2);
        return true;
    });
    s.view()->PortSettings();
    EXPECT_EQ(s.view()->port().BaudRate(), 19200);
    EXPECT_EQ(s.view()->port().ByteSize(), 7);
    EXPECT_EQ(s.view()->port().Parity(), 2);
    EXPECT_EQ(s.view()->port().StopBits(), 2);
    // There was no file before, so this is all that confirming writes. The keys BitRate and
    // StopBit differ from the getter names ByteSize and StopBits.
    EXPECT_EQ(s.ini(), "[ComPort]\r\nBaudRate=19200\r\nBitRate=7\r\nParity=2\r\nStopBit=2\r\n");
}

TEST(DisplaySettings, ColourBoxesClampAndFillEmpty)
{
    CDisplaySettingsDialog d(0xFFFF, 0, QFont(), CHARCODE_AUTO, true);
    d.show();
    d.rgb[0]->setText("300");
    EXPECT_EQ(d.rgb[0]->text(), "255");
    // An empty box is allowed while the user is typing; only leaving it puts in the 0. The focus
    // event is sent directly, so the test does not depend on the window system moving the focus.
    d.rgb[4]->clear();
    EXPECT_EQ(d.rgb[4]->text(), "");
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(d.rgb[4], &out);
    EXPECT_EQ(d.rgb[4]->text(), "0");
    EXPECT_FALSE(d.pick[0]->isEnabled());
    EXPECT_FALSE(d.pick[1]->isEnabled());
}

TEST(DisplaySettings, ConfirmingWritesTheSettings)
{
    Monitor s("[WindowSetting]\r\nFGcolor=65535\r\n");
    s.doc->AddFilter("ABC");
    EXPECT_EQ(s.view()->charCode(), CHARCODE_AUTO); // CodeCheck missing
    s.answer<CDisplaySettingsDialog>([](CDisplaySettingsDialog& d) {
        d.rgb[0]->setText("10");
        // This box never gets a focus-out event, so confirming itself has to read empty text as 0.
        d.rgb[1]->setText("");
        d.rgb[2]->setText("30");
        d.rgb[3]->setText("255");
        d.sjis->setChecked(true);
        d.copyOnSelection->setChecked(false);
        return true;
    });
    s.view()->DisplaySettings();
    // The first box is the low byte, the second the next and the third the one above: 10 + 0 * 256
    // + 30 * 65536 = 1966090, the FGcolor expected in the file below.
    EXPECT_EQ(s.view()->textColour(), 10u | 0u << 8 | 30u << 16);
    EXPECT_EQ(s.view()->backColour(), 255u);
    EXPECT_EQ(s.view()->charCode(), CHARCODE_SJIS);
    EXPECT_FALSE(s.view()->copyOnSelection());
    // FGcolor was in the file already and keeps its place; the other keys follow it. FilterString
    // is written empty although the document holds the filter ABC.
    EXPECT_EQ(s.ini(), "[WindowSetting]\r\nFGcolor=1966090\r\nBGcolor=255\r\nFilterFlag=0\r\nFilterInv=0\r\n"
                       "FilterString=\r\nCodeCheck=2\r\nClipboard=0\r\n");
    s.answer<CDisplaySettingsDialog>([](CDisplaySettingsDialog& d) {
        d.autoDetect->setChecked(true);
        return true;
    });
    s.view()->DisplaySettings();
    EXPECT_NE(s.ini().find("CodeCheck=3\r\n"), std::string::npos);
    // A second monitor has a folder of its own, so it is started from the first one's text.
    // CodeCheck=3 must read back as automatic, the same as a missing key.
    Monitor again(s.ini());
    EXPECT_EQ(again.view()->charCode(), CHARCODE_AUTO);
    EXPECT_EQ(again.view()->textColour(), 1966090u);
}

TEST(DisplaySettings, AChosenFontBecomesTheViewFont)
{
    Monitor s;
    s.answer<CDisplaySettingsDialog>([](CDisplaySettingsDialog& d) {
        QFont f(QStringLiteral("IPAGothic"));
        f.setPointSize(14);
        d.takeFont(f);
        EXPECT_EQ(d.fontLabel->text(), "IPAGothic, 14pt.");
        return true;
    });
    // answer() has only planted the function so far; the dialog opens in the next line, so this is
    // still the height of the old font.
    const int before = s.view()->lineHeight();
    s.view()->DisplaySettings();
    EXPECT_GT(s.view()->lineHeight(), before);
    EXPECT_EQ(s.ini().find("IPAGothic"), std::string::npos); // the font is not stored
}

TEST(FilterSettings, TheEleventhFilterIsRefused)
{
    Monitor s;
    s.answer<CFilterDialog>([](CFilterDialog& d) {
        // The texts are "0" to "10". With no FilterMax in the file the limit is 10, so the click
        // for "10" adds nothing and raises the one message checked below.
        for (int i = 0; i < 11; ++i) {
            d.text->setText(QString::number(i));
            d.addButton->click();
        }
        EXPECT_EQ(d.list->count(), 10);
        d.text->setText("");
        return false;
    });
    s.view()->FilterSettings();
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_EQ(s.messages[0], "Registered filter data full: これ以上追加できません。どれか削除してから追加してください。");
    EXPECT_EQ(s.doc->GetFilterCount(), 0); // cancelled
}

TEST(FilterSettings, ConfirmingBringsTheDocumentInLine)
{
    Monitor s;
    s.view()->OnLineReceived("xxABCyy");
    s.view()->OnLineReceived("abc");
    // The first two bytes are あ in Shift_JIS, as the line would arrive from the port.
    s.view()->OnLineReceived("\x82\xA0 kana");
    s.answer<CFilterDialog>([](CFilterDialog& d) {
        // The empty text is not added, which leaves three filters. The あ is typed as Unicode and
        // must be stored in Shift_JIS to match the received line.
        for (const char* t : {"ABC", "", "old", "あ"}) {
            d.text->setText(QString::fromUtf8(t));
            d.addButton->click();
        }
        d.filtering->setChecked(true);
        return true;
    });
    s.view()->FilterSettings();
    EXPECT_EQ(s.filters(), (Texts{"ABC", "old", "\x82\xA0"}));
    EXPECT_TRUE(s.view()->filtering());
    // ABC matches "xxABCyy" and あ the kana line. "abc" stays hidden because matching minds the
    // case, and "old" matches nothing.
    EXPECT_EQ(s.doc->GetVisibleCount(), 2);

    // Unchanged list: filters and order stay.
    s.answer<CFilterDialog>([](CFilterDialog&) { return true; });
    s.view()->FilterSettings();
    EXPECT_EQ(s.filters(), (Texts{"ABC", "old", "\x82\xA0"}));

    // Delete the selected entry and add one: the rest keep their order.
    s.answer<CFilterDialog>([](CFilterDialog& d) {
        // Row 1 is "old", so ABC and あ remain in that order and "new" goes to the end.
        d.list->setCurrentRow(1);
        d.deleteButton->click();
        d.text->setText("new");
        d.addButton->click();
        d.inverse->setChecked(true);
        return true;
    });
    s.view()->FilterSettings();
    EXPECT_EQ(s.filters(), (Texts{"ABC", "\x82\xA0", "new"}));
    EXPECT_TRUE(s.doc->GetInverse());
    // Inverse shows the lines that match no filter, which leaves only "abc". Filtering is still on
    // from the first confirmation.
    EXPECT_EQ(s.doc->GetVisibleCount(), 1);
    EXPECT_EQ(s.doc->GetVisibleLine(0), "abc");
    EXPECT_EQ(s.ini(), ""); // the filter dialog writes nothing
}

// The port dialog keeps its whole caption: fixed at the size its rows need, it is still as
// wide as the caption in the title bar's bold face with room for the icon and buttons.
TEST(PortDialog, IsWideEnoughForItsWholeCaption)
{
    CPortOpenDialog d;
    d.show();
    // Lets the events raised by show() run before the width is measured.
    QApplication::processEvents();
    QFont bold = d.font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    EXPECT_GE(d.width(), fm.horizontalAdvance(d.windowTitle()) + 8 * fm.height());
    // Equal minimum and maximum mean the user cannot widen the dialog, so its fixed width has to
    // be enough.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
}

// The save dialog and the standard buttons speak Japanese, as the suite's do.
TEST(PortDialog, StandardDialogsSpeakJapanese)
{
    // Without the catalogue there is nothing to compare, so the test is skipped and does not fail.
    // translate() returns the source text when it finds no translation, hence the two inequality
    // checks.
    if (!InstallJapaneseDialogs()) GTEST_SKIP() << "Qt's Japanese catalogue is not installed";
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "&Save"), QStringLiteral("&Save"));
}

/*
 * Tests the scripted dialog backend and the real Qt dialogs. In the scripted tests a ScopedDialogs
 * puts a script in place, the code asks through MsgBox or DialogService::instance(), and the test
 * compares the answer and the records with the script. Tests that ask outside such a scope rely on
 * the strict defaults from the test main, which also installs the Japanese captions expected here.
 * The real dialogs are mostly built directly, shown without waiting for an answer and read through
 * their child widgets. The last test instead opens the file dialog from a window and answers it by
 * typing.
 */
#include "TempFolder.h"
#include "TestFiles.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Form.h"
#include "ui/QtDialogs.h"
#include "ui/testing/FileDialogTyping.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace zv::ui;
using namespace zv::ui::testing;
using ::testing::HasSubstr;
namespace keyboard = zv::ui::testing::keyboard;

namespace {

// A window whose button asks a question, as the windows of the suite do.
class AskingForm : public Form {
public:
    AskingForm() {
        cmdAsk = makeButton(this, "cmdAsk", "確認", {120, 120, 1200, 375});
        connect(cmdAsk, &QPushButton::clicked, this, [this] {
            answer = MsgBox("今までのデータが失われます。", Icon::Exclamation, Buttons::OKCancel, "Ｓ・Ｔ計算データ作成");
            // Asked only after OK, so a script for this form needs two answers when the first is
            // OK and one when it is Cancel. The second answer is not kept.
            if (answer == Answer::OK) MsgBox("削除しました。", Icon::Information, Buttons::OK, "Ｓ・Ｔ計算データ作成");
        });
    }
    QPushButton* cmdAsk;
    // Starts at a value the OKCancel box has no button for, so OK or Cancel found here must come
    // from the click.
    Answer answer = Answer::Abort;
};

}  // namespace

TEST(ScriptedDialogs, AnswersBoxesOfAWindowInOrderAndRecordsThem) {
    AskingForm form;
    form.showModeless();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "Ｓ・Ｔ計算データ作成", HasSubstr("失われます"))
        .expectMessage(Answer::OK, "Ｓ・Ｔ計算データ作成", "削除しました。");

    // click() runs the connected handler before it returns, so both boxes are answered and
    // recorded by the next line.
    form.cmdAsk->click();

    EXPECT_EQ(form.answer, Answer::OK);
    // ASSERT, because the lines below index the records and must not run on a shorter list.
    ASSERT_EQ(dialogs->records().size(), 2u);
    const MessageRecord& first = dialogs->records()[0];
    EXPECT_EQ(first.title, "Ｓ・Ｔ計算データ作成");
    EXPECT_EQ(first.text, "今までのデータが失われます。");
    EXPECT_EQ(first.icon, Icon::Exclamation);
    EXPECT_EQ(first.buttons, Buttons::OKCancel);
    EXPECT_EQ(dialogs->records()[1].icon, Icon::Information);
    EXPECT_EQ(dialogs->pending(), 0u);
}

TEST(ScriptedDialogs, CancelStopsTheWindowAfterOneBox) {
    AskingForm form;
    form.showModeless();
    ScopedDialogs dialogs;
    // The default matchers accept any title and text. If the form went on after Cancel, its second
    // box would find no answer waiting and fail the test.
    dialogs->expectMessage(Answer::Cancel);
    form.cmdAsk->click();
    EXPECT_EQ(form.answer, Answer::Cancel);
    EXPECT_EQ(dialogs->records().size(), 1u);
}

TEST(ScriptedDialogs, UnexpectedBoxFailsTheTestAndGetsTheSafeAnswer) {
    struct Case {
        Buttons buttons;
        Answer safe;
    };
    // The safe answer is Cancel where the box has it, otherwise No or Abort. A box with OK alone
    // has nothing else to give.
    for (const Case& c : {Case{Buttons::OK, Answer::OK}, Case{Buttons::OKCancel, Answer::Cancel},
                          Case{Buttons::YesNo, Answer::No}, Case{Buttons::YesNoCancel, Answer::Cancel},
                          Case{Buttons::AbortRetryIgnore, Answer::Abort},
                          Case{Buttons::RetryCancel, Answer::Cancel}}) {
        // Yes is the safe answer of no row, so a value left over from here cannot pass the check
        // below.
        Answer answer = Answer::Yes;
        // The whole scope stands inside the macro, so failures raised by the destructor of dialogs
        // are caught too. The macro wants exactly one failure: the unexpected box may be reported
        // once and no more.
        EXPECT_NONFATAL_FAILURE(
            {
                ScopedDialogs dialogs;
                answer = MsgBox("Zorvatrine を終了しますか ？", Icon::Question, c.buttons, "Zorvatrine");
            },
            "unexpected message box titled \"Zorvatrine\"");
        EXPECT_EQ(answer, c.safe) << toString(c.buttons);
    }
}

TEST(ScriptedDialogs, BoxOutsideAnyScriptFailsThroughTheStrictDefault) {
    Answer answer = Answer::Yes;
    // With no ScopedDialogs in place the box reaches the backend from installStrictDefaults, which
    // has to report it and still return an answer.
    EXPECT_NONFATAL_FAILURE(answer = MsgBox("text", Icon::Critical, Buttons::YesNo, "エラー"),
                            "unexpected message box");
    EXPECT_EQ(answer, Answer::No);
}

TEST(ScriptedDialogs, MismatchedTitleOrTextFailsTheTest) {
    // Since exactly one failure is allowed, this also holds the mismatched box to using up its
    // answer. Otherwise the end of the scope would add a second failure for an answer never shown.
    EXPECT_NONFATAL_FAILURE(
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "エラー");
            MsgBox("text", Icon::Critical, Buttons::OK, "警告");
        },
        "the title of the message box titled \"警告\"");
    // The title matches this time, so the one failure has to come from the text.
    EXPECT_NONFATAL_FAILURE(
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("Max=500"));
            MsgBox("画地点数 Over Flow", Icon::Critical, Buttons::OK, "エラー");
        },
        "the text of the message box");
}

TEST(ScriptedDialogs, ScriptedAnswerThatIsNoButtonOfTheBoxFails) {
    // Starts as the scripted answer, so the final check fails if OK is passed through or nothing
    // is returned.
    Answer answer = Answer::OK;
    EXPECT_NONFATAL_FAILURE(
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK);
            answer = MsgBox("続けますか", Icon::Question, Buttons::YesNo, "確認");
        },
        "is not a button");
    // The caller gets the safe answer of YesNo, never a value its box could not have produced.
    EXPECT_EQ(answer, Answer::No);
}

TEST(ScriptedDialogs, AnswerNeverUsedFailsAtTheEndOfTheScope) {
    // Nothing is shown here; the failure comes from the destructor of dialogs at the closing brace
    // of the block.
    EXPECT_NONFATAL_FAILURE(
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::Yes, "Zorvatrine");
        },
        "was never shown");
}

TEST(ScriptedDialogs, DialogOfAnotherKindThanScriptedFails) {
    // Not empty at the start, so the empty path checked below must have been returned by openFile.
    std::string chosen = "x";
    // The message answer waiting in the script must be reported for the wrong kind only, and not
    // again as unused when the scope ends.
    EXPECT_NONFATAL_FAILURE(
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK);
            chosen = DialogService::instance().openFile("開く", "/tmp/", {});
        },
        "expected a message box, but the next dialog was the open-file dialog");
    EXPECT_EQ(chosen, "");
}

TEST(ScriptedDialogs, FileDialogsReturnScriptedPathsAndRecordTheirSettings) {
    ScopedDialogs dialogs;
    // One queue serves all kinds of dialog, so the calls below must come in this same order: open,
    // save, folder.
    dialogs->expectOpenFile("/sites/A/Trvxyz.sav", "開く")
        .expectSaveFile("", HasSubstr("保存"))
        .expectFolder("/sites/B/");
    auto& service = DialogService::instance();
    const std::vector<FileFilter> filters{{"データファイル (*.dat)", "*.dat"}, {"すべて", "*.*"}};
    EXPECT_EQ(service.openFile("開く", "/sites/A/", filters), "/sites/A/Trvxyz.sav");
    EXPECT_EQ(service.saveFile("PDFとして保存", "/tmp/", {}), "");
    EXPECT_EQ(service.chooseFolder("現場フォルダ", "/sites/"), "/sites/B/");
    ASSERT_EQ(dialogs->dialogs().size(), 3u);
    EXPECT_EQ(dialogs->dialogs()[0].kind, DialogKind::OpenFile);
    EXPECT_EQ(dialogs->dialogs()[0].startFolder, "/sites/A/");
    // ASSERT guards the index 1 below. Reading the second filter shows that the list was recorded
    // beyond its first entry.
    ASSERT_EQ(dialogs->dialogs()[0].filters.size(), 2u);
    EXPECT_EQ(dialogs->dialogs()[0].filters[1].pattern, "*.*");
    // records() holds message boxes alone; the three file dialogs appear only in dialogs().
    EXPECT_TRUE(dialogs->records().empty());
}

TEST(ScriptedDialogs, PrintDialogIsScriptedLikeTheOthers) {
    QPrinter printer;
    bool accepted = true;
    // Asked before the scope below exists, so the strict default reports it and declines. accepted
    // starts as true to show that the false was returned.
    EXPECT_NONFATAL_FAILURE(accepted = DialogService::instance().print("印刷", printer),
                            "unexpected print dialog titled \"印刷\"");
    EXPECT_FALSE(accepted);

    ScopedDialogs dialogs;
    dialogs->expectPrint("", "印刷").expectPrint("/tmp/Seika.pdf", "印刷");
    EXPECT_FALSE(DialogService::instance().print("印刷", printer));
    EXPECT_TRUE(DialogService::instance().print("印刷", printer));
    // An accepted scripted print turns the caller's printer into a PDF printer for the given path,
    // so whatever is printed with it afterwards goes to that file.
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), QStringLiteral("/tmp/Seika.pdf"));
    // Three print dialogs were asked for, but the first went to the strict default, so this script
    // has recorded two.
    ASSERT_EQ(dialogs->dialogs().size(), 2u);
    EXPECT_EQ(dialogs->dialogs()[1].kind, DialogKind::Print);
}

TEST(ScriptedDialogs, ScopesNestAndRestoreTheOuterScript) {
    ScopedDialogs outer;
    outer->expectMessage(Answer::Yes, "外");
    {
        // While inner lives, boxes go to its script. Were the box below to reach outer, its title
        // 内 would not match 外 and the test would fail.
        ScopedDialogs inner;
        inner->expectMessage(Answer::No, "内");
        EXPECT_EQ(MsgBox("", Icon::Question, Buttons::YesNo, "内"), Answer::No);
    }
    // The answer scripted before the inner scope must still be waiting here, untouched by the box
    // shown in between.
    EXPECT_EQ(MsgBox("", Icon::Question, Buttons::YesNo, "外"), Answer::Yes);
}

// The real dialogs: what a box shows for each icon and button set.
TEST(QtDialogs, MessageBoxHasTheIconButtonsAndDefaultOfItsKind) {
    struct Case {
        Icon icon;
        QMessageBox::Icon qtIcon;
        Buttons buttons;
        QMessageBox::StandardButtons qtButtons;
        QMessageBox::StandardButton defaultButton;
    };
    // The default is the first button of each set, which is not the same as the safe answer: a
    // YesNo box offers Yes to the Enter key but gives No when it is closed.
    const Case cases[] = {
        {Icon::Critical, QMessageBox::Critical, Buttons::OK, QMessageBox::Ok, QMessageBox::Ok},
        {Icon::Exclamation, QMessageBox::Warning, Buttons::OKCancel, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Ok},
        {Icon::Question, QMessageBox::Question, Buttons::YesNo, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
        {Icon::Information, QMessageBox::Information, Buttons::YesNoCancel,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes},
        {Icon::None, QMessageBox::NoIcon, Buttons::AbortRetryIgnore,
         QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Abort},
        {Icon::Critical, QMessageBox::Critical, Buttons::RetryCancel, QMessageBox::Retry | QMessageBox::Cancel,
         QMessageBox::Retry},
    };
    for (const Case& c : cases) {
        // The text goes in with CR LF and must come out with a bare line feed. The box is never
        // shown; its properties are read as built.
        auto box = buildMessageBox(nullptr, "題", "一行目\r\n二行目", c.icon, c.buttons);
        EXPECT_EQ(box->icon(), c.qtIcon);
        EXPECT_EQ(box->standardButtons(), c.qtButtons) << toString(c.buttons);
        // defaultButton() gives a widget, so it is mapped back to its standard button before it is
        // compared.
        EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton) << toString(c.buttons);
        EXPECT_EQ(box->windowTitle(), QString("題"));
        EXPECT_EQ(box->text(), QString("一行目\n二行目"));
    }
}

TEST(QtDialogs, ClosedBoxGivesTheSafeAnswer) {
    EXPECT_EQ(answerOf(QMessageBox::Yes, Buttons::YesNo), Answer::Yes);
    // NoButton stands for a box closed without pressing a button. The answer then depends on the
    // button set: No for YesNo, Cancel for OKCancel.
    EXPECT_EQ(answerOf(QMessageBox::NoButton, Buttons::YesNo), Answer::No);
    EXPECT_EQ(answerOf(QMessageBox::NoButton, Buttons::OKCancel), Answer::Cancel);
}

TEST(QtDialogs, FileFiltersBecomeQtFilterStrings) {
    // A label that already ends in its pattern is kept, without the pattern being added a second
    // time.
    EXPECT_EQ(fileDialogFilter({{"データファイル (*.dat)", "*.dat"}}), QString("データファイル (*.dat)"));
    // Qt separates patterns by spaces and filters by two semicolons, so "*.txt;*.dat" becomes
    // "(*.txt *.dat)". "*.*" becomes "*", since as a wildcard it would miss names without a dot.
    EXPECT_EQ(fileDialogFilter({{"テキスト", "*.txt;*.dat"}, {"全ファイル (*.*)", "*.*"}}),
              QString("テキスト (*.txt *.dat);;全ファイル (*)"));
    // With an empty label the pattern serves as the label too.
    EXPECT_EQ(fileDialogFilter({{"", "*.csv"}}), QString("*.csv (*.csv)"));
}

// Every program installs Qt's Japanese translations at its start (the test main does
// the same): the standard buttons read as the messages' own texts name them, whatever
// the user's language, with their access keys.
TEST(QtDialogs, StandardButtonsReadInJapanese) {
    // The test main has installed them already, so both calls here are repeats and must still
    // report success.
    EXPECT_TRUE(installJapaneseTranslations());
    EXPECT_TRUE(installJapaneseTranslations()) << "installing twice";
    struct Case {
        Buttons buttons;
        std::vector<std::string> captions;
    };
    const Case cases[] = {
        {Buttons::OK, {"OK"}},
        {Buttons::OKCancel, {"OK", "キャンセル"}},
        {Buttons::YesNo, {"はい(Y)", "いいえ(N)"}},
        {Buttons::YesNoCancel, {"はい(Y)", "いいえ(N)", "キャンセル"}},
        {Buttons::AbortRetryIgnore, {"中止(A)", "再試行(R)", "無視(I)"}},
        {Buttons::RetryCancel, {"再試行(R)", "キャンセル"}},
    };
    // These captions come without the ampersand, as a user reads them; the texts of the real
    // buttons below still carry it.
    for (const Case& c : cases) EXPECT_EQ(buttonCaptions(c.buttons), c.captions) << toString(c.buttons);

    // The box itself underlines the key, and the key presses the button.
    auto box = buildMessageBox(nullptr, "起動エラー", "表示・出力ソフトが指定されていません。", Icon::Exclamation,
                               Buttons::AbortRetryIgnore);
    EXPECT_EQ(box->button(QMessageBox::Abort)->text(), QString("中止(&A)"));
    EXPECT_EQ(box->button(QMessageBox::Retry)->text(), QString("再試行(&R)"));
    EXPECT_EQ(box->button(QMessageBox::Ignore)->text(), QString("無視(&I)"));
    // Qt takes the shortcut from the letter after the ampersand, so 再試行(&R) is pressed by Alt+R.
    EXPECT_EQ(box->button(QMessageBox::Retry)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_R));
}

TEST(MessageBoxes, ANarrowBoxIsWideEnoughForItsTitle) {
    for (const char* title : {"距離の計算", "平均データ作成", "標高の点検データ作成", "観測データ作成 ： 観測手簿変換"}) {
        // The body is only "OK", so the text cannot make the box wide enough; the width has to
        // come from the title.
        auto box = buildMessageBox(nullptr, title, "OK", Icon::Information, Buttons::OK);
        box->show();
        EXPECT_GE(box->width(), titleWidthNeeded(QString::fromUtf8(title))) << title;
        // Checks the helper itself: the width it asks for must exceed the bare text of the title.
        // If it returned 0, the check above would pass for any box.
        EXPECT_GT(titleWidthNeeded(QString::fromUtf8(title)), QFontMetrics(QApplication::font()).horizontalAdvance(QString::fromUtf8(title)));
    }
}

// On a desktop screen (the check under the window manager); offscreen the screen is too
// narrow for such a line and Qt wraps it as it must.
TEST(DesktopCheck, AMessageLineThatFitsTheScreenIsNotBrokenMidPhrase) {
    // The full-width spaces and the blanks around the file name are places where a wrapped label
    // could break this line.
    const std::string second = "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000 ・堆砂量計算成果表 作成ファイル( "
                               "Sedimentvol.csv ) が 3ﾍﾟｰｼﾞ分作成されました。";
    auto box = buildMessageBox(nullptr, "堆砂量計算", "**  作成終了  **\n" + second + "\n\n短い行", Icon::Information,
                               Buttons::OK);
    box->show();
    // This is the object name Qt gives the text label of a message box. Looking it up by name
    // keeps the icon's label from being taken instead.
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    const int widest = QFontMetrics(label->font()).horizontalAdvance(QString::fromStdString(second));
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The line must stay under the smaller of the screen width less 480 and 1000 pixels, with 8 to
    // spare. On a screen 1280 wide the limit is 800, so a line of up to 791 is checked; on one
    // 1920 wide it is 1000, so up to 991.
    if (!screen || widest + 8 >= std::min(screen->availableGeometry().width() - 480, 1000))
        GTEST_SKIP() << "the screen is too narrow for the line";
    // A label narrower than the line's own text width would mean that the line was wrapped.
    EXPECT_GE(label->width(), widest);
}

TEST(ScriptedDialogs, RecordsTheButtonCaptionsTheUserSees) {
    ScopedDialogs dialogs;
    // Each answer has to be a button of its box, here Ignore for AbortRetryIgnore and No for
    // YesNo, or the script would fail the test for that instead.
    dialogs->expectMessage(Answer::Ignore, "起動エラー").expectMessage(Answer::No, "Zorvatrine");
    MsgBox("表示・出力ソフトが指定されていません。", Icon::Exclamation, Buttons::AbortRetryIgnore, "起動エラー");
    MsgBox("Zorvatrine を終了しますか ？", Icon::Question, Buttons::YesNo, "Zorvatrine");
    ASSERT_EQ(dialogs->dialogs().size(), 2u);
    EXPECT_THAT(dialogs->dialogs()[0].buttonCaptions, ::testing::ElementsAre("中止(A)", "再試行(R)", "無視(I)"));
    EXPECT_THAT(dialogs->dialogs()[1].buttonCaptions, ::testing::ElementsAre("はい(Y)", "いいえ(N)"));
}

// The standard file dialog in Japanese: its buttons and the labels of its fields.
TEST(QtDialogs, FileDialogIsJapanese) {
    QFileDialog dialog(nullptr, "ファイル名 を指定してください。", QDir::tempPath());
    // A native dialog has no Qt child widgets, and the searches below would find no texts in it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.show();
    QStringList texts;
    for (const auto* button : dialog.findChildren<QAbstractButton*>()) texts << button->text();
    for (const auto* label : dialog.findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains("キャンセル")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains("開く(&O)")) << texts.join(" | ").toStdString();
    // The English originals are looked for as well, so a dialog that is only partly translated
    // fails. Each check prints all the texts found.
    EXPECT_FALSE(texts.contains("Cancel")) << texts.join(" | ").toStdString();
    EXPECT_FALSE(texts.contains("Look in:")) << texts.join(" | ").toStdString();
    dialog.hide();
}

// The print dialog in Japanese throughout, the page-list option of its print range too,
// and its range held within the document's pages.
TEST(QtDialogs, PrintDialogIsJapaneseAndOffersTheDocumentsPages) {
    QPrinter printer;
    const auto dialog = buildPrintDialog(nullptr, "印刷", printer, 4);
    dialog->show();
    QStringList english;
    // Three Latin letters in a row count as an English word, so an access key such as (&P) or a
    // paper size such as A4 passes.
    const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    const auto check = [&](const QString& text) {
        QString rest = text;
        // PDF alone would match the pattern, so it is taken out first. "Print to PDF" is still
        // reported, because "Print" remains, and it is listed with its full text.
        rest.remove(QStringLiteral("PDF"));
        if (rest.contains(word)) english << text;
    };
    for (const auto* w : dialog->findChildren<QWidget*>()) {
        // Also the widgets shown only for some printers (the page list is a CUPS option).
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) check(b->text());
        if (const auto* l = qobject_cast<const QLabel*>(w)) check(l->text());
        if (const auto* g = qobject_cast<const QGroupBox*>(w)) check(g->title());
        // The tab captions belong to the tab widget and are no text of the pages, so they are read
        // one by one.
        if (const auto* t = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i) check(t->tabText(i));
        // Tool tips are checked on every child widget, whatever its class.
        check(w->toolTip());
    }
    EXPECT_TRUE(english.isEmpty()) << english.join(" | ").toStdString();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("印刷"));
    // The upper page limit comes from the page count of 4 passed to buildPrintDialog. Of the three
    // options below only the page range is offered.
    EXPECT_EQ(dialog->maxPage(), 4);
    EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
    EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintSelection));
    EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintCurrentPage));
}

namespace {

// A window with the three kinds of file question on its buttons, as the programs ask them.
class ChoosingForm : public Form {
public:
    explicit ChoosingForm(std::string folder) : folder_(std::move(folder)) {
        cmdOpen = makeButton(this, "cmdOpen", "開く", {120, 120, 1200, 375});
        cmdSave = makeButton(this, "cmdSave", "保存", {120, 600, 1200, 375});
        connect(cmdOpen, &QPushButton::clicked, this, [this] {
            chosen = DialogService::instance().openFile("開く", folder_, {{"テキスト ファイル", "*.txt"}}, this);
        });
        connect(cmdSave, &QPushButton::clicked, this, [this] {
            chosen = DialogService::instance().saveFile("名前を付けて保存", folder_, {{"テキスト ファイル", "*.txt"}}, this);
        });
        resize(200, 120);
    }
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdSave = nullptr;
    // Set by both buttons to whatever the dialog returned, so a test must reset it to tell a new
    // choice from an old one.
    std::string chosen;

private:
    std::string folder_;
};

}  // namespace

// The one file dialog of the program, opened again and again and answered each time by
// typing a name into its name box, names that begin alike (the box's list of names comes
// up as they are typed): each opening starts with an empty name box, each typed name is
// the one chosen, and no list of names stays on the screen once the dialog is gone (it
// would hold the keyboard the window below needs), and the keyboard is back in the window.
// Offscreen and under a window manager.
TEST(DesktopCheck, TheFileDialogTakesATypedNameEveryTime) {
    zv::testing_support::TempFolder dir;
    // The slash at the end matters: the expected path is made below by joining this and the typed
    // name.
    const std::string folder = dir.path().string() + "/";
    // The names share their beginnings, so typing "book2" leaves several files that the list of
    // names could offer.
    for (const char* name : {"book2.txt", "book20.txt", "book200.txt", "b.txt"})
        zv::testing_support::putBytes(dir.path() / name, "x\r\n");
    ChoosingForm form(folder);
    form.showModeless();
    // Lives through all the steps, so its answers add up: after step i there must be i + 1 of
    // them.
    FileDialogTyping typing;
    // The names to open all exist in the folder. The names to save do not, so no question about
    // replacing a file can come between. book2.txt is opened first and last, to show that a
    // repeated name works as well.
    const struct {
        bool save;
        const char* name;
    } steps[] = {
        {false, "book2.txt"}, {false, "book20.txt"}, {false, "b.txt"},      {false, "book200.txt"}, {false, "book2.txt"},
        {true, "book2x.txt"}, {true, "book20x.txt"}, {true, "bookx.txt"},   {true, "b2.txt"},       {true, "book2xx.txt"},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        const auto& step = steps[i];
        SCOPED_TRACE(step.name);
        // A marker no dialog returns, so that a path left from the step before cannot pass for
        // this one.
        form.chosen = "(nothing)";
        // The answer has to be set up before the dialog opens, because openFile and saveFile do
        // not return until the dialog is done.
        typing.answerWith(step.name);
        keyboard::clickInto(step.save ? form.cmdSave : form.cmdOpen);
        keyboard::pressEnter();
        // ASSERT, since back() below needs an entry, and a step that got no answer would put the
        // count wrong for all later ones.
        ASSERT_EQ(typing.answers().size(), i + 1);
        // Empty before typing shows that the dialog did not keep the name of the step before; the
        // next check shows that the list of names did not complete or change what was typed.
        EXPECT_EQ(typing.answers().back().heldBefore, "");
        EXPECT_EQ(typing.answers().back().heldTyped, step.name);
        EXPECT_EQ(form.chosen, folder + step.name);
        EXPECT_THAT(popupsShown(), ::testing::IsEmpty());
        // The keyboard is back where it was before the dialog.
        EXPECT_TRUE(keyboard::waitForFocus(step.save ? form.cmdSave : form.cmdOpen));
    }
}

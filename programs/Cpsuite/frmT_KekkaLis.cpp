/*
 * Turns a click in the list of results into the opening of the matching book, submenu or plot.
 * List1_Click closes the window opened before, has the finished books marked read-only and then
 * branches on the position of the row. Calculation books go straight to the viewer, data listings
 * go to ResultBooks together with the function that writes them, and submenus open as forms in the
 * frame. Two guarded pointers track the forms: opened_ holds the one that gives way to the next
 * choice, network_ the plot that stays open beside it.
 */
#include "frmT_KekkaLis.h"

#include "control/books/bas_T_GenmituDataLis.h"
#include "control/books/bas_T_KaniDataLis.h"
#include "control/books/bas_T_KansokuDataLis.h"
#include "control/books/bas_T_KititenDataLis.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/forms/frmTrvNet_toDXF.h"
#include "control/forms/ResultBooks.h"
#include "fieldbook/forms/frmT_NamaDataLis.h"
#include "frmT_Koutei.h"
#include "frmT_Mokuzi.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/bas_ExcelFile_Open.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zv::cpsuite {

namespace ResultBooks = control::forms::ResultBooks;

namespace {

void warn(const std::string& text, const char* title) { ui::MsgBox(text, ui::Icon::Exclamation, ui::Buttons::OK, title); }

}  // namespace

// The position in this list, blank separators included, is the number List1_Click switches on, so
// adding or removing a line shifts the cases after it. The printed numbers differ from it: "12."
// stands at position 15 and is handled by case 15.
const std::vector<std::string>& frmT_KekkaLis::rows()
{
    static const std::vector<std::string> list{
        " 1.目次用紙", " 2.基準点現況調査報告書", "", " 3.既知点データリスト", " 4.電子野帳生データリスト",
        " 5.観測手簿の目次", " 6.観測手簿", " 7.点検測量簿", " 8.重複測距データリスト", " 9.観測データリスト", "",
        "10.観測記簿の目次", "11.観測記簿", "", "12.既知点Ｓ・Ｔ計算簿", "13.既知点平均縮尺係数計算簿",
        "14.既知点平均ｼﾞｵｲﾄﾞ高計算簿", "15.既知点点検計算簿", "", "16.高低角補正計算簿", "17.距離補正計算簿",
        "18.偏心補正計算簿", "19.水平位置の点検計算簿", "20.標高の点検計算簿", "", "21.簡易網平均計算データリスト",
        "22. 〃 水平網平均計算簿", "23. 〃 高低網平均計算簿", "", "24.厳密網平均計算データリスト",
        "25. 〃 ＸＹ網平均計算簿", "26. 〃 高低網平均計算簿", "", "27.成果表の為のＳ・Ｔ計算簿", "28.成  果  表",
        "29.基準点成果数値データ", "", "30.精度管理表 その１", "31.    〃    （既知点点検）", "32.精度管理表 その１-２", "",
        "33.既設基準点点検測量比較表", "34.基準点網図"};
    return list;
}

// Handed to markReadOnly on each click, so a book written since the last click is included.
// "T_SeidoKanri_1.sei" is left out because the instructions shown for row 39 have the user paste
// into that file and save it.
const std::vector<std::string>& frmT_KekkaLis::readOnlyBooks()
{
    static const std::vector<std::string> list{
        "T_Syubo.txt",      "T_KititenST_Keisan.txt", "T_KititenM_Keisan.txt", "T_KititenGeoid_Keisan.txt",
        "T_Koudo.txt",      "T_KititenTenken.txt",    "T_Koutei.txt",          "T_KouteiYoko.txt",
        "T_Kyori.txt",      "T_Hensin.txt",           "T_Suihei.txt",          "Kani_XY.txt",
        "Kani_H.txt",       "XYmou_Keisan.txt",       "Komou_Keisan.txt",      "XYmou_FreeNetKeisan.txt",
        "Komou_FreeNetKeisan.txt", "T_Kibo.txt",      "T_TenkenSyubo.txt",     "Kani_Seika.txt",
        "T_SeidoKanri_2.sei", "XYmou_Seika_ST.txt"};
    return list;
}

frmT_KekkaLis::frmT_KekkaLis(ui::MdiFrame* frame, CpsuiteSteps steps, QWidget* parent)
    : ui::Form(parent), frame_(frame), steps_(std::move(steps))
{
    setObjectName("frmT_KekkaLis");
    setCaption("基準点測量トータルシステム");
    Label1 = ui::makeLabel(this, "Label1", "結果表示・出力", {120, 120, 4215, 315});
    List1 = ui::makeList(this, "List1", {120, 540, 4215, 2985});
    List1->setFont(ui::designFont("ＭＳ ゴシック", 9.75));
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {3600, 3720, 735, 315});
    // The widget counts rows from 0, the cases in List1_Click from 1.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item) + 1); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmT_KekkaLis::~frmT_KekkaLis()
{
    // A window inside a subwindow is left to that subwindow. One without would remain with no
    // owner, so it is deleted here; windows already gone read as null and are skipped.
    for (ui::Form* w : {opened_.data(), network_.data()})
        if (w && !w->subWindow())
            delete w;
}

// A pointer that is not null is not enough: a form that exists but is not loaded counts as closed.
ui::Form* frmT_KekkaLis::openedWindow() const { return opened_ && opened_->isLoaded() ? opened_.data() : nullptr; }

void frmT_KekkaLis::Form_Load()
{
    Move(3050, 1100, 4590, 4575);
    // Row 35 chooses its table by the adjustment kind, so the kind is loaded before the list can
    // be clicked. A failure is shown and the list is filled all the same.
    try {
        control::loadAdjustmentKind();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    List1->clear();
    for (const auto& r : rows())
        List1->addItem(ui::qs(r));
}

// Leaves network_ alone, which is why the plot stays open while other rows are chosen.
void frmT_KekkaLis::closeOpened()
{
    if (opened_ && opened_->isLoaded())
        opened_->unload();
}

// Takes over the form it is given. A window still held from an earlier choice is deleted first; if
// it is already gone the pointer is null and the delete does nothing. When the user closes the new
// form it is deleted on unload, and opened_ then turns null by itself.
void frmT_KekkaLis::show(ui::Form* form)
{
    delete opened_.data();
    opened_ = form;
    form->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, form);
}

void frmT_KekkaLis::spreadsheetReport()
{
    const auto& g = site::gs();
    const auto site = site::siteFolder();
    // The template is copied only while the site folder has no copy. An existing one is opened as
    // it is, so that what the user has entered in it is not overwritten.
    if (!text::findFile(site, kReportCopy)) {
        const auto from = text::findFile(g.ProgramFolder, kReportTemplate);
        if (!from || !std::filesystem::is_regular_file(*from)) {
            // Without the form the spreadsheet program would only be started on a missing file.
            warn(std::string("報告書の様式 「") + kReportTemplate + "」 がプログラムフォルダにありません。", "基準点現況調査報告書");
            return;
        }
        try {
            text::atomicWrite(site / kReportCopy, text::readBytes(*from));
        } catch (const text::RuntimeError& e) {
            // A copy that cannot be made (a full disk) is told, and nothing is opened.
            site::bas_GenbaKanri::ShowError(e);
            return;
        }
    }
    site::forms::bas_ExcelFile_Open::OpenInSpreadsheet(kReportCopy);
}

void frmT_KekkaLis::List1_Click(int row)
{
    auto& g = site::gs();
    // This comes before the switch, so a click on a blank separator also closes the open window.
    closeOpened();
    ResultBooks::markReadOnly(readOnlyBooks());
    using site::bas_GenbaKanri::OpenInViewer;
    const std::filesystem::path folder = site::siteFolder();
    try {
        switch (row) {
        case 1: show(new frmT_Mokuzi(1)); break;
        case 2: spreadsheetReport(); break;
        case 4:
            // The writer borrows folder by reference, so it has to run before List1_Click returns.
            ResultBooks::showFreshListing("T_KititenData.txt", [&] { control::bas_T_KititenDataLis::WriteKnownPointList(folder); });
            break;
        case 5: show(new fieldbook::forms::frmT_NamaDataLis()); break;
        case 6: show(new frmT_Mokuzi(2)); break;
        case 7: OpenInViewer("T_Syubo.txt"); break;
        case 8: OpenInViewer("T_TenkenSyubo.txt"); break;
        case 9: OpenInViewer("T_Zyuhuku.txt"); break;
        case 10:
            ResultBooks::showFreshListing("T_KansokuData.txt", [&] {
                control::bas_T_KansokuDataLis::WriteObservationList(folder, control::bas_T_KansokuDataLis::kControlPointList);
            });
            break;
        case 12: show(new frmT_Mokuzi(3)); break;
        case 13: OpenInViewer("T_Kibo.txt"); break;
        case 15: OpenInViewer("T_KititenST_Keisan.txt"); break;
        case 16: OpenInViewer("T_KititenM_Keisan.txt"); break;
        case 17: OpenInViewer("T_KititenGeoid_Keisan.txt"); break;
        case 18: OpenInViewer("T_KititenTenken.txt"); break;
        case 20: OpenInViewer("T_Koudo.txt"); break;
        case 21: OpenInViewer("T_Kyori.txt"); break;
        case 22: OpenInViewer("T_Hensin.txt"); break;
        case 23: OpenInViewer("T_Suihei.txt"); break;
        case 24: show(new frmT_KouteiLis()); break;
        case 26:
            ResultBooks::showDataListing("KaniData.dat", "T_KaniDataLis.txt",
                        [&] { control::bas_T_KaniDataLis::WriteSimpleDataList(folder); }, "簡易網平均計算データ");
            break;
        case 27: OpenInViewer("Kani_XY.txt"); break;
        case 28: OpenInViewer("Kani_H.txt"); break;
        case 30:
            ResultBooks::showDataListing("GenmituData.dat", "T_GenmituDataLis.txt",
                        [&] { control::bas_T_GenmituDataLis::WriteRigorousDataList(folder); }, "厳密網平均計算データ");
            break;
        case 31: OpenInViewer("XYmou_Keisan.txt"); break;
        case 32: OpenInViewer("Komou_Keisan.txt"); break;
        case 34: ResultBooks::showStBook(g.GradeCode); break;
        case 35:
            // Kind 1 opens the rigorous table, kinds 2 and 3 the simple one. With any other kind,
            // or when the callback for the kind is empty, the click opens nothing.
            if (g.AdjustKind == 1 && steps_.showRigorousTable)
                steps_.showRigorousTable();
            else if ((g.AdjustKind == 2 || g.AdjustKind == 3) && steps_.showSimpleTable)
                steps_.showSimpleTable();
            break;
        case 36: ResultBooks::showNumericData(); break;
        case 38:
            site::bas_GenbaKanri::ShowPrintHints();
            OpenInViewer("T_SeidoKanri_1.sei");
            break;
        case 39:
            // The file is looked for first, so that the copying instructions do not appear for a
            // book that does not exist. They come before the viewer opens because they describe
            // what to do with the opened file.
            if (!text::findFile(folder, "T_KititenSeidoKanri.txt")) {
                warn("「既知点点検計算」 は存在しませんでした。", "精度管理表");
                break;
            }
            warn("**  既知点点検結果を「精度管理表 その１」 へ編集する方法  **\n\n"
                 "(1).開いたファイルを 「編集」 「全て選択」 「コピー」 する。\n(2).ファイルを閉じる。\n"
                 "(3).「精度管理表 その１」 を開く。\n(4).カーソルをファイルの最後にセットして 「編集」 「貼り付け」\n"
                 "(5).余分な罫線を行単位で削除する。\n(6).ファイルを保存して終了。",
                 "精度管理表");
            OpenInViewer("T_KititenSeidoKanri.txt");
            break;
        case 40: OpenInViewer("T_SeidoKanri_2.sei"); break;
        case 42:
            warn("既設基準点点検測量比較表「作成・出力」上の注意\n\n(1).既設基準点は座標ファイルへ登録されていること。\n"
                 "(2).既設基準点点検測量は成果表の作成まで正常終了していること。\n(3).出力は、行の間隔を「通常間隔」にしてください。",
                 "既設基準点点検測量比較表");
            OpenInViewer("T_Seikahikaku.txt");
            break;
        case 43: {
            // Each click replaces the plot with a new window. It goes into network_ rather than
            // through show(), since a window in opened_ would be closed by the next click in the
            // list.
            delete network_.data();
            auto* net = new control::forms::frmTrvNet_toDXF();
            net->setDeleteOnUnload(true);
            network_ = net;
            ui::showFixedChild(frame_, net);
            break;
        }
        // The blank rows 3, 11, 14, 19, 25, 29, 33, 37 and 41 end up here.
        default: break;
        }
    } catch (const text::RuntimeError&) {
        // A file the viewer or the spreadsheet cannot open is reported by that program.
    }
}

void frmT_KekkaLis::cmdEnd_Click()
{
    closeOpened();
    // closeOpened does not reach the plot, so it is unloaded separately before the menu itself
    // goes.
    if (network_ && network_->isLoaded())
        network_->unload();
    unload();
}

}  // namespace zv::cpsuite

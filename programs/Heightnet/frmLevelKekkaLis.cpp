/*
 * Shows a fixed list of twelve results and opens the one that is clicked. entries() supplies the
 * texts and List1_Click() chooses the document by row number alone, so the two must keep the same
 * order. Depending on the row, the document goes to the PDF opener, the spreadsheet opener or the
 * report viewer, in some cases after a box with printing hints. The window keeps no state between
 * clicks.
 */
#include "frmLevelKekkaLis.h"

#include "control/files/LevelDataFile.h"
#include "control/forms/ResultBooks.h"
#include "LevelSheets.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/bas_AcrobatFile_Open.h"
#include "site/forms/bas_ExcelFile_Open.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zv::heightnet {

namespace {

// Shared by the two tables of mean results, cases 7 and 8 of List1_Click(); each adds its own
// heading and box title through hint().
const char* kTableHints = "(1).地区名は追加入力してください。\n\n"
                          "(2).既知点の備考欄に「○○年度平均成果」を追加入力してください。\n\n"
                          "(3).行の間隔を「通常間隔」にしてください。";

void hint(const std::string& first, const std::string& hints, const std::string& title)
{
    ui::MsgBox(first + "\n\n" + hints, ui::Icon::Exclamation, ui::Buttons::OK, title);
}

}  // namespace

// The position is the key: the printed numbers start at 1 and the cases of List1_Click() at 0, so
// "12.簡易水準測量精度管理表" is index 11 and opens LevelKani_SeidoKanri.sei. An entry put in the middle
// shifts the cases of those after it.
const std::vector<std::string>& frmLevelKekkaLis::entries()
{
    static const std::vector<std::string> list{
        " 1.レベルの点検調整",     " 2.水準測量手簿",         " 3.水準測量観測成果表",
        " 4.入力データ",           " 5.点検計算簿",           " 6.水準網平均計算簿",
        " 7.変動計算の為の旧データ", " 8.水準測量平均成果表",   " 9.地盤沈下調査水準測量成果表",
        "10.水準成果数値データ",   "11.水準測量精度管理表",   "12.簡易水準測量精度管理表"};
    return list;
}

frmLevelKekkaLis::frmLevelKekkaLis(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmLevelKekkaLis");
    setCaption("水準網平均計算");
    Label1 = ui::makeLabel(this, "Label1", "結果表示・出力", {120, 60, 4200, 255});
    List1 = ui::makeList(this, "List1", {120, 360, 4230, 3150});
    List1->setFont(ui::designFont("ＭＳ ゴシック", 11.25));
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {120, 3600, 4230, 420});
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmLevelKekkaLis::Form_Load()
{
    Move(3050, 1100, 4590, 4575);
    // Emptied first, so that loading the form again does not list the entries twice.
    List1->clear();
    for (const auto& e : entries())
        List1->addItem(ui::qs(e));
}

void frmLevelKekkaLis::List1_Click(int index)
{
    // The books are finished documents: the viewer must not change them.
    control::forms::ResultBooks::markReadOnly({"Level_Tenken.txt", "Level_Keisan.txt"});
    using site::bas_GenbaKanri::OpenInViewer;
    try {
        switch (index) {
        case 0: site::forms::bas_AcrobatFile_Open::AcrobatFile_Open(LevelSheets::LevelCheckSheet); break;
        case 1: site::forms::bas_ExcelFile_Open::OpenInSpreadsheet(LevelSheets::FieldBookCopy); break;
        case 2: site::forms::bas_ExcelFile_Open::OpenInSpreadsheet(LevelSheets::ResultCopy); break;
        case 3: OpenInViewer(control::kLevelDataFile); break;
        case 4: OpenInViewer("Level_Tenken.txt"); break;
        case 5: OpenInViewer("Level_Keisan.txt"); break;
        case 6: OpenInViewer("Level_Seika_Old.dat"); break;
        case 7:
            hint("平均成果表「出力」上の注意", kTableHints, "平均成果表");
            OpenInViewer("Level_Seika1.txt");
            break;
        case 8:
            // The one row for which this method looks for the file itself: without it the user
            // gets the box naming the calculation to run, and neither the hints nor the viewer
            // appear.
            if (!text::findFile(site::siteFolder(), "Level_Seika2.txt")) {
                ui::MsgBox("地盤沈下調査水準測量成果表のファイルがありません。\n「変動補正付き平均計算」を行ってください。",
                           ui::Icon::Exclamation, ui::Buttons::OK, "平均成果表（変動量）");
                break;
            }
            hint("地盤沈下調査水準測量成果表「出力」上の注意", kTableHints, "平均成果表（変動量）");
            OpenInViewer("Level_Seika2.txt");
            break;
        case 9:
            hint("水準成果数値データ「出力」上の注意",
                 "(１).印刷の行の間隔を「通常間隔」にしてください。\n\n"
                 "(２).「印刷」「用紙/余白」 左側20mm、上・下側10mmにしてください｡",
                 "水準成果数値データ");
            OpenInViewer("水準成果数値データ.txt");
            break;
        case 10:
            site::bas_GenbaKanri::ShowPrintHints();
            OpenInViewer("Level_SeidoKanri.sei");
            break;
        case 11: OpenInViewer("LevelKani_SeidoKanri.sei"); break;
        // A row outside 0 to 11 opens nothing.
        default: break;
        }
    } catch (...) {
        // A document that cannot be opened is reported by the outside program, or not at all.
    }
}

void frmLevelKekkaLis::cmdEnd_Click() { unload(); }

}  // namespace zv::heightnet

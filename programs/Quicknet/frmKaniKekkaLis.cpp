/*
 * Lists six results and opens the one that is clicked. The list row plus one is the entry number
 * that List1_Click switches on, so the order of entries() and the case labels must be changed
 * together. Three of the books go straight to the viewer by file name, while the data listing is
 * given a routine that writes it from the network data.
 */
#include "frmKaniKekkaLis.h"

#include "control/books/bas_T_KaniDataLis.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/files/SimpleNetworkFiles.h"
#include "control/forms/frmT_Seika.h"
#include "control/forms/ResultBooks.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zv::quicknet {

namespace {

constexpr const char* kDataListing = control::bas_T_KaniDataLis::kListFile;
constexpr const char* kNumericData = "基準点成果数値データ.txt";

void warn(const std::string& text, const char* title) { ui::MsgBox(text, ui::Icon::Exclamation, ui::Buttons::OK, title); }

}  // namespace

const std::vector<std::string>& frmKaniKekkaLis::entries()
{
    static const std::vector<std::string> list{"1.簡易網平均計算データリスト", "2.簡易水平網平均計算簿",
                                               "3.簡易高低網平均計算簿",       "4.成果表の為のＳ・Ｔ計算簿",
                                               "5.成  果  表",                 "6.基準点成果数値データ"};
    return list;
}

frmKaniKekkaLis::frmKaniKekkaLis(ui::MdiFrame*, QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmKaniKekkaLis");
    setCaption("簡易網平均計算");
    Label1 = ui::makeLabel(this, "Label1", "結果表示・出力", {120, 120, 4215, 315});
    List1 = ui::makeList(this, "List1", {120, 540, 4215, 2985});
    List1->setFont(ui::designFont("ＭＳ ゴシック", 9.75));
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {3600, 3720, 735, 315});
    // Qt counts rows from 0, so a click on the first row passes 1 and on the last row 6.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item) + 1); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

void frmKaniKekkaLis::Form_Load()
{
    Move(3050, 1100, 4590, 4575);
    // A failure to load the kind is reported but does not stop the form: the list is filled in
    // either case.
    try {
        control::loadAdjustmentKind();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    // Emptied first, so that loading the form again does not list the entries twice.
    List1->clear();
    for (const auto& e : entries())
        List1->addItem(ui::qs(e));
}

void frmKaniKekkaLis::List1_Click(int entry)
{
    control::forms::ResultBooks::markReadOnly({"Kani_XY.txt", "Kani_H.txt", kNumericData});
    switch (entry) {
    case 1:
        // The writer is passed as a callback and asks for the site folder when it runs, so no
        // folder is stored in this form.
        control::forms::ResultBooks::showDataListing(control::kSimpleNetworkFile, kDataListing,
                                                   [] { control::bas_T_KaniDataLis::WriteSimpleDataList(site::siteFolder()); },
                                                   "簡易網平均計算データ");
        break;
    case 2:
        site::bas_GenbaKanri::OpenInViewer("Kani_XY.txt");
        break;
    case 3:
        site::bas_GenbaKanri::OpenInViewer("Kani_H.txt");
        break;
    case 4:
        // The box comes before the viewer, so the advice on line spacing is seen before the book
        // is. It has only an OK button and cannot stop the opening.
        warn("成果表の為のＳ・Ｔ計算簿「出力」上の注意\n\n行の間隔を「通常間隔」にしてください。", "成果表の為のＳ・Ｔ計算簿");
        site::bas_GenbaKanri::OpenInViewer("Seika_ST.txt");
        break;
    case 5:
        control::forms::T_Seika::ShowSimpleTable();
        break;
    case 6:
        control::forms::ResultBooks::showNumericData();
        break;
    // Any other number opens nothing, for example the 0 that results from a row of -1.
    default:
        break;
    }
}

void frmKaniKekkaLis::cmdEND_Click() { unload(); }

}  // namespace zv::quicknet

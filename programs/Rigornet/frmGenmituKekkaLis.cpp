/*
 * Offers the results of an adjustment as a list and opens the one clicked. The constructor turns
 * the clicked row into a number from 1, and List1_Click picks the action by that number. The order
 * of entries() and the case numbers must therefore change together.
 */
#include "frmGenmituKekkaLis.h"

#include "control/books/bas_T_GenmituDataLis.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/files/bas_T_GenmituData.h"
#include "control/forms/frmT_Seika.h"
#include "control/forms/ResultBooks.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zv::rigornet {

const std::vector<std::string>& frmGenmituKekkaLis::entries()
{
    static const std::vector<std::string> list{"1.厳密網平均計算データリスト", "2.厳密ＸＹ網平均計算簿",
                                               "3.厳密高低網平均計算簿",       "4.成果表の為のＳ・Ｔ計算簿",
                                               "5.成  果  表",                 "6.基準点成果数値データ"};
    return list;
}

// The data listing of entry 1 is not among these books: it is written anew on request, which a
// read-only mark would hinder.
const std::vector<std::string>& frmGenmituKekkaLis::readOnlyBooks()
{
    static const std::vector<std::string> list{"XYmou_Keisan.txt", "Komou_Keisan.txt", "Seika_ST.txt",
                                               "基準点成果数値データ.txt"};
    return list;
}

frmGenmituKekkaLis::frmGenmituKekkaLis(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmGenmituKekkaLis");
    setCaption("厳密網平均計算");
    Label1 = ui::makeLabel(this, "Label1", "結果表示・出力", {120, 120, 4215, 315});
    Label1->setFont(ui::designFont("ＭＳ ゴシック", 12));
    ui::setForeColor(Label1, ui::RGB(0, 0, 255));
    List1 = ui::makeList(this, "List1", {120, 540, 4215, 2985});
    List1->setFont(ui::designFont("ＭＳ ゴシック", 11.25));
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {3600, 3660, 735, 375});
    // Rows count from 0 and entries from 1, so the top row arrives as entry 1.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item) + 1); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmGenmituKekkaLis::Form_Load()
{
    Move(3050, 1100, 4590, 4575);
    // An unreadable record of the adjustment kind is reported, and the list is filled all the
    // same.
    try {
        control::loadAdjustmentKind();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    // Keeps the entries from doubling if the form is loaded again.
    List1->clear();
    for (const auto& e : entries())
        List1->addItem(ui::qs(e));
}

void frmGenmituKekkaLis::List1_Click(int entry)
{
    // Done before the choice of entry, so a book is already marked when the viewer opens it, and
    // clicking one entry marks the books of the others too.
    control::forms::ResultBooks::markReadOnly(readOnlyBooks());
    using site::bas_GenbaKanri::OpenInViewer;
    try {
        switch (entry) {
        case 1:
            // The writer is handed over as a function, and it reads the site folder when it runs,
            // not when the form is built.
            control::forms::ResultBooks::showDataListing(
                control::bas_T_GenmituData::kDataFile, control::bas_T_GenmituDataLis::kListFile,
                [] { control::bas_T_GenmituDataLis::WriteRigorousDataList(site::gs().GenbaFolder); }, "厳密網平均計算データ");
            break;
        case 2: OpenInViewer("XYmou_Keisan.txt"); break;
        case 3: OpenInViewer("Komou_Keisan.txt"); break;
        // The S・T book depends on the grade, taken from the shared settings at the moment of the
        // click.
        case 4: control::forms::ResultBooks::showStBook(site::gs().GradeCode); break;
        case 5: control::forms::T_Seika::ShowRigorousTable(); break;
        case 6: control::forms::ResultBooks::showNumericData(); break;
        // Other numbers open nothing, though the books have been marked by then.
        default: break;
        }
    } catch (const text::RuntimeError&) {
        // A book the viewer cannot open is reported by the viewer.
    }
}

void frmGenmituKekkaLis::cmdEnd_Click() { unload(); }

}  // namespace zv::rigornet

/*
 * Lists five files of the longitudinal survey and opens the clicked one in the viewer. The row
 * number is the only link between a caption and its file, so entries() and kFiles have to keep the
 * same order.
 */
#include "frmJyudanKekkaLis.h"

#include "control/forms/ResultBooks.h"
#include "route/bas_JyudanWakuSeika.h"
#include "route/bas_RoadprofileKeisan.h"
#include "route/ProfileFiles.h"
#include "site/bas_GenbaKanri.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zv::roadprofile {

namespace {

// Indexed by list row, 0 to 4. readOnlyBooks() takes the entries 1 to 3 by position, so moving a
// file here also changes which ones are marked read-only.
const char* const kFiles[5] = {route::kRoadprofileDataFile, route::bas_RoadprofileKeisan::kSyuboFile,
                               route::bas_RoadprofileKeisan::kSeikaFile, route::bas_JyudanWakuSeika::kTableFile,
                               route::kRoadprofileKekkaFile};

}  // namespace

const std::vector<std::string>& frmJyudanKekkaLis::entries()
{
    static const std::vector<std::string> list{" 1.手簿データ", " 2.観測手簿", " 3.成 果 表", " 4.罫線付き成果表",
                                               " 5.縦断結果ファイル"};
    return list;
}

const std::vector<std::string>& frmJyudanKekkaLis::readOnlyBooks()
{
    static const std::vector<std::string> books{kFiles[1], kFiles[2], kFiles[3]};
    return books;
}

frmJyudanKekkaLis::frmJyudanKekkaLis(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmJyudanKekkaLis");
    setCaption("縦断測量");
    Label1 = ui::makeLabel(this, "Label1", "結果表示・出力", {120, 60, 4200, 255});
    ui::setForeColor(Label1, 0x00FF0000);
    List1 = ui::makeList(this, "List1", {120, 360, 4230, 3150});
    List1->setFont(ui::designFont("ＭＳ ゴシック", 11.25));
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {120, 3600, 4230, 420});
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmJyudanKekkaLis::Form_Load()
{
    try {
        Move(3050, 1100, 4590, 4575);
        // Emptied first so that loading the form again does not double the rows.
        List1->clear();
        for (const auto& e : entries())
            List1->addItem(ui::qs(e));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmJyudanKekkaLis::List1_Click(int index)
{
    // A runtime error from the marking or from the viewer ends the click without a message; one
    // from the marking also means that no file is opened.
    try {
        // The books are finished documents: the viewer must not change them.
        control::forms::ResultBooks::markReadOnly(readOnlyBooks());
        // Keeps the index inside kFiles; the books have already been marked by this point.
        if (index < 0 || index > 4)
            return;
        // Row 3 is the ruled table, the one entry with a notice about line spacing before it
        // opens.
        if (index == 3)
            ui::MsgBox("罫線付き成果表「出力」上の注意\n\n・行の間隔を「通常間隔」にしてください。", ui::Icon::Exclamation,
                       ui::Buttons::OK, "罫線付き成果表");
        site::bas_GenbaKanri::OpenInViewer(kFiles[index]);
    } catch (const text::RuntimeError&) {
    }
}

void frmJyudanKekkaLis::cmdEnd_Click() { unload(); }

}  // namespace zv::roadprofile

#include "frmIndiheightKekkaLis.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "IndiheightBooks.h"
#include "IndiheightDataFile.h"
#include "IndiheightKititenFile.h"
#include "controlforms/ResultBooks.h"
#include "forms/FixedChild.h"
#include "site/bas_GenbaKanri.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

namespace zv::indiheight {

namespace {

using bas_IndiheightKeisan::kKekkaCsv;
using bas_IndiheightKeisan::kKeisanFile;
using bas_IndiheightKeisan::kSeikaFile;
using bas_IndiheightKeisan::kSyuboFile;

// The file of each entry; entry 0 is the raw-data list.
const char* const kFiles[7] = {nullptr, kDataFile, kKititenFile, kSyuboFile, kKeisanFile, kSeikaFile, kKekkaCsv};

}  // namespace

const std::vector<std::string>& frmIndiheightKekkaLis::entries()
{
    static const std::vector<std::string> list{" 1.電子野帳の生データリスト", " 2.観測データファイル", " 3.既知点データ",
                                               " 4.観 測 手 簿", " 5.計 算 簿", " 6.成 果 表", " 7.結果CSVファイル"};
    return list;
}

frmIndiheightKekkaLis::frmIndiheightKekkaLis(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmIndiheightKekkaLis");
    setCaption("間接水準測量");
    Label1 = ui::makeLabel(this, "Label1", "結果表示・出力", {120, 60, 4200, 255});
    Label1->setStyleSheet("color: blue;");
    List1 = ui::makeList(this, "List1", {120, 360, 4230, 3150});
    List1->setFont(ui::designFont("ＭＳ ゴシック", 11.25));
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {120, 3600, 4230, 420});
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmIndiheightKekkaLis::~frmIndiheightKekkaLis() { closeRawList(); }

forms::frmT_NamaDataLis* frmIndiheightKekkaLis::rawDataList() const
{
    return raw_ && raw_->isLoaded() ? raw_.data() : nullptr;
}

void frmIndiheightKekkaLis::Form_Load()
{
    Move(3050, 1100, 4590, 4575);
    List1->clear();
    for (const auto& e : entries())
        List1->addItem(ui::qs(e));
}

void frmIndiheightKekkaLis::Form_Unload(bool&) { closeRawList(); }

void frmIndiheightKekkaLis::closeRawList()
{
    if (raw_ && raw_->isLoaded())
        raw_->unload();
}

void frmIndiheightKekkaLis::List1_Click(int index)
{
    // The books are finished documents: the viewer must not change them. The data files
    // and the CSV keep their attributes.
    controlforms::ResultBooks::markReadOnly({kSyuboFile, kKeisanFile, kSeikaFile});
    if (index == 0) {
        if (!raw_) {
            auto* w = new forms::frmT_NamaDataLis(forms::frmT_NamaDataLis::Kind::Indiheight, frame_ ? nullptr : this);
            w->setDeleteOnUnload(true);
            raw_ = w;
        }
        forms::showFixedChild(frame_, raw_);
        return;
    }
    if (index < 1 || index > 6)
        return;
    try {
        site::bas_GenbaKanri::OpenInViewer(kFiles[index]);
    } catch (const RuntimeError&) {
    }
}

void frmIndiheightKekkaLis::cmdEnd_Click()
{
    closeRawList();
    unload();
}

}  // namespace zv::indiheight

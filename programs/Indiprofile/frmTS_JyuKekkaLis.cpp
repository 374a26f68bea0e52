#include "frmTS_JyuKekkaLis.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "controlforms/ResultBooks.h"
#include "forms/FixedChild.h"
#include "section/ProfileFiles.h"
#include "section/bas_IndiprofileKeisan.h"
#include "section/bas_JyudanWakuSeika.h"
#include "site/bas_GenbaKanri.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

namespace zv::indiprofile {

namespace {

constexpr const char* kRuledTable = section::bas_JyudanWakuSeika::kTableFile;

// The file of each entry; entry 0 is the raw-data list, entry 8 the empty line.
const char* const kFiles[10] = {nullptr,
                                section::kIndiprofileDataFile,
                                section::kKnownPointFile,
                                section::bas_IndiprofileKeisan::kSyuboFile,
                                section::bas_IndiprofileKeisan::kKeisanFile,
                                section::bas_IndiprofileKeisan::kSeikaFile,
                                kRuledTable,
                                section::kIndiprofileKekkaFile,
                                nullptr,
                                section::kRoadprofileKekkaFile};

}  // namespace

const std::vector<std::string>& frmTS_JyuKekkaLis::entries()
{
    static const std::vector<std::string> list{" 1.電子野帳の生データリスト", " 2.観測データファイル", " 3.既知点データ",
                                               " 4.観 測 手 簿", " 5.計 算 簿", " 6.成 果 表", " 7.罫線付き成果表",
                                               " 8.間接縦断結果ファイル", "", " 9.直接縦断結果ファイル"};
    return list;
}

const std::vector<std::string>& frmTS_JyuKekkaLis::readOnlyBooks()
{
    static const std::vector<std::string> books{kFiles[3], kFiles[4], kFiles[5], kRuledTable};
    return books;
}

frmTS_JyuKekkaLis::frmTS_JyuKekkaLis(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmTS_JyuKekkaLis");
    setCaption("間接縦断測量");
    Label1 = ui::makeLabel(this, "Label1", "結果表示・出力", {120, 60, 4200, 255});
    Label1->setStyleSheet("color: blue;");
    List1 = ui::makeList(this, "List1", {120, 360, 4230, 3150});
    List1->setFont(ui::designFont("ＭＳ ゴシック", 11.25));
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {120, 3600, 4230, 420});
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmTS_JyuKekkaLis::~frmTS_JyuKekkaLis() { closeRawList(); }

forms::frmT_NamaDataLis* frmTS_JyuKekkaLis::rawDataList() const
{
    return raw_ && raw_->isLoaded() ? raw_.data() : nullptr;
}

void frmTS_JyuKekkaLis::Form_Load()
{
    Move(3050, 1100, 4590, 4575);
    List1->clear();
    for (const auto& e : entries())
        List1->addItem(ui::qs(e));
}

void frmTS_JyuKekkaLis::Form_Unload(bool&) { closeRawList(); }

void frmTS_JyuKekkaLis::closeRawList()
{
    if (raw_ && raw_->isLoaded())
        raw_->unload();
}

void frmTS_JyuKekkaLis::List1_Click(int index)
{
    // The books are finished documents: the viewer must not change them. The data files
    // and the result files keep their attributes.
    controlforms::ResultBooks::markReadOnly(readOnlyBooks());
    if (index == 0) {
        if (!raw_) {
            auto* w = new forms::frmT_NamaDataLis(forms::frmT_NamaDataLis::Kind::Indiprofile, frame_ ? nullptr : this);
            w->setDeleteOnUnload(true);
            raw_ = w;
        }
        forms::showFixedChild(frame_, raw_);
        return;
    }
    if (index < 1 || index > 9 || !kFiles[index])
        return;
    if (index == 6)
        ui::MsgBox("罫線付き成果表「出力」上の注意\n\n・行の間隔を「通常間隔」にしてください。", ui::Icon::Exclamation,
                   ui::Buttons::OK, "罫線付き成果表");
    try {
        site::bas_GenbaKanri::OpenInViewer(kFiles[index]);
    } catch (const RuntimeError&) {
    }
}

void frmTS_JyuKekkaLis::cmdEnd_Click()
{
    closeRawList();
    unload();
}

}  // namespace zv::indiprofile

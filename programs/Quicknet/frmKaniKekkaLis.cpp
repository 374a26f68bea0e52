#include "frmKaniKekkaLis.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "control/AdjustmentKindFile.h"
#include "control/SimpleNetworkFiles.h"
#include "control/bas_T_KaniDataLis.h"
#include "controlforms/frmT_Seika.h"
#include "site/Globals.h"
#include "site/bas_GenbaKanri.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

namespace zv::quicknet {

namespace {

constexpr const char* kDataListing = control::bas_T_KaniDataLis::kListFile;
constexpr const char* kNumericData = "基準点成果数値データ.txt";

std::filesystem::path listSite() { return site::gs().GenbaFolder; }

// Errors are ignored: a book that cannot be marked is still shown.
void markReadOnly(const std::string& name, bool readOnly)
{
    try {
        if (auto f = text::findFile(listSite(), name))
            text::setReadOnly(*f, readOnly);
    } catch (const RuntimeError&) {
    }
}

void warn(const std::string& text, const char* title) { ui::MsgBox(text, ui::Icon::Exclamation, ui::Buttons::OK, title); }

void showDataListing()
{
    if (!text::findFile(listSite(), control::kSimpleNetworkFile)) {
        warn("「簡易網平均計算データ」 は存在しませんでした。", "簡易網平均計算データ");
        return;
    }
    auto& g = site::gs();
    try {
        if (auto f = text::findFile(listSite(), kDataListing)) {
            text::setReadOnly(*f, false);
            text::removeFile(*f);
        }
    } catch (const RuntimeError&) {
        // The writer replaces it or says why it cannot.
    }
    g.AbortFlag = 0;
    try {
        control::bas_T_KaniDataLis::WriteSimpleDataList(listSite());
    } catch (const RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 1;
    }
    if (g.AbortFlag != 0)
        return;
    markReadOnly(kDataListing, true);
    site::bas_GenbaKanri::OpenInViewer(kDataListing);
}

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
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item) + 1); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

void frmKaniKekkaLis::Form_Load()
{
    Move(3050, 1100, 4590, 4575);
    auto& g = site::gs();
    try {
        if (const auto kind = control::readAdjustmentKind(listSite())) {
            g.AdjustKind = static_cast<int16_t>(kind->kind);
            g.GradeCode = static_cast<int16_t>(kind->grade);
        }
    } catch (const RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    List1->clear();
    for (const auto& e : entries())
        List1->addItem(ui::qs(e));
}

void frmKaniKekkaLis::List1_Click(int entry)
{
    for (const char* book : {"Kani_XY.txt", "Kani_H.txt", kNumericData})
        markReadOnly(book, true);
    switch (entry) {
    case 1:
        showDataListing();
        break;
    case 2:
        site::bas_GenbaKanri::OpenInViewer("Kani_XY.txt");
        break;
    case 3:
        site::bas_GenbaKanri::OpenInViewer("Kani_H.txt");
        break;
    case 4:
        warn("成果表の為のＳ・Ｔ計算簿「出力」上の注意\n\n行の間隔を「通常間隔」にしてください。", "成果表の為のＳ・Ｔ計算簿");
        site::bas_GenbaKanri::OpenInViewer("Seika_ST.txt");
        break;
    case 5:
        controlforms::T_Seika::ShowSimpleTable();
        break;
    case 6:
        warn("基準点成果数値データ「出力」上の注意\n\n(１).印刷の行の間隔を「通常間隔」にしてください。\n\n"
             "(２).「印刷」「用紙/余白」 左側20mm、上・下側10mmにしてください｡",
             "基準点成果数値データ");
        site::bas_GenbaKanri::OpenInViewer(kNumericData);
        break;
    default:
        break;
    }
}

void frmKaniKekkaLis::cmdEND_Click() { unload(); }

}  // namespace zv::quicknet

#include "frmGenmituKekkaLis.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "control/AdjustmentKindFile.h"
#include "control/bas_T_GenmituData.h"
#include "control/bas_T_GenmituDataLis.h"
#include "controlforms/frmT_Seika.h"
#include "site/Globals.h"
#include "site/bas_GenbaKanri.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

namespace zv::rigornet {

namespace {

constexpr const char* kDataListing = control::bas_T_GenmituDataLis::kListFile;

std::filesystem::path siteFolder() { return site::gs().GenbaFolder; }

void markReadOnly(const std::string& name, bool readOnly)
{
    try {
        if (auto f = text::findFile(siteFolder(), name))
            text::setReadOnly(*f, readOnly);
    } catch (const RuntimeError&) {
        // The book opens all the same.
    }
}

void warn(const std::string& text, const char* title) { ui::MsgBox(text, ui::Icon::Exclamation, ui::Buttons::OK, title); }

// Entry 1: the listing of the data file, written afresh, then shown read-only.
void showDataListing()
{
    auto& g = site::gs();
    if (!text::findFile(siteFolder(), control::bas_T_GenmituData::kDataFile)) {
        warn("「厳密網平均計算データ」 は存在しませんでした。", "厳密網平均計算データ");
        return;
    }
    try {
        if (auto f = text::findFile(siteFolder(), kDataListing)) {
            text::setReadOnly(*f, false);
            text::removeFile(*f);
        }
    } catch (const RuntimeError&) {
        // The listing writer replaces it or says why it cannot.
    }
    g.AbortFlag = 0;
    try {
        control::bas_T_GenmituDataLis::WriteRigorousDataList(siteFolder());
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

const std::vector<std::string>& frmGenmituKekkaLis::entries()
{
    static const std::vector<std::string> list{"1.厳密網平均計算データリスト", "2.厳密ＸＹ網平均計算簿",
                                               "3.厳密高低網平均計算簿",       "4.成果表の為のＳ・Ｔ計算簿",
                                               "5.成  果  表",                 "6.基準点成果数値データ"};
    return list;
}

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
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item) + 1); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmGenmituKekkaLis::Form_Load()
{
    Move(3050, 1100, 4590, 4575);
    try {
        auto& g = site::gs();
        if (const auto kind = control::readAdjustmentKind(siteFolder())) {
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

void frmGenmituKekkaLis::List1_Click(int entry)
{
    for (const auto& book : readOnlyBooks())
        markReadOnly(book, true);
    using site::bas_GenbaKanri::OpenInViewer;
    try {
        switch (entry) {
        case 1: showDataListing(); break;
        case 2: OpenInViewer("XYmou_Keisan.txt"); break;
        case 3: OpenInViewer("Komou_Keisan.txt"); break;
        case 4:
            switch (site::gs().GradeCode) {
            case 1: case 2: case 5: case 20:
                warn("１・２級基準点、等級外の計算及び地籍図根三角測量は、\n\n「成果表の為のＳ・Ｔ計算簿」はありません。",
                     "成果表の為のＳ・Ｔ計算簿");
                break;
            case 3: case 4: case 21: case 22: case 23: case 24: case 25: case 26:
                warn("成果表「出力」上の注意\n\n行の間隔を「通常間隔」にしてください。", "成果表");
                OpenInViewer("Seika_ST.txt");
                break;
            default: break;
            }
            break;
        case 5: controlforms::T_Seika::ShowRigorousTable(); break;
        case 6:
            warn("基準点成果数値データ「出力」上の注意\n\n(１).印刷の行の間隔を「通常間隔」にしてください。\n\n"
                 "(２).「印刷」「用紙/余白」 左側20mm、上・下側10mmにしてください｡",
                 "基準点成果数値データ");
            OpenInViewer("基準点成果数値データ.txt");
            break;
        default: break;
        }
    } catch (const RuntimeError&) {
        // A book the viewer cannot open is reported by the viewer.
    }
}

void frmGenmituKekkaLis::cmdEnd_Click() { unload(); }

}  // namespace zv::rigornet

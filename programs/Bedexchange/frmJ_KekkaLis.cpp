/*
 * One static table drives the window: each entry pairs a text with the way its file is opened and
 * the file's name. Form_Load fills the list from rows(), which takes its texts from that table in
 * order, and List1_Click uses the clicked row to index the same table, so a text and its file
 * cannot drift apart. The opening itself is left to the viewer and spreadsheet helpers of the site
 * library.
 */
#include "frmJ_KekkaLis.h"

#include "river/JacicFiles.h"
#include "river/KyorihyoFile.h"
#include "river/RiverStructureFile.h"
#include "river/RivsectionKekkaFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/bas_ExcelFile_Open.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zv::bedexchange {

namespace {

enum class Open { Nothing, Viewer, Spreadsheet, StructureViewer };

// file is null exactly where open is Nothing; the switch in List1_Click passes it on in the other
// cases only, so a new entry that opens something needs a name.
struct Line {
    const char* text;
    Open open;
    const char* file;
};

// The position in this list is the row number List1_Click receives, empty lines included. The
// numbers inside the texts are plain text and differ from it: "  4." is row 7, because two
// headings and an empty line count too.
const std::vector<Line>& lines()
{
    static const std::vector<Line> list{
        {"河床データ", Open::Nothing, nullptr},
        {"  1.河川距離標データ", Open::Viewer, river::kMarkerTableFile},
        {"  2.河川横断結果ファイル", Open::Viewer, river::kSectionResultFile},
        {"  3.河川構造物属性データ", Open::StructureViewer, river::kRiverStructureFile},
        {"", Open::Nothing, nullptr},
        {"JACIC数値データ", Open::Nothing, nullptr},
        {"  4.JACIC縦断基礎データ", Open::Viewer, river::jacic::kBaseFile},
        {"  5.JACIC縦断構造物左岸データ", Open::Viewer, river::jacic::kLeftBankFile},
        {"  6.JACIC縦断構造物右岸データ", Open::Viewer, river::jacic::kRightBankFile},
        {"  7.JACIC横断データ", Open::Viewer, river::jacic::kSectionFile},
        {"", Open::Nothing, nullptr},
        {"縦・横断成果整理表", Open::Nothing, nullptr},
        {"  8.縦断計算書(1).csv", Open::Spreadsheet, "K_JyudanSeirihyo1.csv"},
        {"  9.縦断計算書(2).csv", Open::Spreadsheet, "K_JyudanSeirihyo2.csv"},
        {" 10.横断計算書.csv", Open::Spreadsheet, "RivsectionSeirihyo.csv"},
        {" 11.縦断成果整理表(1).xls", Open::Spreadsheet, "河川縦断成果整理表(1).xls"},
        {" 12.縦断成果整理表(2).xls", Open::Spreadsheet, "河川縦断成果整理表(2).xls"},
        {" 13.横断成果整理表.xls", Open::Spreadsheet, "河川横断成果整理表.xls"},
        {"", Open::Nothing, nullptr},
    };
    return list;
}

}  // namespace

const std::vector<std::string>& frmJ_KekkaLis::rows()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        for (const Line& l : lines())
            t.emplace_back(l.text);
        return t;
    }();
    return texts;
}

frmJ_KekkaLis::frmJ_KekkaLis(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmJ_KekkaLis");
    setCaption("JACIC_Format変換");
    Label1 = ui::makeLabel(this, "Label1", "結果表示・出力", {120, 120, 4215, 315});
    ui::setForeColor(Label1, ui::vbBlue);
    List1 = ui::makeList(this, "List1", {120, 540, 4215, 2985});
    List1->setFont(ui::designFont("ＭＳ ゴシック", 9.75));
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {3600, 3720, 735, 315});
    // QListWidget counts rows from 0, List1_Click from 1.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item) + 1); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmJ_KekkaLis::Form_Load()
{
    Move(3050, 1100, 4590, 4575);
    ui::setLines(List1, rows());
}

void frmJ_KekkaLis::List1_Click(int row)
{
    // QListWidget::row gives -1 for an item it does not hold, which arrives here as 0 and is
    // dropped.
    if (row < 1 || row > static_cast<int>(lines().size()))
        return;
    // Row 4 becomes index 3, the structure data with its printing notice.
    const Line& l = lines()[static_cast<size_t>(row - 1)];
    try {
        switch (l.open) {
        case Open::Nothing: break;
        case Open::StructureViewer:
            ui::MsgBox("河川構造物属性データ 「出力」 上の注意\n\nプリンタ設定で、印刷の向きを 「A4横」 にしてください。",
                       ui::Icon::Exclamation, ui::Buttons::OK, "河川構造物属性データ");
            site::bas_GenbaKanri::OpenInViewer(l.file);
            break;
        case Open::Viewer: site::bas_GenbaKanri::OpenInViewer(l.file); break;
        case Open::Spreadsheet: site::forms::bas_ExcelFile_Open::OpenInSpreadsheet(l.file); break;
        }
    } catch (const text::RuntimeError&) {
        // A program that cannot be started has been reported by its opener; the list
        // stays for the next choice.
    }
}

void frmJ_KekkaLis::cmdEnd_Click() { unload(); }

}  // namespace zv::bedexchange

#include "parcel/forms/frmParcelmakerIn.h"

#include "parcel/ParcelFile.h"
#include "parcel/ParcelFileWriter.h"
#include "plot/bas_Kakuti.h"
#include "plot/frmGR_Kakuti.h"
#include "plot/PickedPointList.h"
#include "plot/PointListPanel.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

namespace zv::parcel::forms {

namespace {

// Slots 1 to 501 hold a parcel (a break line stops at 500).
constexpr int LastSlot = 501;
constexpr int ParcelPlotMode = 11;
// The land category field of the area records (Area.sav), in CP932 bytes.
constexpr int CategoryBytes = 15;

void eraseParcelPickLine()
{
    if (plot::frmGR_Kakuti* plot = plot::frmGR_Kakuti::current(); plot && plot->isLoaded())
        plot::bas_Kakuti::ErasePickLine(*plot);
}

// The parcel file is new to the user when it is missing or holds nothing: it then needs
// its two title lines, which the area calculation passes over unread.
bool parcelFileWithoutTitles()
{
    std::error_code ec;
    const auto file = parcel::parcelFilePath(site::gs().GenbaFolder);
    return !std::filesystem::exists(file, ec) || std::filesystem::file_size(file, ec) == 0;
}

}  // namespace

void frmParcelmakerIn::clearRouteType()
{
    // Exclusive options cannot all be unchecked while they are exclusive.
    for (QRadioButton* o : {Option1, Option2})
        o->setAutoExclusive(false);
    Option1->setChecked(false);
    Option2->setChecked(false);
    for (QRadioButton* o : {Option1, Option2})
        o->setAutoExclusive(true);
}

const std::vector<const char*>& landCategories()
{
    static const std::vector<const char*> categories{
        "", "宅地", "田", "畑", "山林", "保安林", "原野", "墓地", "塩田", "鉱泉地", "池沼", "牧場", "境内地", "学校用地",
        "鉄道用地", "運河用地", "水道用地", "用悪水路", "ため池", "堤", "井溝", "公衆用道路", "公園", "雑種地",
        "[全体]", "[取得]", "[残地]"};
    return categories;
}

frmParcelmakerIn::frmParcelmakerIn(int16_t& titleWritten, QWidget* parent) : ui::Form(parent), titleWritten_(titleWritten)
{
    setObjectName("frmParcelmakerIn");
    setCaption("画地データ作成");
    // The point list shows whole lines of the point file beside the parcel, so the window
    // is wider than the parcel entry alone would need.
    Label1 = ui::makeLabel(this, "Label1", "画地名 ：", {120, 150, 900, 240});
    txtKakutiMei = ui::makeTextBox(this, "txtKakutiMei", {1080, 90, 1680, 330});
    txtKakutiMei->setMaxLength(15);
    Label2 = ui::makeLabel(this, "Label2", "地目 ：", {120, 570, 900, 240});
    Combo1 = ui::makeCombo(this, "Combo1", {1080, 510, 1680, 330}, false);
    fraRoute = ui::makeFrame(this, "fraRoute", "", {120, 930, 2640, 480});
    Option1 = ui::makeOption(fraRoute, "Option1", "閉合型", {120, 150, 1150, 285});
    Option2 = ui::makeOption(fraRoute, "Option2", "開放型", {1380, 150, 1150, 285});
    lblList3 = ui::makeLabel(this, "lblList3", "登録No  点名", {120, 1500, 2640, 240});
    List3 = ui::makeList(this, "List3", {120, 1770, 2640, 3000});
    List3->setFont(ui::designFont("ＭＳ ゴシック", 9));
    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {120, 4890, 1260, 420});
    cmdCan = ui::makeButton(this, "cmdCan", "CAN", {1500, 4890, 1260, 420});

    fraPoints = ui::makeFrame(this, "fraPoints", "座標ファイル", {2880, 60, 6780, 4770});
    points = new plot::PointListPanel(fraPoints, 120, 270, 3240);
    plot::picked_points::setUpPanel(*points, [this](int32_t number) { AddPoint(number); });

    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {8340, 4890, 1320, 420});

    // Auto-completion would turn a typed category into a listed one.
    Combo1->setCompleter(nullptr);
    for (const char* c : landCategories())
        Combo1->addItem(ui::qs(c));
    ui::onGotFocus(txtKakutiMei, [this] { ui::selectAll(txtKakutiMei); });
    // The combo box, not its line edit, receives the focus and the keys.
    ui::onGotFocus(Combo1, [this] { ui::selectAll(Combo1->lineEdit()); });
    ui::onLostFocus(txtKakutiMei, [this] { txtKakutiMei_LostFocus(); });
    ui::onKeyPress(txtKakutiMei, [this](int& key) {
        if (key == 13) {
            key = 0;
            Combo1->setFocus();
        }
    });
    // The name and the category are items of the parcel file's comma-separated start line,
    // written unquoted.
    ui::textEntry(txtKakutiMei, "画地名", {.refuseComma = true});
    // The area records keep 15 bytes of the category (a full-width character takes two):
    // the box holds no more, so that the labels and records read what the surveyor saw.
    if (QLineEdit* category = Combo1->lineEdit()) {
        category->setMaxLength(CategoryBytes);
        ui::textEntry(category, "地目", {.refuseComma = true, .maxBytes = CategoryBytes});
    }
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdCan, &QPushButton::clicked, this, [this] { cmdCan_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmParcelmakerIn::~frmParcelmakerIn() { plotReg_.clear(); }

void frmParcelmakerIn::Form_Load()
{
    ui::SetWinPos(this, 9100, 2100, 9900, 5880);
    plotReg_.set(::zv::forms::plotModeCallers(), ParcelPlotMode, this);
    ClearParcel();
    clearRouteType();
    ParcelSeq = 1;
    plot::picked_points::openPanel(*points);
    for (const char* line :
         {"", "", "", "", "画地ﾃﾞｰﾀを作成します。", "", "座標リスト及び", "", "展開図の中から", "", "点名を選んでください。"})
        List3->addItem(ui::qs(line));
}

void frmParcelmakerIn::Form_Unload(bool&) { plotReg_.clear(); }

void frmParcelmakerIn::txtKakutiMei_LostFocus()
{
    const std::string typed = txtKakutiMei->text().toStdString();
    txtKakutiMei->setText(text::trimmed(typed).empty() ? QString() : ui::qs(text::fun_Str_Format::Str_Format(typed, 15, 0)));
}

void frmParcelmakerIn::ClearParcel()
{
    ClearEntry();
    ClearPoints();
}

void frmParcelmakerIn::ClearEntry()
{
    txtKakutiMei->clear();
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
}

void frmParcelmakerIn::ClearPoints() { plot::picked_points::clearSlots(List3); }

void frmParcelmakerIn::AddPoint(int32_t number) { plot::picked_points::addListedPoint(number, LastSlot, List3); }

void frmParcelmakerIn::cmdWrite_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    if (text::trimmed(txtKakutiMei->text().toStdString()).empty()) {
        ui::MsgBox("画地名を入力してください。", ui::Icon::Exclamation, ui::Buttons::OK, "入力データ");
        txtKakutiMei->setFocus();
        return;
    }
    if (!Option1->isChecked() && !Option2->isChecked()) {
        ui::MsgBox("路線の種類を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, "入力データ");
        return;
    }
    parcel::ParcelBlock block;
    block.number = std::to_string(ParcelSeq);
    block.name = txtKakutiMei->text().toStdString();
    block.routeType = Option1->isChecked() ? "1" : "2";
    block.category = text::trimmed(Combo1->currentText().toStdString());
    // A parcel is closed from its last point back to the first: a last point that repeats
    // the first is not written.
    int last = std::min<int>(g.InputRow - 1, LastSlot);
    if (last >= 1 && text::trimmed(g.AreaPickList[static_cast<size_t>(last)]) == text::trimmed(g.AreaPickList[1]))
        --last;
    for (int i = 1; i <= last; ++i)
        block.points.push_back({g.AreaPickList[static_cast<size_t>(i)], g.AreaPickNames[static_cast<size_t>(i)]});
    std::vector<std::string> lines;
    if (titleWritten_ == 0 || parcelFileWithoutTitles())
        lines = parcel::parcelFileTitleLines(g.WorkName);
    for (auto& line : parcel::parcelBlockLines(block))
        lines.push_back(std::move(line));
    try {
        // The first parcel of a new set replaces the parcel file before whole; the others
        // are added to it.
        text::TextWriter out(parcel::parcelFilePath(g.GenbaFolder),
                             titleWritten_ == 0 ? text::TextWriter::Mode::Create : text::TextWriter::Mode::Append);
        for (const auto& line : lines)
            out.line(line);
        out.close();
    } catch (const text::RuntimeError& e) {
        // The parcel stays on the screen, so it can be written again.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    titleWritten_ = 1;
    ++ParcelSeq;
    clearRouteType();
    eraseParcelPickLine();
    ClearParcel();
    txtKakutiMei->setFocus();
}

void frmParcelmakerIn::cmdCan_Click()
{
    eraseParcelPickLine();
    ClearPoints();
}

void frmParcelmakerIn::cmdEnd_Click()
{
    site::gs().PlotTool = 0;
    plot::bas_Kakuti::UnloadPlotWindows();
    unload();
    if (onEnd)
        onEnd();
}

}  // namespace zv::parcel::forms

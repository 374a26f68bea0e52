#include "frmL_AreaData.h"

#include "CalcWindowParts.h"
#include "frmGR_Kukaku.h"
#include "parcel/AreaRecords.h"
#include "parcel/ParcelFile.h"
#include "parcel/ParcelFileWriter.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

namespace zv::replotting {

namespace {

using namespace calc_window;

const char* const kCategories[] = {"    ",     "宅地",     "田",       "畑",       "山林",     "保安林",   "原野",
                                   "墓地",     "塩田",     "鉱泉地",   "池沼",     "牧場",     "境内地",   "学校用地",
                                   "鉄道用地", "運河用地", "水道用地", "用悪水路", "ため池",   "堤",       "井溝",
                                   "公衆用道路", "公園",   "雑種地",   "[全体]",   "[取得]",   "[残地]"};

// The land category field of the area records (Area.sav), in CP932 bytes.
constexpr int CategoryBytes = 15;

std::filesystem::path parcelFile() { return parcel::parcelFilePath(site::gs().GenbaFolder); }

// A file that is missing or empty has no title lines yet, whatever the option says.
bool withoutTitles()
{
    std::error_code ec;
    const auto file = parcelFile();
    return !std::filesystem::exists(file, ec) || std::filesystem::file_size(file, ec) == 0;
}

}  // namespace

frmL_AreaData::frmL_AreaData(frmGR_Kukaku& main, QWidget* parent) : ui::Form(parent), main_(main)
{
    setObjectName("frmL_AreaData");
    setCaption("座標面積計算");
    Option1 = ui::makeOption(this, "Option1", "新規作成", {120, 120, 1500, 300});
    Option2 = ui::makeOption(this, "Option2", "追加作成", {1740, 120, 1500, 300});
    ui::makeLabel(this, "Label1", "街区No　　　　 画地No", {120, 540, 3120, 225});
    txtTiban = ui::makeTextBox(this, "txtTiban", {120, 800, 1380, 300});
    txtTiban->setMaxLength(5);
    txtEdaban = ui::makeTextBox(this, "txtEdaban", {1740, 800, 1380, 300});
    txtEdaban->setMaxLength(4);
    ui::makeLabel(this, "Label2", "地目：", {120, 1260, 700, 225});
    Combo1 = ui::makeCombo(this, "Combo1", {820, 1220, 2300, 300}, false);
    // The parcel's name and category go unquoted into the comma-separated parcel file.
    const ui::TextKind item{.refuseComma = true};
    ui::textEntry(txtTiban, "街区No", item);
    ui::textEntry(txtEdaban, "画地No", item);
    // The area records keep 15 bytes of the category (a full-width character takes two):
    // the box holds no more, so that the labels and records read what the surveyor saw.
    if (QLineEdit* typed = Combo1->lineEdit()) {
        typed->setMaxLength(CategoryBytes);
        ui::textEntry(typed, "地目", {.refuseComma = true, .maxBytes = CategoryBytes});
    }
    ui::makeLabel(this, "Label3", "登録No  点名", {120, 1680, 3000, 225});
    List1 = ui::makeList(this, "List1", {120, 1920, 3000, 2160});
    List1->setFont(ui::japaneseFont(9, true));
    cmdClear = ui::makeButton(this, "cmdClear", "クリア", {120, 4200, 1440, 375});
    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {1680, 4200, 1440, 375});
    cmdSyusei = ui::makeButton(this, "cmdSyusei", "データ修正", {120, 4680, 1440, 375});
    cmdEND = ui::makeButton(this, "cmdEND", "終了", {1680, 4680, 1440, 375});

    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    onEnter(txtTiban, [this] { txtEdaban->setFocus(); });
    onEnter(txtEdaban, [this] { Combo1->setFocus(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdSyusei, &QPushButton::clicked, this, [this] { cmdSyusei_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

void frmL_AreaData::Form_Load()
{
    Move(12200, 2100, 3465, 6180);
    ui::SetWinPos(this, Left(), Top(), Width(), Height());
    Combo1->clear();
    for (const char* c : kCategories) Combo1->addItem(ui::qs(c));
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText({});
    site::gs().PlotTool = 125;
    Option2->setChecked(true);
    titleWritten_ = true;
    startAnew_ = false;
    ClearPicks();
    parcelNo_ = 1;
}

void frmL_AreaData::ClearPicks()
{
    List1->clear();
    site::gs().InputRow = 1;
}

void frmL_AreaData::Option1_Click()
{
    titleWritten_ = false;
    std::error_code ec;
    // The parcels before and their areas stay until the first parcel of the new data is
    // written: a write that fails (a full disk) or none at all loses nothing.
    if (std::filesystem::exists(parcelFile(), ec) &&
        ui::MsgBox("既存のデータが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel, "座標面積データ作成") ==
            ui::Answer::OK)
        startAnew_ = true;
    txtTiban->setFocus();
}

void frmL_AreaData::Option2_Click()
{
    titleWritten_ = true;
    startAnew_ = false;
    txtTiban->setFocus();
}

void frmL_AreaData::cmdClear_Click() { ClearPicks(); }

void frmL_AreaData::cmdWrite_Click()
{
    if (!ui::entriesAccepted(this)) return;
    auto& g = site::gs();
    const std::string block = trimmedText(txtTiban);
    if (block.empty()) {
        ui::MsgBox("街区Noを入力してください。", ui::Icon::Exclamation, ui::Buttons::OK, "入力データ");
        txtTiban->setFocus();
        return;
    }
    const std::string parcelNo = trimmedText(txtEdaban);
    parcel::ParcelBlock parcel;
    parcel.number = std::to_string(parcelNo_);
    parcel.name = parcelNo.empty() ? txtTiban->text().toStdString() : block + "-" + parcelNo;
    parcel.routeType = "1";
    parcel.category = text::trimmed(Combo1->currentText().toStdString());
    // A polygon closed by picking its first point again: the repeat is not written.
    int last = std::min<int>(g.InputRow - 1, static_cast<int>(g.AreaPickList.size()) - 1);
    if (last >= 2 && text::trimmed(g.AreaPickList[static_cast<size_t>(last)]) == text::trimmed(g.AreaPickList[1]))
        --last;
    for (int i = 1; i <= last; ++i)
        parcel.points.push_back({g.AreaPickList[static_cast<size_t>(i)], g.AreaPickNames[static_cast<size_t>(i)]});
    std::vector<std::string> lines;
    if (!titleWritten_ || startAnew_ || withoutTitles()) lines = parcel::areaDataTitleLines(g.WorkName);
    for (auto& line : parcel::parcelBlockLines(parcel)) lines.push_back(std::move(line));
    try {
        text::TextWriter out(parcelFile(), startAnew_ ? text::TextWriter::Mode::Create : text::TextWriter::Mode::Append);
        for (const auto& line : lines) out.line(line);
        out.close();
    } catch (const text::RuntimeError& e) {
        // Nothing is forgotten: the parcel can be written again.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    if (startAnew_) {
        // The areas of the parcels before must not label the new ones.
        startAnew_ = false;
        if (const auto records = text::findFile(g.GenbaFolder, parcel::AreaRecordFileName)) {
            try {
                text::removeFile(*records);
            } catch (const text::RuntimeError&) {
                // A file that cannot be deleted stays, without a message.
            }
        }
    }
    titleWritten_ = true;
    ++parcelNo_;
    main_.erasePickLine();
    txtTiban->clear();
    txtEdaban->clear();
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText({});
    ClearPicks();
    txtTiban->setFocus();
}

void frmL_AreaData::cmdSyusei_Click() { site::bas_GenbaKanri::OpenInViewer("Parcelmaker.dat"); }

void frmL_AreaData::cmdEND_Click()
{
    site::gs().PlotTool = 0;
    if (site::forms::frmKaniGosa* results = main_.areaResults()) results->unload();
    unload();
}

}  // namespace zv::replotting

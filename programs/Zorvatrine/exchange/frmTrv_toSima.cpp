/*
 * Converts in either direction between the current site's point and parcel files and a SIMA file.
 * Choosing a direction asks for a file, then fills the source lists and after them the target
 * lists, and the entry boxes are preset from those lists. The start button checks the entries
 * against the numbers shown in the lists and hands them to convert, which runs the export or
 * import and resets the window. RangeStart, RangeEnd, PointCount and ParcelCount are working
 * values shared by both sides, so the source has to be shown before the target overwrites them.
 */
#include "frmTrv_toSima.h"

#include "exchange/SimaFile.h"
#include "ExchangeWindowParts.h"
#include "parcel/bas_KakutiKensaku.h"
#include "parcel/ParcelFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/sub_FileAppend.h"
#include "site/TrvFile.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/ProgressPace.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <filesystem>

namespace zv::zorvatrine::exchange {

namespace zu = zv::ui;
namespace zs = zv::site;

namespace {

constexpr const char* kTitle = "SIMAデータ 変換";
// Background of the window. Option5_Click also paints the point lists of the target side with it,
// so that they merge into the window when no points are converted.
constexpr uint32_t kBack = 0xFFFFC0;
const std::vector<zu::FileFilter> kSimaFilter = {{"Text (*.sim)", "*.sim"}, {"全てのファイル (*.*)", "*.*"}};

void rangeBox(const std::string& head, int32_t low, int32_t high)
{
    zu::MsgBox(head + "\n\n入力番号  " + std::to_string(low) + " ～ " + std::to_string(high), zu::Icon::Critical,
               zu::Buttons::OK, "エラー");
}

}  // namespace

frmTrv_toSima::frmTrv_toSima(QWidget* parent) : zu::Form(parent)
{
    setObjectName("frmTrv_toSima");
    setFont(zu::designFont("ＭＳ ゴシック", 9));
    auto* frame1 = zu::makeFrame(this, "Frame1", "変換方法", {120, 60, 5775, 795});
    Option1 = zu::makeOption(frame1, "Option1", "座標データ　→　SIMAデータ", {240, 240, 5400, 255});
    Option2 = zu::makeOption(frame1, "Option2", "SIMAデータ　→　座標データ", {240, 480, 5400, 255});
    auto* frame2 = zu::makeFrame(this, "Frame2", "変換ﾃﾞｰﾀの種類", {120, 900, 5775, 555});
    Option4 = zu::makeOption(frame2, "Option4", "座標データのみ", {240, 240, 1800, 255});
    Option5 = zu::makeOption(frame2, "Option5", "画地データのみ", {2160, 240, 1800, 255});
    Option6 = zu::makeOption(frame2, "Option6", "両　方", {4080, 240, 1500, 255});

    // Builds one side of the window and stores the widgets through the reference and the array it
    // is given. The left edge decides the object name of the file box: 120 gives txtFile1 and 3120
    // gives txtFile2. Rows are 330 apart, so the fourth starts at 630 + 3 * 330 = 1620 and still
    // ends inside the frame height of 1935.
    auto side = [this](const char* name, const char* caption, int left, QLineEdit*& file, QListWidget** lists,
                       const char* const* listNames, const char* const* labels, const char* const* units) {
        auto* f = zu::makeFrame(this, name, caption, {left, 1500, 2775, 1935});
        file = zu::makeTextBox(f, left < 1000 ? "txtFile1" : "txtFile2", {120, 240, 2535, 300});
        // The box just displays a name set by the option handlers; the full paths are kept in
        // SourcePath and TargetPath.
        file->setEnabled(false);
        for (int i = 0; i < 4; ++i) {
            const int top = 630 + i * 330;
            zu::makeLabel(f, std::string(listNames[i]) + "Label", labels[i], {120, top + 15, 1155, 255});
            lists[i] = makeNumberList(f, listNames[i], {1320, top, 900, 285});
            zu::makeLabel(f, std::string(listNames[i]) + "Unit", units[i], {2265, top + 15, 450, 255});
        }
    };
    // The arrays follow the order of the rows on the screen, not the numbering of the lists: the
    // parcel counts in the fourth row are List8 and List9. Names, labels, units and the
    // assignments below must keep the same order.
    QListWidget* source[4];
    QListWidget* target[4];
    const char* const sourceNames[] = {"List1", "List2", "List3", "List8"};
    const char* const targetNames[] = {"List4", "List5", "List6", "List9"};
    const char* const sourceLabels[] = {"登録Min番号", "登録Max番号", "登 録 点 数", "画地データ数"};
    const char* const targetLabels[] = {"登録Min番号", "登録Max番号", "登録可能点数", "画地データ数"};
    const char* const units[] = {"番", "番", "点", "路線"};
    side("Frame3", "送り側ファイル名", 120, txtFile1, source, sourceNames, sourceLabels, units);
    side("Frame4", "受け側ファイル名", 3120, txtFile2, target, targetNames, targetLabels, units);
    List1 = source[0], List2 = source[1], List3 = source[2], List8 = source[3];
    List4 = target[0], List5 = target[1], List6 = target[2], List9 = target[3];

    // Everything about the point range sits in this frame, so showRange can take it away in one
    // step when only parcels are converted.
    RangeFrame = zu::makeFrame(this, "Frame5", "", {120, 3480, 5775, 975});
    Text1 = zu::makeTextBox(RangeFrame, "Text1", {120, 240, 840, 300});
    zu::makeLabel(RangeFrame, "Label15", "番から", {1000, 270, 600, 255});
    Text2 = zu::makeTextBox(RangeFrame, "Text2", {1640, 240, 840, 300});
    zu::makeLabel(RangeFrame, "Label16", "番までの", {2520, 270, 840, 255});
    List7 = makeNumberList(RangeFrame, "List7", {3400, 240, 840, 285});
    zu::makeLabel(RangeFrame, "Label17", "点を", {4280, 270, 450, 255});
    zu::makeLabel(RangeFrame, "Label18", "⇒", {1880, 630, 400, 255});
    Text3 = zu::makeTextBox(RangeFrame, "Text3", {2440, 600, 840, 300});
    Label23 = zu::makeLabel(RangeFrame, "Label23", "番から取り込みます。", {3320, 630, 2300, 255});
    for (auto* box : {Text1, Text2, Text3}) {
        box->setAlignment(Qt::AlignRight);
        yellowWhileFocused(box);
    }
    markWhole(Text1, "変換する最初の点番号");
    markWhole(Text2, "変換する最後の点番号");
    markWhole(Text3, "取り込む最初の点番号");
    ProgressBar1 = zu::makeProgressBar(this, "ProgressBar1", {120, 4520, 5775, 195});
    cmdKaisi = zu::makeButton(this, "cmdKaisi", "変換開始", {120, 4800, 1800, 435});
    cmdKekka = zu::makeButton(this, "cmdKekka", "変換ﾌｧｲﾙ表示", {2100, 4800, 1800, 435});
    cmdEND = zu::makeButton(this, "cmdEND", "終了", {4095, 4800, 1800, 435});

    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Option4, &QRadioButton::clicked, this, [this] { Option4_Click(); });
    // Converting both kinds needs a point range just as converting points alone does, hence the
    // handler shared with Option4.
    connect(Option6, &QRadioButton::clicked, this, [this] { Option4_Click(); });
    connect(Option5, &QRadioButton::clicked, this, [this] { Option5_Click(); });
    connect(cmdKaisi, &QPushButton::clicked, this, [this] { cmdKaisi_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    zu::onLostFocus(Text1, [this] { Text1_LostFocus(); });
    zu::onLostFocus(Text2, [this] { Text2_LostFocus(); });
    zu::onLostFocus(Text3, [this] { setYellow(Text3, false); });
    zu::enterMovesTo(Text1, [this]() -> QWidget* { return Text2; });
    // Text3 is disabled for an export, so Enter in Text2 goes straight to the start button unless
    // the direction is import.
    zu::enterMovesTo(Text2, [this]() -> QWidget* { return direction_ == 2 ? static_cast<QWidget*>(Text3) : cmdKaisi; });
    zu::enterMovesTo(Text3, [this]() -> QWidget* { return cmdKaisi; });
}

void frmTrv_toSima::Form_Load()
{
    Move(4000, 1100, 6105, 6210);
    setCaption("座標データ ←→ SIMAデータ 変換");
    setBackColor(kBack);
    auto& g = zs::gs();
    try {
        // The global last number is read afresh from the point file, because the source range of
        // an export, the free numbers of an import and the proposed start number are all worked
        // out from it.
        g.TrvLastNo = zs::TrvFile::openCurrent(false).lastNo();
    } catch (const zv::text::RuntimeError& e) {
        // Without the point file there is nothing to convert: the window goes after its
        // one box rather than stay open for the next click to show the box again.
        zs::bas_GenbaKanri::ShowError(e);
        unload();
        return;
    }
    // Noted when the window loads and later passed to importSima. It becomes true after an import
    // with parcels, so a second import in the same window is told that the file is there.
    ParcelFileReady = std::filesystem::exists(zv::parcel::parcelFilePath(g.GenbaFolder));
    ClearWindow();
    ClearOptions();
    ProgressBar1->hide();
}

// Qt ignores setChecked(false) on the checked button of an auto-exclusive group. Exclusivity is
// therefore switched off for the moment of unchecking and restored at once, or the last choice
// would stay marked.
void frmTrv_toSima::ClearOptions()
{
    for (auto* o : {Option1, Option2, Option4, Option5, Option6}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

// Empties what is displayed but leaves direction_, the options and both paths alone. convert
// relies on this: TargetPath must outlive the reset for the result button to open the exported
// file.
void frmTrv_toSima::ClearWindow()
{
    cmdKekka->hide();
    txtFile1->clear();
    txtFile2->clear();
    for (auto* l : {List1, List2, List3, List4, List5, List6, List7, List8, List9})
        clearNumber(l);
    for (auto* t : {Text1, Text2, Text3}) {
        t->clear();
        setYellow(t, false);
    }
    // Takes back the background colour that Option5_Click may have given these three lists.
    for (auto* l : {List4, List5, List6})
        zu::setBackColor(l, zu::RGB(255, 255, 255));
}

void frmTrv_toSima::showRange(bool shown)
{
    RangeFrame->setVisible(shown);
    Label23->setVisible(shown);
}

void frmTrv_toSima::Option1_Click()
{
    ClearWindow();
    // Set before the dialog, so it stays 1 when the dialog is cancelled. The start button
    // therefore also looks at whether a direction option is checked.
    direction_ = 1;
    const char* text = "SIMAデータの書き込み場所とファイル名を指定してください。";
    zu::MsgBox(text, zu::Icon::Exclamation, zu::Buttons::OK, "座標データ → SIMAデータ 変換");
    const std::string path = zu::DialogService::instance().saveFile(text, zs::gs().GenbaFolder, kSimaFilter, this);
    // Cancelling leaves no direction marked; exclusivity has to be lifted for this as in
    // ClearOptions.
    if (path.empty()) {
        Option1->setAutoExclusive(false);
        Option1->setChecked(false);
        Option1->setAutoExclusive(true);
        return;
    }
    try {
        txtFile1->setText("Trvxyz.sav");
        txtFile2->setText(zu::qs(fileNameOf(path)));
        SourcePath = zs::trvFilePath(zs::gs().GenbaFolder).string();
        TargetPath = path;
        // The source comes first: ShowTargetInfo takes the point count from List3 and then fills
        // the entry boxes from the source lists.
        ShowSourceInfo();
        ShowTargetInfo();
        showRange(true);
        // An export has no start number. The box still holds a value, since cmdKaisi_Click reads
        // and checks it in both directions.
        Text3->setEnabled(false);
        Text1->setFocus();
    } catch (const zv::text::RuntimeError& e) {
        zs::bas_GenbaKanri::ShowError(e);
    }
}

void frmTrv_toSima::Option2_Click()
{
    ClearWindow();
    direction_ = 2;
    const char* text = "SIMAデータの読み込みファイル名を指定してください。";
    zu::MsgBox(text, zu::Icon::Exclamation, zu::Buttons::OK, "SIMAデータ → 座標データ 変換");
    const std::string path = zu::DialogService::instance().openFile(text, zs::gs().GenbaFolder, kSimaFilter, this);
    if (path.empty()) {
        Option2->setAutoExclusive(false);
        Option2->setChecked(false);
        Option2->setAutoExclusive(true);
        return;
    }
    try {
        txtFile1->setText(zu::qs(fileNameOf(path)));
        txtFile2->setText("Trvxyz.sav");
        SourcePath = path;
        TargetPath = zs::trvFilePath(zs::gs().GenbaFolder).string();
        ShowSourceInfo();
        // Placed between the two sides: if this fails, the source figures are already displayed
        // and the target lists are still empty from ClearWindow.
        zs::sub_FileAppend::FileAppend(zv::parcel::ParcelFileName);
        ShowTargetInfo();
        showRange(true);
        Text3->setEnabled(true);
        Text1->setFocus();
    } catch (const zv::text::RuntimeError& e) {
        zs::bas_GenbaKanri::ShowError(e);
    }
}

void frmTrv_toSima::Option4_Click()
{
    showRange(true);
    setYellow(Text1, true);
    setYellow(Text2, true);
    Text1->setFocus();
}

// Parcels are converted as a whole, so the range goes away. On import the target name changes to
// the parcel file and the point figures are blanked, while List9 keeps the number of existing
// parcels that convert needs for its closing message.
void frmTrv_toSima::Option5_Click()
{
    showRange(false);
    if (direction_ == 2) {
        txtFile2->setText(zu::qs(zv::parcel::ParcelFileName));
        for (auto* l : {List4, List5, List6}) {
            clearNumber(l);
            zu::setBackColor(l, kBack);
        }
    }
    cmdKaisi->setFocus();
}

void frmTrv_toSima::ShowSourceInfo()
{
    if (direction_ == 1) {
        // The widest range is set first because CountRegisteredPoints searches within it and moves
        // RangeStart up to the first point found. With points from 5 to 50 the lists show 5 and
        // 50.
        RangeStart = 1;
        RangeEnd = zs::gs().TrvLastNo;
        CountRegisteredPoints();
        CountParcels();
    } else {
        ScanSimaFile();
    }
    // ParcelCount is about to be overwritten by the target's figure, so the source's is kept apart
    // for sizing the progress bar in convert.
    SourceParcelCount = ParcelCount;
    setNumber(List1, RangeStart);
    setNumber(List2, RangeEnd);
    setNumber(List3, PointCount);
    setNumber(List8, ParcelCount);
}

void frmTrv_toSima::ShowTargetInfo()
{
    const auto& g = zs::gs();
    if (direction_ == 1) {
        // The target of an export is a file still to be written, so its range and parcels are zero
        // and its point figure repeats that of the source.
        RangeStart = RangeEnd = 0;
        ParcelCount = 0;
        PointCount = numberOf(List3);
    } else {
        RangeStart = 1;
        RangeEnd = g.TrvLastNo;
        CountParcels();
        // The highest number accepted is Trvmax - 1. With Trvmax 1000 and last number 120, the
        // numbers 121 to 999 are free, which is 1000 - 120 - 1 = 879.
        PointCount = g.Trvmax - g.TrvLastNo - 1;
    }
    setNumber(List4, RangeStart);
    setNumber(List5, RangeEnd);
    setNumber(List6, PointCount);
    setNumber(List9, ParcelCount);
    // Has to be last, as it reads List5 of the target as well as the source lists.
    FillRangeFields();
}

void frmTrv_toSima::FillRangeFields()
{
    Text1->setText(QString::number(numberOf(List1)));
    Text2->setText(QString::number(numberOf(List2)));
    setNumber(List7, numberOf(List3));
    // An import is proposed to start just behind the registered points, at 121 when the last
    // number is 120, so nothing is replaced unless the user types a lower number.
    Text3->setText(QString::number(direction_ == 2 ? numberOf(List5) + 1 : numberOf(List1)));
    setYellow(Text1, true);
    setYellow(Text2, true);
    if (direction_ == 2)
        setYellow(Text3, true);
}

// Counts the points between RangeStart and RangeEnd, both of which the caller sets beforehand.
// RangeStart moves to the first point found, or stays as it was when there is none.
void frmTrv_toSima::CountRegisteredPoints()
{
    PointCount = 0;
    // With no points registered the file is not opened. ShowSourceInfo then displays the range 1
    // to 0, which no entry can satisfy, so cmdKaisi_Click refuses to export points.
    if (zs::gs().TrvLastNo == 0)
        return;
    auto file = zs::TrvFile::openCurrent(false);
    const auto found = zs::pointsInRange(file, RangeStart, RangeEnd);
    PointCount = found.count;
    if (found.count > 0)
        RangeStart = found.first;
}

void frmTrv_toSima::CountParcels()
{
    const auto c = parcel::bas_KakutiKensaku::KakutiKensaku();
    ParcelCount = c.closedCount + c.openCount + c.routeCount;
}

void frmTrv_toSima::ScanSimaFile()
{
    // These values remain when SourcePath is not a regular file. The start lies above the end, so
    // the range check of cmdKaisi_Click turns down any number.
    RangeStart = 100000;
    RangeEnd = PointCount = ParcelCount = 0;
    if (!std::filesystem::is_regular_file(SourcePath))
        return;
    const auto scan = zv::exchange::scanSimaFile(SourcePath);
    // The figures are stored before the box about a point number 0 in a parcel appears. That box
    // is a notice: the method returns normally and the figures stay.
    RangeStart = scan.firstNo;
    RangeEnd = scan.lastNo;
    PointCount = scan.pointCount;
    ParcelCount = scan.parcelCount;
    if (scan.badPoint)
        zu::MsgBox("ＦＤの画地データ " + scan.badName + " 路線に点番０が含まれています。\n\n検索表示を中止します。",
                   zu::Icon::Critical, zu::Buttons::OK, "エラー");
}

// Helps while typing; the check that can stop a conversion is made by cmdKaisi_Click against List1
// and List2.
void frmTrv_toSima::Text1_LostFocus()
{
    setYellow(Text1, false);
    if (typedWhole(Text1) < RangeStart)
        Text1->setText(QString::number(RangeStart));
}

void frmTrv_toSima::Text2_LostFocus()
{
    // Without a direction there is no source to count. convert sets direction_ back to 0, so
    // leaving the box after a finished conversion reads no file.
    if (direction_ == 0) {
        setYellow(Text2, false);
        return;
    }
    // The limit comes from List2 because RangeEnd may hold the last number of the target by now.
    if (typedWhole(Text2) > numberOf(List2))
        Text2->setText(QString::number(numberOf(List2)));
    // Input for CountRegisteredPoints on export. On import ScanSimaFile replaces both with the
    // figures of the file.
    RangeStart = typedWhole(Text1);
    RangeEnd = typedWhole(Text2);
    try {
        if (direction_ == 1)
            CountRegisteredPoints();
        else
            ScanSimaFile();
    } catch (const zv::text::RuntimeError& e) {
        zs::bas_GenbaKanri::ShowError(e);
    }
    // Both counting methods set PointCount to 0 before they read, so after an error the list shows
    // 0 and not the previous count.
    setNumber(List7, PointCount);
    // On export Text3 simply follows Text1, which keeps the disabled box at a number that passes
    // the start check. On import it returns to the number behind the registered points.
    Text3->setText(QString::number(direction_ == 2 ? numberOf(List5) + 1 : typedWhole(Text1)));
    setYellow(Text2, false);
}

void frmTrv_toSima::cmdKaisi_Click()
{
    if (!zu::entriesAccepted(this))
        return;
    auto& g = zs::gs();
    // Both tests are needed: direction_ is 0 before the first choice and after a conversion, while
    // a cancelled file dialog leaves it set with the option unchecked.
    if (direction_ == 0 || (!Option1->isChecked() && !Option2->isChecked())) {
        zu::MsgBox("変換方法を選択してください。", zu::Icon::Exclamation, zu::Buttons::OK, kTitle);
        return;
    }
    if (!Option4->isChecked() && !Option5->isChecked() && !Option6->isChecked()) {
        zu::MsgBox("変換データの種類を選択してください。", zu::Icon::Exclamation, zu::Buttons::OK, kTitle);
        return;
    }
    // When only parcels are converted these values go to convert unchanged, and none of the range
    // checks apply.
    int32_t first = 0, last = 0, start = 1;
    if (!Option5->isChecked()) {
        first = typedWhole(Text1);
        last = typedWhole(Text2);
        start = typedWhole(Text3);
        const int32_t low = numberOf(List1), high = numberOf(List2);
        if (first < low || first > high) {
            rangeBox("[ " + std::to_string(first) + " 番から ]", low, high);
            Text1->setFocus();
            return;
        }
        if (last < low || last > high) {
            rangeBox("[ " + std::to_string(last) + " 番まで ]", low, high);
            Text2->setFocus();
            return;
        }
        if (start < 1 || start > g.Trvmax - 1) {
            rangeBox("[ " + std::to_string(start) + " 番から取り込みます ]", 1, g.Trvmax - 1);
            Text3->setFocus();
            return;
        }
        if (direction_ == 2) {
            // Points registered at the start number or above would be replaced.
            if (start <= numberOf(List5) &&
                zu::MsgBox("登録済みの座標ファイルの内容が書き換えられます。\n\n入力番号  " + std::to_string(start) +
                               "　よろしいですか ？",
                           zu::Icon::Exclamation, zu::Buttons::YesNo, kTitle) != zu::Answer::Yes) {
                Text3->setFocus();
                return;
            }
            // Asks when the points may run past the last usable number. List6 plus List5 gives
            // Trvmax - 1, so with Trvmax 1000, 100 points from number 950 give 1050 against 999.
            // The sums are made in 64 bits so that large entries cannot overflow.
            if (static_cast<int64_t>(numberOf(List7)) + start > numberOf(List6) + static_cast<int64_t>(numberOf(List5)) &&
                zu::MsgBox("受け取り側の容量が小さくて全部転送出来ないかもしれません。よろしいですか ？",
                           zu::Icon::Question, zu::Buttons::OKCancel, kTitle) != zu::Answer::OK) {
                for (auto* t : {Text1, Text2, Text3})
                    setYellow(t, true);
                Text1->setFocus();
                return;
            }
        }
    }
    convert(first, last, start);
}

void frmTrv_toSima::convert(int32_t first, int32_t last, int32_t start)
{
    auto& g = zs::gs();
    // Each kind is taken unless the option for the other kind alone is checked, so Option6 turns
    // both on.
    const bool points = !Option5->isChecked();
    const bool parcels = !Option4->isChecked();
    const int parcelsInSource = numberOf(List8);
    // Estimates the steps of the bar, a parcel counting as ten. Exporting numbers 1 to 50 with 3
    // parcels gives 50 + 30 = 80 units and a bar from 1 to 81. The lower limit of 2 for the
    // maximum keeps the bar's range valid when there are no units.
    int units = 0;
    if (points)
        units += direction_ == 1 ? last - first + 1 : numberOf(List7);
    if (parcels)
        units += 10 * SourceParcelCount;
    ProgressBar1->setRange(1, std::max(units + 1, 2));
    ProgressBar1->setValue(1);
    ProgressBar1->show();
    // The bar moves as the lists' bars do: at most four times a second.
    int done = 1;
    zu::ProgressPace pace([this](int v) { ProgressBar1->setValue(v); });
    // The estimate need not match the number of calls: the bar stops at its maximum. The lambda
    // refers to done and pace in this frame, so it must not be kept beyond this call.
    auto advance = [&, units] {
        if (units >= 2 && done < ProgressBar1->maximum())
            pace(++done);
    };
    const auto parcelFile = zv::parcel::parcelFilePath(g.GenbaFolder);
    // Remembered here because direction_ is back to 0 by the time the result button is decided on.
    const bool exported = direction_ == 1;
    try {
        if (exported) {
            auto file = zs::TrvFile::openCurrent(false);
            zv::exchange::SimaExport o;
            o.points = points;
            // With no parcels in List8 the export is told to leave them out, and the closing
            // message then says there were none.
            o.parcels = parcels && parcelsInSource >= 1;
            // No parcel counted may be a parcel file refused as the direction was chosen:
            // read again, it stops the export before the file of the export before is
            // replaced by one without the parcels.
            if (parcels && !o.parcels)
                (void)zv::exchange::simaParcelBlock(parcelFile);
            o.first = first;
            o.last = last;
            o.workName = g.WorkName;
            o.areaNo = g.AreaNo;
            const auto res = zv::exchange::exportSima(TargetPath, file, parcelFile, o, advance);
            pace.finish();
            ProgressBar1->hide();
            if (points)
                zu::MsgBox("座標データ   " + std::to_string(res.pointsWritten) + " 点書き込まれました。",
                           zu::Icon::Information, zu::Buttons::OK, kTitle);
            if (parcels)
                zu::MsgBox(parcelsInSource >= 1 ? "画地データ   " + std::to_string(res.parcelsWritten) + " 画地作成しました。"
                                                : std::string("画地データは有りませんでした。"),
                           zu::Icon::Information, zu::Buttons::OK, kTitle);
        } else {
            auto file = zs::TrvFile::openCurrent();
            zv::exchange::SimaImport o;
            o.points = points;
            o.parcels = parcels;
            o.first = first;
            o.last = last;
            o.start = start;
            // List7 holds the number of points displayed for this import; it is passed as 0 when
            // points are not wanted.
            o.pointCount = points ? numberOf(List7) : 0;
            o.parcelFileReady = ParcelFileReady;
            o.workName = g.WorkName;
            zv::exchange::SimaImportResult res;
            try {
                res = zv::exchange::importSima(SourcePath, file, parcelFile, o, advance);
            } catch (...) {
                // Points may have been written before the failure. The global last number is
                // raised to what the file now holds, never lowered, before the error goes on to
                // the outer handler.
                g.TrvLastNo = std::max(g.TrvLastNo, file.lastNo());
                throw;
            }
            if (parcels)
                ParcelFileReady = true;
            g.TrvLastNo = res.lastNo;
            pace.finish();
            ProgressBar1->hide();
            if (points) {
                // A point block without its A99 was read to the file's end: the count lets
                // the user see whether the file was cut.
                const std::string endedWithFile =
                    res.pointsEndWithFile ? "\n\n座標データに A99 がないため、ファイルの終わりまでの " +
                                                std::to_string(res.pointsRead) + " 点を読み込みました。"
                                          : std::string();
                zu::MsgBox("座標データ   " + std::to_string(res.lastWritten) + " 番まで書き込まれました。" + endedWithFile,
                           zu::Icon::Information, zu::Buttons::OK, kTitle);
            }
            if (parcels) {
                if (!res.unmatchedNames.empty()) {
                    // Lists at most 20 names so that the box stays readable. With 23 unmatched
                    // names, 20 lines and an ellipsis appear.
                    std::string names;
                    for (size_t i = 0; i < res.unmatchedNames.size() && i < 20; ++i)
                        names += "\n" + res.unmatchedNames[i];
                    if (res.unmatchedNames.size() > 20)
                        names += "\n…";
                    zu::MsgBox("座標データに無い境界点名が有ります。その画地は作成しませんでした。\n" + names,
                               zu::Icon::Exclamation, zu::Buttons::OK, kTitle);
                }
                // The message gives the total now in the parcel file and not the number added: 12
                // parcels before and 3 imported show as 15.
                zu::MsgBox(parcelsInSource >= 1
                               ? "画地データ   " + std::to_string(res.parcelsWritten + numberOf(List9)) + " 画地作成しました。"
                               : std::string("画地データは有りませんでした。"),
                           zu::Icon::Information, zu::Buttons::OK, kTitle);
            }
        }
    } catch (const zv::text::RuntimeError& e) {
        // Returning here skips the reset below, so direction, options and entries stay as they
        // were for another try.
        ProgressBar1->hide();
        zs::bas_GenbaKanri::ShowError(e);
        return;
    }
    // ClearWindow hides the result button, so the button can be shown only afterwards, and just
    // for an export, whose target can be viewed.
    ClearOptions();
    ClearWindow();
    direction_ = 0;
    if (exported)
        cmdKekka->show();
}

void frmTrv_toSima::cmdKekka_Click()
{
    // After an import is chosen TargetPath is the point file itself, which is not passed to the
    // viewer.
    if (TargetPath != zs::trvFilePath(zs::gs().GenbaFolder).string())
        showInViewer(TargetPath);
    else
        zu::MsgBox("座標ファイルの内容は見ることが出来ません。", zu::Icon::Information, zu::Buttons::OK, "変換ﾌｧｲﾙ表示");
}

void frmTrv_toSima::cmdEnd_Click()
{
    ParcelFileReady = false;
    unload();
}

}  // namespace zv::zorvatrine::exchange

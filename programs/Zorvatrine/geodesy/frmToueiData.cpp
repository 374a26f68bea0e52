/*
 * Collects one distance measurement at a time, with the data of its instrument and reflector
 * points, and appends it to the projection data file in the site folder. Form_Load starts a new
 * block; the first successful write puts the header before its record, later ones add records
 * only, and closing the window adds the end line. headerWritten_ carries this state between the
 * writes. The boxes are addressed by number, and the same numbering serves layout, Enter order,
 * entry rules and reading.
 */
#include "frmToueiData.h"

#include "bas_Touei_Keisan.h"
#include "site/bas_GenbaKanri.h"
#include "site/EntryData.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/FixedWindow.h"
#include "ui/Fonts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::zorvatrine::geodesy {

using zv::ui::qs;

namespace {

// Built anew from the shared site folder at each call, so no path is kept in the window.
std::filesystem::path dataFile()
{
    return std::filesystem::path(zv::site::gs().GenbaFolder) / bas_Touei_Keisan::DataFileName;
}

}  // namespace

frmToueiData::frmToueiData(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frmToueiData");
    setCaption("厳密傾斜投影計算データ作成");
    zv::ui::setFixedBorder(this);
    setFont(japaneseFont(9));

    Panel* head = makePanel(this, "SSPanel1", {120, 60, 4680, 780});
    makeLabel(head, "lblSagyou", "作業名", {90, 60, 1980, 255});
    txtSagyou = makeTextBox(head, "txtSagyou", {90, 330, 1980, 315});
    makeLabel(head, "lblArea", "座標系", {2160, 60, 660, 255});
    txtArea = makeTextBox(head, "txtArea", {2160, 330, 660, 315});
    makeLabel(head, "lblFileName", "作成ファイル名", {2910, 60, 1680, 255});
    txtFileName = makeTextBox(head, "txtFileName", {2910, 330, 1680, 315});

    makeLabel(this, "lblKikai", "器　械　点", {1500, 960, 1560, 255})->setAlignment(Qt::AlignCenter);
    makeLabel(this, "lblHansya", "反　射　点", {3240, 960, 1560, 255})->setAlignment(Qt::AlignCenter);
    const char* rows[] = {"測点名", "緯 　度", "経 　度", "標　 高", "測器高", "測器偏心量", "器械定数"};
    // Row k holds instrument box k + 1 and reflector box k + 8: k = 2, the longitude, makes Text3
    // and Text10 at y = 1980. Boxes 1 to 7 are thus the instrument, 8 to 14 the reflector and 15
    // the distance.
    for (int k = 0; k < 7; ++k) {
        const int y = 1260 + k * 360;
        makeLabel(this, "lblRow" + std::to_string(k + 1), rows[k], {120, y + 30, 1320, 255});
        Text[k + 1] = makeTextBox(this, "Text" + std::to_string(k + 1), {1500, y, 1560, 315});
        Text[k + 8] = makeTextBox(this, "Text" + std::to_string(k + 8), {3240, y, 1560, 315});
    }
    makeLabel(this, "lblKyori", "斜 距 離", {120, 3870, 1320, 255});
    Text[15] = makeTextBox(this, "Text15", {1500, 3840, 1560, 315});
    // This limit counts characters, the entry rule below counts bytes. Ten kanji can be typed here
    // but exceed the 12 bytes allowed for a name.
    Text[1]->setMaxLength(10);
    Text[8]->setMaxLength(10);
    makeLabel(this, "lblRei", "角度入力例 （ 35°4′23.″1846 → 35.04231846 ）", {120, 4230, 4680, 255});
    makeLabel(this, "lblNote", "測定距離ごとに「書き込み」してください。", {120, 4470, 4680, 255});
    cmdWrite = makeButton(this, "cmdWrite", "書き込み", {120, 4770, 1440, 375});
    cmdAllClear = makeButton(this, "cmdAllClear", "全行削除", {1740, 4770, 1440, 375});
    cmdEnd = makeButton(this, "cmdEnd", "終了", {3360, 4770, 1440, 375});

    for (int k = 1; k <= 15; ++k) {
        QLineEdit* box = Text[k];
        onGotFocus(box, [box] { selectAll(box); });
        // k is captured by value, so each box keeps its own number after the loop has ended.
        onKeyPress(box, [this, k](int& key) {
            if (key == 13) {
                key = 0;
                boxEnter(k);
            }
        });
    }
    // The work name heads the data file; the names and numbers go into its comma-separated
    // rows, latitudes and longitudes packed as dd.mmss. A name takes 12 columns of its row
    // and a value its text as typed in 12 characters: a longer one is refused, since the
    // row would hold it cut (another name, another number).
    zv::ui::textEntry(txtSagyou, "作業名");
    const char* fields[] = {"測点名", "緯度", "経度", "標高", "測器高", "測器偏心量", "器械定数"};
    const char* ends[] = {"器械点", "反射点"};
    for (int e = 0; e < 2; ++e) {
        const std::string end = ends[e];
        zv::ui::textEntry(Text[1 + e * 7], end + "の" + fields[0], {.refuseComma = true, .maxBytes = 12});
        // Box 1 + e * 7 + k belongs to field k of end e: e = 1 and k = 2 give box 10, the
        // reflector's longitude. Fields 1 and 2 are the packed angles; the rest are ordinary
        // numbers.
        for (int k = 1; k < 7; ++k) {
            zv::ui::NumberKind kind;
            kind.maxChars = 12;
            if (k <= 2)
                kind.shape = zv::ui::NumberKind::Shape::PackedAngle;
            zv::ui::numberEntry(Text[1 + e * 7 + k], end + "の" + fields[k], kind);
        }
    }
    zv::ui::numberEntry(Text[15], "斜距離", {.maxChars = 12});
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmToueiData::Form_Load()
{
    Move(3050, 2100, 5055, 5670);
    const auto& g = zv::site::gs();
    txtSagyou->setText(qs(zv::text::trimmed(g.WorkName)));
    txtArea->setText(qs(std::to_string(g.AreaNo)));
    txtArea->setEnabled(false);
    txtFileName->setText(bas_Touei_Keisan::DataFileName);
    txtFileName->setEnabled(false);
    // Each opening of the window begins its own block, so the next write must bring a header.
    headerWritten_ = false;
    ClearBoxes();
}

// Follows the box numbers: down the instrument column, from 7 to the head of the reflector column
// at 8, then from 14 to the distance and at last to the write button.
void frmToueiData::boxEnter(int index)
{
    if (index < 15)
        Text[index + 1]->setFocus();
    else
        cmdWrite->setFocus();
}

void frmToueiData::cmdWrite_Click()
{
    if (!zv::ui::entriesAccepted(this))
        return;
    auto& g = zv::site::gs();
    // The name goes into the shared state, from which Form_Load fills the box at the next opening.
    g.WorkName = txtSagyou->text().toStdString();
    bas_Touei_Keisan::Texts t;
    for (int k = 0; k < 7; ++k) {
        t.station[k] = Text[k + 1]->text().toStdString();
        t.reflector[k] = Text[k + 8]->text().toStdString();
    }
    t.distance = Text[15]->text().toStdString();
    std::vector<std::string> lines;
    // Header and first record travel in the same append call. Later records of the block go
    // without a header.
    if (!headerWritten_)
        lines = bas_Touei_Keisan::headerLines(g.WorkName);
    for (std::string& l : bas_Touei_Keisan::recordLines(t))
        lines.push_back(std::move(l));
    try {
        zv::site::entry::appendLines(dataFile(), lines);
    } catch (const zv::text::RuntimeError& e) {
        // The boxes keep what was typed.
        zv::site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 0;
        return;
    }
    // Set only after the append has succeeded: after a failure the next attempt brings the header
    // again.
    headerWritten_ = true;
    ClearBoxes();
    Text[1]->setFocus();
}

// Discards the typed measurement only; records already in the file and the work name stay.
void frmToueiData::cmdAllClear_Click()
{
    ClearBoxes();
    Text[1]->setFocus();
}

void frmToueiData::cmdEnd_Click() { unload(); }

void frmToueiData::Form_Unload(bool& cancel)
{
    // The question comes before any writing, so a refusal leaves the block open for further
    // records.
    if (zv::ui::MsgBox("投影データ作成 を終了しますか ？", zv::ui::Icon::Question, zv::ui::Buttons::YesNo,
                       "投影データ作成") != zv::ui::Answer::Yes) {
        cancel = true;
        return;
    }
    try {
        // If nothing was ever written, the file now holds the end line alone, one line, and the
        // size test below removes it. A header with a record gives more lines and is kept.
        zv::site::entry::appendLines(dataFile(), {bas_Touei_Keisan::endLine()});
        // Closed without any record: no data file is left.
        if (zv::text::readLines(dataFile()).size() < 2)
            zv::text::removeFile(dataFile());
    } catch (const zv::text::RuntimeError& e) {
        // The error is shown but cancel is left alone, so the window is not held open by a failed
        // end line.
        zv::site::bas_GenbaKanri::ShowError(e);
        zv::site::gs().AbortFlag = 0;
    }
}

// Empties the fifteen measurement boxes and leaves the work name, system and file name in the head
// panel.
void frmToueiData::ClearBoxes()
{
    for (int k = 1; k <= 15; ++k)
        Text[k]->clear();
}

}  // namespace zv::zorvatrine::geodesy

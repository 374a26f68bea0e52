/*
 * Runs the extraction dialog: the constructor builds the controls and their entry rules, and
 * loading fills in the defaults. A click on the start button checks the entries, turns density and
 * scale into a cell size, reads the spot heights and passes them to ExtractSpotHeights, which
 * writes the file. The work name is shared with the rest of the program through the site globals.
 */
#include "frmHeight.h"

#include "contour/bas_ContRadialobsDataRead.h"
#include "contour/SpotHeightTable.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "SpotExtraction.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/ProgressWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>
#include <vector>

namespace zv::spotpicker {

frmHeight::frmHeight(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmHeight");
    setCaption("標高点の抽出");
    Label1 = ui::makeLabel(this, "Label1", "作業名", {120, 120, 1200, 255});
    txtSagyou = ui::makeMultiLineTextBox(this, "txtSagyou", {120, 390, 3720, 690});
    Label2 = ui::makeLabel(this, "Label2", "作成ファイル名 ：", {120, 1260, 1680, 255});
    txtFileMei = ui::makeTextBox(this, "txtFileMei", {1800, 1200, 2040, 330}, " Spotpicker.sim");
    Label3 = ui::makeLabel(this, "Label3", "展開する図面の縮尺 １ /", {120, 1710, 2280, 255});
    Combo1 = ui::makeCombo(this, "Combo1", {2520, 1650, 1320, 330}, false);
    Frame1 = ui::makeFrame(this, "Frame1", "抽出する標高点の密度", {120, 2100, 3720, 780});
    Combo2 = ui::makeCombo(Frame1, "Combo2", {240, 330, 960, 330}, false);
    Label4 = ui::makeLabel(Frame1, "Label4", "㎝平方メートルに１点", {1320, 390, 2280, 255});
    cmdKeisan = ui::makeButton(this, "cmdKeisan", "抽出開始", {120, 3030, 1800, 435});
    cmdKekka = ui::makeButton(this, "cmdKekka", "SIMA_Format表示", {2040, 3030, 1800, 435});
    cmdEnd = ui::makeButton(this, "cmdEnd", "CAN", {2040, 3570, 1800, 435});
    // The scale and the density are typed numbers of their lists ("4,5" was a density of 4).
    // Their product is the cell size: a negative one would make cells that hold no point.
    if (QLineEdit* scale = Combo1->lineEdit())
        ui::numberEntry(scale, "展開する図面の縮尺", {.min = 0});
    // lineEdit() is null for a combo box that cannot be edited, hence the test. The rule lets 0
    // through, and cmdKeisan_Click() explains that case when the division fails.
    if (QLineEdit* density = Combo2->lineEdit())
        ui::numberEntry(density, "抽出する標高点の密度", {.min = 0});
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmHeight::Form_Load()
{
    try {
        Move(3050, 1100, 4065, 4710);
        const auto& g = site::gs();
        txtSagyou->setPlainText(ui::qs(g.WorkName));
        // Cleared first, so that loading the form again does not double the items; Combo2 is
        // treated likewise.
        Combo1->clear();
        for (const char* scale : {" 50", "100", "200", "250", "500", "1000"})
            Combo1->addItem(ui::qs(scale));
        Combo1->setEditText("500");
        Combo2->clear();
        for (int n = 1; n <= 10; ++n)
            Combo2->addItem(QString::number(n));
        // With the default scale of 500 this gives cells of 4 * 500 * 0.01 = 20 m.
        Combo2->setEditText("4");
        // The viewer button is usable at once if an earlier run left its file in the site folder.
        cmdKekka->setEnabled(text::findFile(g.GenbaFolder, kSpotpickerFile).has_value());
        // The box only shows the name; the file written is always kSpotpickerFile, so typing here
        // would change nothing.
        txtFileMei->setEnabled(false);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmHeight::cmdKeisan_Click()
{
    // The work name is an item of the SIMA file's comma-separated head line, unquoted.
    if (!ui::entriesAccepted(this) ||
        !ui::textAccepted(txtSagyou, txtSagyou->toPlainText().toStdString(), "作業名",
                          {.refuseComma = true}))
        return;
    auto& g = site::gs();
    cmdKekka->setEnabled(false);
    const double c = cellSize(Combo2->currentText().toStdString(), Combo1->currentText().toStdString());
    // Kept in the globals, so the next load of the form shows the name typed here.
    g.WorkName = txtSagyou->toPlainText().toStdString();
    QApplication::processEvents();

    std::vector<contour::SpotHeight> cloud;
    contour::bas_ContRadialobsDataRead::ReadSpotHeights(cloud);
    // An abort flagged by now ends the run before a grid is made, and the existing file is left
    // alone.
    if (g.AbortFlag == 1)
        return;

    // Declared outside the try block so that the handler can still close it.
    std::unique_ptr<ui::ProgressWindow> bar;
    int32_t written = 0;
    try {
        // The window is created at the first progress call, which comes after the grid has been
        // accepted. A cell size of 0 or a grid with too many cells therefore fails without a
        // progress window appearing, and the number of cells is known when the maximum is set.
        written = ExtractSpotHeights(g.GenbaFolder, g.WorkName, cloud, c, [&bar](int32_t cell, int32_t cells) {
            if (!bar) {
                bar = std::make_unique<ui::ProgressWindow>();
                bar->load();
                bar->setCaption("標高点 抽出中");
                bar->setMin(1);
                bar->setMax(cells);
                bar->setBarVisible(true);
                bar->showModeless();
            }
            bar->setValue(cell);
        });
    } catch (const text::RuntimeError& e) {
        if (bar)
            bar->unload();
        // Cells of size 0 divide the extent by nothing: the box names the list emptied or 0.
        const char* zero = c != 0                                            ? nullptr
                           : text::Val(Combo2->currentText().toStdString()) == 0 ? "「抽出する標高点の密度」が 0 です。"
                                                                             : "「展開する図面の縮尺」が 0 です。";
        // The error number is kept and only the text grows. Density is tested first, so with both
        // boxes at 0 the density is named; with density 4 and scale 0 it is the scale.
        site::bas_GenbaKanri::ShowError(zero ? text::RuntimeError(e.number(), e.description() + "\n" + zero) : e);
        return;
    }
    if (bar)
        bar->unload();
    // The count is of cells that held a point, since each gives one, not of the points read.
    ui::MsgBox(std::to_string(written) + " 点抽出しました。", ui::Icon::Information, ui::Buttons::OK, "標高点の抽出");
    cmdKekka->setEnabled(true);
}

void frmHeight::cmdKekka_Click() { site::bas_GenbaKanri::OpenInViewer(kSpotpickerFile); }

void frmHeight::cmdEnd_Click() { unload(); }

}  // namespace zv::spotpicker

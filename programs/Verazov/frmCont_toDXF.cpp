/*
 * Turns the stored contour result of the site into a DXF drawing, with the scale, layers and
 * colours set in the window. Loading the form fills state_.Dxf, which the swatches, the colour
 * picker and the detail dialogs share. The conversion button first saves the scale and settings,
 * then convert() gathers the data into a ContourDrawing and writes the drawing list, and WriteDxf
 * makes the drawing from it. Both stages work through one DrawingOutputs, which is committed only
 * when neither has thrown or set AbortFlag. AbortFlag in the site globals is how a step that has
 * already told the user why stops the run without an exception.
 */
#include "frmCont_toDXF.h"

#include "contour/bas_ContRadialobsDataRead.h"
#include "contour/BreakLineFile.h"
#include "contour/ContourDrawingList.h"
#include "contour/ContourDxfSettings.h"
#include "contour/ContourResultFiles.h"
#include "ContourDxfDialogs.h"
#include "dxf/bas_DXF_Const.h"
#include "dxf/bas_DXFmk1.h"
#include "dxf/forms/DxfBarProgress.h"
#include "dxf/ListDrawing.h"
#include "site/bas_GenbaKanri.h"
#include "site/bas_Mesh_Sakusei.h"
#include "site/forms/bas_AutoCADFile_Open.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/PictureBox.h"
#include "ui/WaitCursor.h"
#include "VerazovState.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace zv::verazov {

namespace {

constexpr const char* kTitle = "等高線ﾃﾞｰﾀ → DXFﾌｧｲﾙ 変換";

// The caption and width of each check box while it is checked, and while it is clear.
struct BoxLook {
    const char* checked;
    int width;
    const char* cleared;
};
// Indexed by box number minus one, in the order of Check1 to Check5. The constructor uses the
// checked look, Check_Click switches between the two.
constexpr BoxLook kBoxLooks[5] = {
    {"    メッシュ ：", 1275, "    メッシュ ： 変換しない"},
    {"     主曲線 ：", 1290, "     等高線 ： 変換しない"},
    {"  地物結線 ：", 1350, "  地物結線 ： 変換しない"},
    {"      マーク ：", 1350, "      マーク ： 変換しない"},
    {"      標  高 ：", 1350, "      標  高 ： 変換しない"},
};

}  // namespace

frmCont_toDXF::frmCont_toDXF(VerazovState& state, QWidget* parent) : ui::Form(parent), state_(state)
{
    setObjectName("frmCont_toDXF");
    setCaption(kTitle);
    ui::makeLabel(this, "Label3", "作業名 ：", {120, 165, 1500, 255})->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {1680, 120, 2760, 315});
    ui::makeLabel(this, "Label4", "作成ファイル名 ：", {120, 525, 1500, 255})
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtFileMei = ui::makeTextBox(this, "txtFileMei", {1680, 480, 2760, 315}, "Verazov.dxf");

    auto* frame = ui::makeFrame(this, "Frame1", "変換項目及び線の色", {120, 960, 4320, 3840});
    ui::makeLabel(frame, "Label1", "縮  尺 ：", {240, 375, 1200, 255});
    Combo1 = ui::makeCombo(frame, "Combo1", {1500, 330, 1200, 315}, false);

    const int rows[5] = {840, 1320, 1800, 2280, 2760};
    // Addresses of the members, so that the loop can fill Check1 to Check5 by index; kBoxLooks and
    // rows must keep the same order.
    QCheckBox** boxes[5] = {&Check1, &Check2, &Check3, &Check4, &Check5};
    for (int i = 0; i < 5; ++i) {
        *boxes[i] = ui::makeCheck(frame, "Check" + std::to_string(i + 1), kBoxLooks[i].checked,
                                  {240, rows[i], kBoxLooks[i].width, 255});
        // QCheckBox::clicked comes from the user and not from setChecked, so ticking the boxes in
        // Form_Load does not run Check_Click. The boxes already have their checked look from the
        // line above.
        connect(*boxes[i], &QCheckBox::clicked, this, [this, i] { Check_Click(i + 1); });
    }
    // There are six swatches for five boxes: swatches 1 and 2 share the row at 1290, for the main
    // and the index contours. The order must match the colour table in paintSwatch and the meaning
    // of SwatchIndex.
    const ui::Twips swatches[6] = {{1620, 810, 900, 315},  {1620, 1290, 900, 315}, {3300, 1290, 900, 315},
                                   {1620, 1770, 900, 315}, {1620, 2250, 900, 315}, {1620, 2730, 900, 315}};
    for (int i = 0; i < 6; ++i) {
        Picture1[i] = ui::makePicture(frame, ui::arrayName("Picture1", i), swatches[i]);
        Picture1[i]->onClick = [this, i] { Picture1_Click(i); };
    }
    lblKeikyoku = ui::makeLabel(frame, "lblKeikyoku", "計曲線 ：", {2580, 1320, 720, 255});
    cmdMeshSyousai = ui::makeButton(frame, "cmdMeshSyousai", "詳細", {2700, 780, 900, 375});
    cmdHyoukouSyousai = ui::makeButton(frame, "cmdHyoukouSyousai", "詳細", {2700, 2460, 900, 375});
    Label2 = ui::makeLabel(frame, "Label2", "色変更は色をクリックしてください。", {240, 3300, 3900, 255});
    ui::setForeColor(Label2, ui::RGB(0, 0, 255));

    cmdHenkan = ui::makeButton(this, "cmdHenkan", "変換開始", {120, 5040, 1300, 435});
    ProgressBar1 = ui::makeProgressBar(this, "ProgressBar1", {1560, 5100, 1400, 315});
    // Takes the same place as the progress bar (left 1560, width 1400), which is why
    // cmdHenkan_Click hides this button while a conversion runs.
    cmdAutoCAD = ui::makeButton(this, "cmdAutoCAD", "変換ﾌｧｲﾙ表示", {1560, 5040, 1400, 435});
    cmdEND = ui::makeButton(this, "cmdEND", "終了", {3120, 5040, 1320, 435});

    // activated is sent for a choice made by the user, not for the setEditText in Form_Load, so
    // loading the form does not write the scale back.
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    // A scale typed into the list is drawn as a picked one is; "1/5a0" is refused, never 1/5.
    ui::numberEntry(Combo1->lineEdit(), "縮尺", ui::drawingScale());
    connect(cmdMeshSyousai, &QPushButton::clicked, this, [this] { cmdMeshSyousai_Click(); });
    connect(cmdHyoukouSyousai, &QPushButton::clicked, this, [this] { cmdHyoukouSyousai_Click(); });
    connect(cmdHenkan, &QPushButton::clicked, this, [this] { cmdHenkan_Click(); });
    connect(cmdAutoCAD, &QPushButton::clicked, this, [this] { cmdAutoCAD_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

frmCont_toDXF::~frmCont_toDXF()
{
    // The dialogs are made on first use. One that was never opened, or is already gone, is a null
    // guarded pointer, and deleting null does nothing.
    for (ui::Form* f : std::initializer_list<ui::Form*>{picker_.data(), meshDialog_.data(), markDialog_.data()})
        delete f;
}

frmContColor* frmCont_toDXF::colourPicker() const { return picker_; }

void frmCont_toDXF::Form_Load()
{
    Move(3050, 1100, 4720, 6520);
    auto& g = site::gs();
    g.AbortFlag = 0;
    txtSagyou->setText(ui::qs(g.WorkName));
    txtSagyou->setEnabled(false);
    txtFileMei->setEnabled(false);
    // The scale and the four groups of settings are read before the controls are filled, because
    // the scale text and the swatches below show these values. Loading writes into the shared
    // state, so the dialogs opened from here work on the same copy.
    dxf::bas_DXF_Const::ReadScale();
    contour::bas_Cont_toDXF::LoadMeshSettings(state_.Dxf);
    contour::bas_Cont_toDXF::LoadLineSettings(state_.Dxf);
    contour::bas_Cont_toDXF::LoadMarkSettings(state_.Dxf);
    contour::bas_Cont_toDXF::LoadTextSettings(state_.Dxf);
    Combo1->clear();
    for (const char* item : {"  1/50", " 1/100", " 1/200", " 1/250", " 1/500", "1/1000", "1/2000", "1/2500"})
        Combo1->addItem(ui::qs(item));
    // Set after the items are added, since an editable combo box takes the text of the first item
    // put into an empty list. A denominator of 500 shows as " 1/500", and one that is not in the
    // list is shown as well.
    Combo1->setEditText(ui::qs(" 1/" + std::to_string(g.Drawing.ScaleDenominator)));
    for (QCheckBox* box : {Check1, Check2, Check3, Check4, Check5})
        box->setChecked(true);
    for (int i = 0; i < 6; ++i)
        paintSwatch(i);
    ProgressBar1->setVisible(false);
    // The view button works at once if a drawing from an earlier run is already in the site
    // folder.
    cmdAutoCAD->setEnabled(text::findFile(g.GenbaFolder, contour::kContourDrawingFile).has_value());
    // A failure is reported by the loader; the conversion works with what was loaded.
    contour::bas_ContRadialobsDataRead::ReadSpotHeights(spots_);
}

// Takes the colour from state_.Dxf, so a changed setting must be stored there before this is
// called. The index runs from 0 to 5 and follows the order of the table below.
void frmCont_toDXF::paintSwatch(int index)
{
    const auto& s = state_.Dxf;
    const int32_t colours[6] = {s.MeshColor,      s.MainContourColor, s.IndexContourColor,
                                s.BreakLineColor, s.MarkColor,        s.HeightTextColor};
    Picture1.at(static_cast<size_t>(index))->setBackColor(static_cast<uint32_t>(colours[index]));
}

void frmCont_toDXF::Combo1_Click()
{
    // Trimming comes first, so that dropping two characters removes exactly "1/": " 1/500" becomes
    // "1/500", then "500", and the denominator is 500. A text of two characters or fewer is read
    // as empty. If the conversion throws, the assignment does not happen and the former scale
    // stays.
    const std::string line = text::trimmed(Combo1->currentText().toStdString());
    try {
        site::gs().Drawing.ScaleDenominator = text::CInt(text::Val(line.size() > 2 ? line.substr(2) : std::string()));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmCont_toDXF::Picture1_Click(int index)
{
    // The picker shares the state, so the swatch it is to work on is set before it is loaded. The
    // index is set on every click because an existing picker is used again for the other swatches.
    state_.SwatchIndex = static_cast<int16_t>(index);
    if (!picker_)
        picker_ = new frmContColor(state_, [this](int swatch, int32_t) { paintSwatch(swatch); });
    picker_->load();
    picker_->Move(Left() + 4790, Top() + 1000);
    picker_->showModal();
}

// Matches the row of one box to its tick: caption, width, and the swatches and buttons that belong
// to it. This changes only what is shown; convert() reads the tick itself.
void frmCont_toDXF::Check_Click(int box)
{
    QCheckBox* boxes[5] = {Check1, Check2, Check3, Check4, Check5};
    QCheckBox* b = boxes[box - 1];
    const BoxLook& look = kBoxLooks[box - 1];
    const bool on = b->isChecked();
    b->setText(ui::qs(on ? look.checked : look.cleared));
    const ui::Twips t = ui::twipsOf(b);
    // A checked box ends before its swatch, for example 240 + 1275 = 1515 against a swatch at
    // 1620. The longer caption of a cleared box needs 3000 and reaches 3240, over the place of the
    // swatch, which is hidden below.
    ui::placeTwips(b, {t.left, t.top, on ? look.width : 3000, t.height});
    switch (box) {
    case 1:
        Picture1[0]->setVisible(on);
        cmdMeshSyousai->setVisible(on);
        break;
    case 2:
        Picture1[1]->setVisible(on);
        lblKeikyoku->setVisible(on);
        Picture1[2]->setVisible(on);
        break;
    case 3: Picture1[3]->setVisible(on); break;
    case 4:
    case 5:
        // For boxes 4 and 5 the box number is also the swatch index, because box 2 has two
        // swatches and moves the later ones up by one.
        Picture1[static_cast<size_t>(box)]->setVisible(on);
        // Marks and height texts share one detail button, so it goes only when both boxes are
        // clear.
        cmdHyoukouSyousai->setVisible(Check4->isChecked() || Check5->isChecked());
        break;
    default: break;
    }
}

void frmCont_toDXF::cmdMeshSyousai_Click()
{
    if (!meshDialog_)
        meshDialog_ = new frmContMeshSyousai(state_);
    meshDialog_->load();
    meshDialog_->Move(Left() + 4790, Top() + 3100);
    meshDialog_->showModal();
}

void frmCont_toDXF::cmdHyoukouSyousai_Click()
{
    if (!markDialog_)
        markDialog_ = new frmContMarkSyousai(state_);
    markDialog_->load();
    markDialog_->Move(Left() + 4790, Top() + 4560);
    markDialog_->showModal();
}

// Runs in a fixed order: check the entries, save the settings, convert, write the DXF file,
// commit. Each check or failure returns before the next stage, so the closing message appears only
// after the commit.
void frmCont_toDXF::cmdHenkan_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    // The scale the box shows, typed or picked, is the one drawn and kept.
    if (const ui::EntryCheck scale = ui::checkNumber(Combo1->currentText().toStdString(), ui::drawingScale());
        !scale.value.empty())
        site::gs().Drawing.ScaleDenominator = static_cast<int16_t>(std::stoi(scale.value));
    // A blank box gives no number to store above, so the kept scale is unchanged and the user is
    // asked for one here.
    if (text::trimmed(Combo1->currentText().toStdString()).empty()) {
        ui::MsgBox("変換する縮尺を入力してください。", ui::Icon::Exclamation, ui::Buttons::OK, kTitle);
        Combo1->setFocus();
        return;
    }
    if (!Check1->isChecked() && !Check2->isChecked() && !Check3->isChecked() && !Check4->isChecked() &&
        !Check5->isChecked()) {
        ui::MsgBox("変換するデータがありませんでした。", ui::Icon::Exclamation, ui::Buttons::OK, kTitle);
        return;
    }
    cmdAutoCAD->setVisible(false);
    cmdAutoCAD->setEnabled(false);
    auto& g = site::gs();
    // Saved before the conversion starts, so the choices are kept even if the drawing then fails
    // or is stopped. If saving fails, no drawing is begun.
    try {
        dxf::bas_DXF_Const::SaveScale();
        contour::bas_Cont_toDXF::SaveMeshSettings(state_.Dxf);
        contour::bas_Cont_toDXF::SaveLineSettings(state_.Dxf);
        contour::bas_Cont_toDXF::SaveMarkSettings(state_.Dxf);
        contour::bas_Cont_toDXF::SaveTextSettings(state_.Dxf);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // Cleared here because the two tests below must see only a stop raised during this run, not
    // one left by an earlier step.
    g.AbortFlag = 0;
    {
        // The wait cursor lives in this block, so it has ended before the closing message is
        // shown.
        ui::WaitCursor wait;
        try {
            // The drawing and the grid-node file it is drawn from are made apart from the
            // site and replace the old ones together once the drawing is whole.
            dxf::DrawingOutputs outputs(g.GenbaFolder);
            convert(outputs);
            if (g.AbortFlag != 0)
                return;
            {
                // This scope ends before commit() is called, so the redirection and the progress
                // display are over by the time the outputs replace the old files.
                const dxf::DrawingOutputs::Into into(outputs);
                dxf::forms::DxfBarProgress progress(ProgressBar1);
                // The contour drawing has no sheet frame: its page is the drawing at its scale.
                dxf::bas_DXFmk1::GroundSheet page;
                page.denominator = g.Drawing.ScaleDenominator;
                page.fitExtents = true;
                dxf::bas_DXFmk1::WriteDxf(contour::kContourDrawingFile, progress, dxf::bas_DXFmk1::Units::GroundMetres,
                                          std::nullopt, page);
            }
            // WriteDxf can be stopped without an exception; returning here leaves the outputs
            // uncommitted.
            if (g.AbortFlag != 0)
                return;
            outputs.commit();
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
            return;
        }
    }
    cmdAutoCAD->setVisible(true);
    ui::MsgBox("**  変換 終了  **\n\n「 Verazov.dxf 」 が作成されました。", ui::Icon::Information, ui::Buttons::OK, kTitle);
    cmdAutoCAD->setEnabled(true);
}

// Collects everything the drawing needs into one ContourDrawing and writes it as the drawing list.
// It reports failure in two ways: by a RuntimeError, which the caller shows, or by AbortFlag when
// the user has already been told.
void frmCont_toDXF::convert(const dxf::DrawingOutputs& outputs)
{
    auto& g = site::gs();
    // A copy, so the input files are looked for in the site folder as it was on entry, whatever
    // later happens to the global.
    const std::filesystem::path folder = g.GenbaFolder;
    // The file number comes from the method, so a state without one of the two methods is refused
    // before a file is read.
    if (state_.ContourMethod != contour::kGridMethod && state_.ContourMethod != contour::kNetMethod)
        throw text::RuntimeError::of(text::err::BadFileName);
    const int n = contour::contourFileNo(state_.ContourMethod);

    contour::ContourDrawing d;
    d.sima = contour::readContourSima(folder, n, state_.SimaDialect);
    d.indexInterval = contour::readIndexInterval(folder, n);
    // Checked before the other data is gathered. A count equal to the capacity is still accepted;
    // one more point raises the error, which gives both the limit and the actual count.
    if (d.sima.points.size() > contour::kDrawingPointCapacity)
        throw text::limitReached("図化する等高線の点は " + std::to_string(contour::kDrawingPointCapacity) + " 点まで",
                                 std::to_string(d.sima.points.size()) + " 点あります");
    g.WorkName = d.sima.workName;
    d.settings = state_.Dxf;
    d.scale = g.Drawing.ScaleDenominator;
    d.mesh = Check1->isChecked();
    d.contours = Check2->isChecked();
    d.breakLinesOn = Check3->isChecked();
    d.marks = Check4->isChecked();
    d.heights = Check5->isChecked();
    if (d.marks || d.heights)
        d.spotHeights = spots_;
    // A site without a break-line file is no error: the drawing is made without break lines, even
    // with the box ticked.
    if (d.breakLinesOn && text::findFile(folder, contour::kBreakLineFile)) {
        site::TrvFile points = site::TrvFile::openCurrent(false);
        d.breakLines = contour::readBreakLineVertices(folder, points);
    }
    // The grid covers the contour points; without any there is nothing to place it by.
    if (d.mesh && d.settings.MeshPitch != 0 && !d.sima.points.empty()) {
        // The limits start reversed so that the first point replaces all four. Points (10, 20) and
        // (30, 5) give X 10 to 30 and Y 5 to 20. This relies on coordinates lying between -1000000
        // and 1000000.
        double xMin = 1000000, yMin = 1000000, xMax = -1000000, yMax = -1000000;
        for (const auto& p : d.sima.points) {
            xMin = std::min(xMin, p.X);
            xMax = std::max(xMax, p.X);
            yMin = std::min(yMin, p.Y);
            yMax = std::max(yMax, p.Y);
        }
        // Makes the grid-node file go to the output folder, where readMesh looks for it below.
        // This scope closes with the block, before the second Into is made for the list.
        const dxf::DrawingOutputs::Into into(outputs);
        if (!site::bas_Mesh_Sakusei::MakeMesh(d.settings.MeshPitch, xMin, yMin, xMax, yMax)) {
            // Its box told why; a drawing without its grid is not made either.
            g.AbortFlag = 1;
            return;
        }
        d.meshNodes = site::bas_Mesh_Sakusei::readMesh(outputs.folder());
    }
    // The grid labels take the arm length of the shared drawing settings.
    g.Drawing.Mesh.ArmLength = d.settings.MeshTickLength;
    const dxf::DrawingOutputs::Into into(outputs);
    // The list path is asked for while Into is in force, so the list is created among the outputs
    // of this run.
    text::TextWriter list(dxf::bas_DXFmk1::listPath(), text::TextWriter::Mode::Create);
    contour::writeContourList(list, d);
    // Closed before returning, since the caller goes straight on to WriteDxf, which works from
    // this list.
    list.close();
}

void frmCont_toDXF::cmdAutoCAD_Click()
{
    try {
        site::forms::bas_AutoCADFile_Open::OpenInCad(this, contour::kContourDrawingFile);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmCont_toDXF::cmdEND_Click()
{
    // The dialogs are windows of their own, so they are closed before the form they were opened
    // from.
    for (ui::Form* f : std::initializer_list<ui::Form*>{picker_.data(), meshDialog_.data(), markDialog_.data()})
        if (f)
            f->unload();
    unload();
}

}  // namespace zv::verazov

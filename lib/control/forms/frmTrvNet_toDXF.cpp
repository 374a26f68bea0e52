/*
 * Turns the survey network of the current site into a DXF drawing centred on a sheet of paper.
 * Form_Load reads the network, the scale and five groups of drawing settings, then proposes the
 * title texts from the site's files. The five check boxes choose the parts to draw, and their
 * detail windows edit the same shared settings in site::gs().Drawing. cmdStart_Click saves the
 * settings, works out the sheet in ground metres, runs the drawing steps in order and puts the
 * finished files into the site together. AbortFlag links the steps: once it is set, nothing
 * further is drawn or committed.
 */
#include "control/forms/frmTrvNet_toDXF.h"

#include "control/files/AdjustmentKindFile.h"
#include "control/forms/frmTrvKessenSyousai.h"
#include "control/forms/frmTrvMarkSyousai_2.h"
#include "control/forms/frmTrvMeshSyousai.h"
#include "control/forms/frmTrvSokutenSyousai.h"
#include "control/forms/frmTrvWakuSyousai.h"
#include "dxf/bas_DXF_Const.h"
#include "dxf/bas_DXF_DataSakusei.h"
#include "dxf/bas_DXFmk1.h"
#include "dxf/bas_Pointdrafter.h"
#include "dxf/forms/DxfBarProgress.h"
#include "dxf/ListDrawing.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/bas_AutoCADFile_Open.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/sub_TextSentaku.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <functional>
#include <optional>

namespace zv::control::forms {

namespace {

namespace net = bas_TrvNet_toDXF;
namespace sheet = dxf::bas_DXF_DataSakusei;

// Entry 0 is a filler, so that the index equals the item number 1 to 5 used by check(),
// detailButton() and Check_Click(). The leading blanks line the captions up.
const char* const kCaptions[] = {"", "      用　紙 ：", "    メッシュ ：", "      マーク ：", "     測点名 ：", "      結　線 ："};
// Once trimmed, every entry begins with the two characters \"1/\", which Combo1_Click() cuts off
// to get the denominator.
const char* const kScales[] = {"  1/100", "  1/200", "  1/250", "  1/500", " 1/1000", " 1/2000", " 1/2500", " 1/5000", "1/10000"};

// Enter moves the focus to `next` and is swallowed.
void enterTo(QWidget* from, QWidget* next)
{
    ui::onKeyPress(from, [next](int& key) {
        if (key == 13) {
            key = 0;
            next->setFocus();
        }
    });
}

std::string text(const QLineEdit* box) { return box->text().toStdString(); }

// The lines the run could not draw, for its closing message.
std::string skippedNote(const std::vector<net::SightLine>& skipped)
{
    // At most ten lines are named, which keeps the message box to a readable height. With 13
    // skipped lines, ten are listed and the last row says \"ほか 3 本\".
    std::string note = "座標の無い点への結線は描いていません：";
    const size_t shown = std::min<size_t>(skipped.size(), 10);
    for (size_t i = 0; i < shown; ++i)
        note += "\n  " + skipped[i].from + " → " + skipped[i].to;
    if (skipped.size() > shown)
        note += "\n  ほか " + std::to_string(skipped.size() - shown) + " 本";
    return note;
}

}  // namespace

frmTrvNet_toDXF::frmTrvNet_toDXF(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmTrvNet_toDXF");
    setCaption("基準点網図 → DXF 変換");
    setFont(ui::japaneseFont(9));

    Frame1 = ui::makeFrame(this, "Frame1", "作業の諸元", {120, 60, 6000, 1950});
    // Makes one labelled row of the frame and stores the new box in the member passed by
    // reference. The focus handler keeps its own copy of the pointer, since the reference is gone
    // once the constructor ends.
    const auto field = [&](QLineEdit*& box, const char* name, const char* label, int top) {
        ui::makeLabel(Frame1, std::string("lbl") + name, label, {180, top + 45, 1200, 255});
        box = ui::makeTextBox(Frame1, name, {1380, top, 4440, 315});
        ui::onGotFocus(box, [box] { ui::selectAll(box); });
    };
    field(txtKaisya, "txtKaisya", "作業機関 ：", 270);
    field(txtKeikaku, "txtKeikaku", "計画機関 ：", 600);
    field(txtSyurui, "txtSyurui", "作業種類 ：", 930);
    field(txtNendo, "txtNendo", "作業年度 ：", 1260);
    field(txtTiku, "txtTiku", "地 区 名 ：", 1590);
    // The work details are drawn as texts of the CP932 drawing: a character it cannot
    // hold would be drawn as "?". A comma is drawn as its full-width twin.
    for (const auto& [box, name] : {std::pair{txtKaisya, "作業機関"}, std::pair{txtKeikaku, "計画機関"},
                                    std::pair{txtSyurui, "作業種類"}, std::pair{txtNendo, "作業年度"},
                                    std::pair{txtTiku, "地区名"}})
        ui::textEntry(box, name);

    Frame2 = ui::makeFrame(this, "Frame2", "変換項目", {120, 2070, 3300, 2070});
    // Pointers to the member pointers, so the loop below can create the widgets and store them in
    // the members. Slot 0 stays null because items count from 1; the three arrays must keep the
    // same order.
    QCheckBox** checks[] = {nullptr, &Check1, &Check2, &Check3, &Check4, &Check5};
    QPushButton** buttons[] = {nullptr, &cmdWakuSyousai, &cmdMeshSyousai, &cmdPointSyousai, &cmdSokutenSyousai,
                               &cmdKessenSyousai};
    const char* buttonNames[] = {"", "cmdWakuSyousai", "cmdMeshSyousai", "cmdPointSyousai", "cmdSokutenSyousai",
                                 "cmdKessenSyousai"};
    for (int i = 1; i <= 5; ++i) {
        const int top = 270 + (i - 1) * 345;
        *checks[i] = ui::makeCheck(Frame2, "Check" + std::to_string(i), kCaptions[i], {150, top, 1350, 315});
        *buttons[i] = ui::makeButton(Frame2, buttonNames[i], "詳細", {1560, top - 15, 900, 345});
        // clicked is not sent by setChecked(), which is why Form_Load calls Check_Click() itself
        // for each box.
        connect(*checks[i], &QCheckBox::clicked, this, [this, i] { Check_Click(i); });
    }
    connect(cmdWakuSyousai, &QPushButton::clicked, this, [this] { cmdWakuSyousai_Click(); });
    connect(cmdMeshSyousai, &QPushButton::clicked, this, [this] { cmdMeshSyousai_Click(); });
    connect(cmdPointSyousai, &QPushButton::clicked, this, [this] { cmdPointSyousai_Click(); });
    connect(cmdSokutenSyousai, &QPushButton::clicked, this, [this] { cmdSokutenSyousai_Click(); });
    connect(cmdKessenSyousai, &QPushButton::clicked, this, [this] { cmdKessenSyousai_Click(); });

    ui::makeLabel(this, "lblSyakudo", "縮  尺 ：", {3540, 2190, 900, 255});
    Combo1 = ui::makeCombo(this, "Combo1", {4440, 2145, 1680, 330}, false);
    ui::makeLabel(this, "lblSagyou", "作業名 ：", {3540, 2640, 900, 255});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {4440, 2595, 1680, 315});
    ui::makeLabel(this, "lblArea", "座標系 ：", {3540, 3045, 900, 255});
    txtArea = ui::makeTextBox(this, "txtArea", {4440, 3000, 600, 315});
    ui::makeLabel(this, "lblFileMei", "作成ファイル名 ：", {3540, 3450, 1800, 255});
    txtFileMei = ui::makeTextBox(this, "txtFileMei", {3540, 3735, 2580, 315});
    ProgressBar1 = ui::makeProgressBar(this, "ProgressBar1", {120, 4200, 6000, 240});

    cmdStart = ui::makeButton(this, "cmdStart", "変換開始", {120, 4500, 1800, 420});
    cmdAutoCAD = ui::makeButton(this, "cmdAutoCAD", "変換ﾌｧｲﾙ表示", {2220, 4500, 1800, 420});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {4320, 4500, 1800, 420});
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdAutoCAD, &QPushButton::clicked, this, [this] { cmdAutoCAD_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this] { Combo1_Click(); });
    // A scale typed into the list is drawn as a picked one is; "1/5a0" is refused, never 1/5.
    ui::numberEntry(Combo1->lineEdit(), "縮尺", ui::drawingScale());

    // Enter walks the work details from the bottom row up to the top one, then goes to the scale
    // and to the start button.
    enterTo(txtTiku, txtNendo);
    enterTo(txtNendo, txtSyurui);
    enterTo(txtSyurui, txtKeikaku);
    enterTo(txtKeikaku, txtKaisya);
    enterTo(txtKaisya, Combo1);
    enterTo(Combo1, cmdStart);
}

// Gives the check box of item 1 to 5. The index is not checked: 0 yields null and a higher number
// reads past the array.
QCheckBox* frmTrvNet_toDXF::check(int item) const
{
    QCheckBox* const all[] = {nullptr, Check1, Check2, Check3, Check4, Check5};
    return all[item];
}

QPushButton* frmTrvNet_toDXF::detailButton(int item) const
{
    QPushButton* const all[] = {nullptr, cmdWakuSyousai, cmdMeshSyousai, cmdPointSyousai, cmdSokutenSyousai,
                                cmdKessenSyousai};
    return all[item];
}

void frmTrvNet_toDXF::Form_Load()
{
    Move(3050, 1100, 6280, 5370);
    auto& g = site::gs();
    g.AbortFlag = 0;
    // Loaded once here; every run started from this window draws this same network.
    net_ = net::LoadNetwork();
    auto& d = g.Drawing;
    // The scale and the five groups of settings must be in the shared state before the flags below
    // are read from it.
    dxf::bas_DXF_Const::ReadScale();
    dxf::bas_Pointdrafter::LoadPaperSettings();
    dxf::bas_Pointdrafter::LoadMeshSettings();
    dxf::bas_Pointdrafter::LoadMarkSettings();
    dxf::bas_Pointdrafter::LoadNameSettings();
    dxf::bas_Pointdrafter::LoadLineSettings();
    // Same order as kCaptions, with a filler at 0, so that flags[i] belongs to check(i).
    const int16_t flags[] = {0, d.Paper.DrawFlag, d.Mesh.DrawFlag, d.Mark.DrawFlag, d.Name.DrawFlag, d.Line.DrawFlag};
    for (int i = 1; i <= 5; ++i) {
        check(i)->setChecked(flags[i] == 1);
        Check_Click(i);
    }
    Combo1->clear();
    for (const char* s : kScales)
        Combo1->addItem(ui::qs(s));
    // Set as text, so that a stored scale outside the list is shown as well; a denominator of 300
    // appears as \" 1/300\".
    Combo1->setEditText(ui::qs(" 1/" + std::to_string(d.ScaleDenominator)));
    ProgressBar1->hide();
    // The drawing can be opened at once if an earlier run left one in the site folder.
    cmdAutoCAD->setEnabled(text::findFile(g.GenbaFolder, OutputFile).has_value());
    txtSagyou->setText(ui::qs(g.WorkName));
    txtArea->setText(QString::number(g.AreaNo));
    txtFileMei->setText(ui::qs(OutputFile));
    try {
        TrvNetSyogen();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    txtSagyou->setEnabled(false);
    txtArea->setEnabled(false);
    txtFileMei->setEnabled(false);
}

// Fills the five title fields from the site's information, the adjustment kind and the era file.
// It throws where one of them cannot be had, and Form_Load shows the error. The texts are only
// proposals: cmdStart_Click draws what the boxes hold at that moment.
void frmTrvNet_toDXF::TrvNetSyogen()
{
    const std::string& folder = site::gs().GenbaFolder;
    const site::GenbaInfo info = site::readGenbaInfo(folder, 13);
    const auto adjustment = control::readAdjustmentKind(folder);
    // The reader reports a missing file by an empty result; it is turned into an exception here so
    // that Form_Load has a single way of handling errors.
    if (!adjustment)
        throw text::fileNotFound(control::kAdjustmentKindFile);
    const auto era = site::requireEraFile();
    const std::string startYear = bas_TrvNet_toDXF::characters(info.PeriodFromYear, 1, 4);
    // Two blanks hold the place of the year when the site has no start date, so the era name and
    // \"年\" are still shown for the user to complete.
    std::string eraYear = "  ";
    if (!text::trimmed(startYear).empty())
        eraYear = site::eraYearText(long(text::Val(startYear)) - era.Nensa);
    txtNendo->setText(ui::qs(text::trimmed(era.Nengou) + " " + eraYear + " 年"));
    const auto fitted = [](const std::string& s) {
        return ui::qs(text::trimmed(text::fun_Str_Format::Str_Format(s, 24, 0)));
    };
    txtTiku->setText(fitted(info.District));
    std::string kind;
    // Kind 3 is tested first and names a traverse whatever the grade. Otherwise grades 1 to 4 give
    // a text such as \"3級基準点\", and anything else leaves the field empty.
    if (adjustment->kind == 3)
        kind = "トラバース";
    else if (adjustment->grade >= 1 && adjustment->grade < 5)
        kind = std::to_string(adjustment->grade) + "級基準点";
    txtSyurui->setText(ui::qs(kind));
    txtKeikaku->setText(fitted(info.PlanningBody));
    txtKaisya->setText(fitted(info.WorkingBody));
}

// Brings one item's row in line with its box: an unticked item gets the longer caption, the wider
// box this needs, and no detail button. The wider box, 2300 twips from 150, reaches over the
// button's place at 1560, so the two are not shown together.
void frmTrvNet_toDXF::Check_Click(int item)
{
    QCheckBox* box = check(item);
    const bool on = box->isChecked();
    box->setText(ui::qs(std::string(kCaptions[item]) + (on ? "" : " 変換しない")));
    QRect r = box->geometry();
    r.setWidth(ui::twipsToPixels(on ? 1350 : 2300));
    box->setGeometry(r);
    detailButton(item)->setVisible(on);
}

void frmTrvNet_toDXF::Combo1_Click()
{
    const std::string entry = text::trimmed(Combo1->currentText().toStdString());
    // Needs at least one character after \"1/\". For \" 1/1000\" the trimmed text is \"1/1000\",
    // and the part from position 2 on gives 1000; a denominator of 0 or less is ignored.
    if (entry.size() > 2) {
        try {
            const int16_t n = text::CInt(text::Val(entry.substr(2)));
            if (n > 0)
                site::gs().Drawing.ScaleDenominator = n;
        } catch (const text::RuntimeError&) {
            // Not a scale: the one chosen before stays.
        }
    }
    // The focus moves on to the start button whether or not the entry was taken as a scale.
    cmdStart->setFocus();
}

// Puts a detail window to the right of this one. This window is 6280 twips wide, so an offset of
// 6360 leaves a gap of 80; `below` is the distance from this window's top edge.
void frmTrvNet_toDXF::placeDetail(ui::Form& detail, int below)
{
    // Loaded before it is moved: the mesh, mark and line windows set their size in Form_Load and
    // keep the position they have, so the place is given afterwards.
    detail.load();
    detail.Move(Left() + 6360, Top() + below);
}

void frmTrvNet_toDXF::cmdWakuSyousai_Click()
{
    frmTrvWakuSyousai w(this);
    placeDetail(w, 3000);
    // Nothing is handed back: OK in a detail window writes to the shared drawing settings, which
    // the next run reads. The same holds for the mesh, mark and line windows.
    w.showModal();
}

void frmTrvNet_toDXF::cmdMeshSyousai_Click()
{
    frmTrvMeshSyousai w(this);
    placeDetail(w, 2580);
    w.showModal();
}

void frmTrvNet_toDXF::cmdPointSyousai_Click()
{
    auto& mark = site::gs().Drawing.Mark;
    // Reset before the window opens, because its OK copies the whole mark settings, colours
    // included, and saves them.
    mark.KnownColor = 0;
    mark.NewColor = 0;
    frmTrvMarkSyousai_2 w(this);
    // The window creates its two groups without titles, so they are named here before it is shown.
    w.Frame1->setTitle(ui::qs("既知点"));
    w.Frame2->setTitle(ui::qs("新点"));
    placeDetail(w, 4000);
    w.showModal();
}

void frmTrvNet_toDXF::cmdSokutenSyousai_Click()
{
    frmTrvSokutenSyousai w(this);
    placeDetail(w, 4500);
    w.showModal();
}

void frmTrvNet_toDXF::cmdKessenSyousai_Click()
{
    // Reset first for the same reason as the mark colours: OK in the window saves the line
    // settings as a whole.
    site::gs().Drawing.Line.Color = 0;
    frmTrvKessenSyousai w(this);
    placeDetail(w, 4500);
    w.showModal();
}

void frmTrvNet_toDXF::cmdStart_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    auto& d = g.Drawing;
    // The scale the box shows, typed or picked, is the one drawn and kept.
    if (const ui::EntryCheck scale = ui::checkNumber(Combo1->currentText().toStdString(), ui::drawingScale());
        !scale.value.empty())
        d.ScaleDenominator = static_cast<int16_t>(std::stoi(scale.value));
    // Cleared for this run, since the flag is shared and a value left by an earlier failure would
    // stop every step.
    g.AbortFlag = 0;
    std::vector<net::SightLine> skipped;
    {
        // Lives only in this inner block, so the waiting cursor is gone before the closing message
        // appears.
        ui::WaitCursor wait;
        cmdAutoCAD->setEnabled(false);
        try {
            // The boxes reach the drawing code through these flags, not as arguments. The flags
            // are set and saved before the checks further down, so the user's choice is kept even
            // when the run is then refused.
            d.Paper.DrawFlag = Check1->isChecked() ? 1 : 0;
            d.Mesh.DrawFlag = Check2->isChecked() ? 1 : 0;
            d.Mark.DrawFlag = Check3->isChecked() ? 1 : 0;
            d.Name.DrawFlag = Check4->isChecked() ? 1 : 0;
            d.Line.DrawFlag = Check5->isChecked() ? 1 : 0;
            dxf::bas_DXF_Const::SaveScale();
            dxf::bas_Pointdrafter::SavePaperSettings();
            dxf::bas_Pointdrafter::SaveMeshSettings();
            dxf::bas_Pointdrafter::SaveMarkSettings();
            dxf::bas_Pointdrafter::SaveNameSettings();
            dxf::bas_Pointdrafter::SaveLineSettings();

            // Starts with the limits the wrong way round, so that the first point replaces all
            // four. Without any points the centre computed below comes out at 0, 0.
            double minX = 1000000, minY = 1000000, maxX = -1000000, maxY = -1000000;
            for (const auto& p : net_.points) {
                minX = std::min(minX, p.X);
                minY = std::min(minY, p.Y);
                maxX = std::max(maxX, p.X);
                maxY = std::max(maxY, p.Y);
            }
            const bool anyItem = Check1->isChecked() || Check2->isChecked() || Check3->isChecked() ||
                                 Check4->isChecked() || Check5->isChecked();
            // The refusals run from the simplest to the most detailed: no scale, nothing to draw,
            // then the values of the settings. No output has been touched by then.
            if (Combo1->currentText().trimmed().isEmpty()) {
                ui::MsgBox("変換する縮尺を入力してください。", ui::Icon::Exclamation, ui::Buttons::OK, Title);
                Combo1->setFocus();
                g.AbortFlag = 1;
            } else if (!anyItem) {
                ui::MsgBox("変換する項目がありませんでした。", ui::Icon::Exclamation, ui::Buttons::OK, Title);
                g.AbortFlag = 1;
            } else if (dxf::bas_Pointdrafter::CheckDrawingValues()) {
                const double S = d.ScaleDenominator;
                const double cX = (maxX + minX) / 2, cY = (maxY + minY) / 2;
                const auto& paper = d.Paper;
                // The sheet is centred on the middle of the network. Half a side in millimetres
                // times 0.0005 gives metres on paper, and times S metres on the ground: a height
                // of 600 mm at 1/500 reaches 150 m to either side. X is the north and goes with
                // the height, Y is the east and goes with the width.
                const double X1 = cX - paper.Height * 0.0005 * S, X2 = cX + paper.Height * 0.0005 * S;
                const double Y1 = cY - paper.Width * 0.0005 * S, Y2 = cY + paper.Width * 0.0005 * S;
                // The inner frame is the sheet less its margins, here with the full factor of
                // 0.001: a margin of 20 mm at 1/500 takes off 10 m. Bottom and left are added to
                // the lower limits, top and right are subtracted from the upper ones.
                const double iX1 = X1 + paper.MarginBottom * 0.001 * S, iY1 = Y1 + paper.MarginLeft * 0.001 * S;
                const double iX2 = X2 - paper.MarginTop * 0.001 * S, iY2 = Y2 - paper.MarginRight * 0.001 * S;

                // The diagram, its list and the side files the drawing steps leave (the
                // frame's and the points' SIMA files, the grid files) are made apart from
                // the site, in a folder of their own where every run starts its own list,
                // and replace the old ones together once the diagram is whole: a run that
                // stops leaves every one of them as the run before left it.
                dxf::DrawingOutputs outputs(g.GenbaFolder);
                // Held in an optional so that it can be ended before commit(). If an exception
                // leaves the block, it is destroyed before `outputs`, being declared after it.
                std::optional<dxf::DrawingOutputs::Into> into(std::in_place, outputs);
                // A step that fails shows its error box and sets AbortFlag; the flag is
                // kept until the writer, so that a failed step never ends in success.
                // A step runs only while every step before it went through: after a
                // failure (a full disk) the next steps would only add boxes of their own.
                const auto step = [&g](const std::function<void()>& work) {
                    if (g.AbortFlag == 0)
                        work();
                };
                if (Check1->isChecked()) {
                    d.Paper.FrameColor = 0;
                    step([&] { sheet::WriteFrame(X1, Y1, X2, Y2, iX1, iY1, iX2, iY2); });
                    step([&] {
                        double a = 0, b = 0;
                        // PaperSize() fills a and b; scaled by S they set the arrow inward from
                        // the upper corner of the inner frame.
                        sheet::PaperSize(a, b);
                        sheet::WriteNorthArrow(iX2 - S * a, iY2 - S * b, 0);
                    });
                }
                if (Check2->isChecked()) {
                    d.Mesh.Color = 0;
                    // With a sheet frame the grid covers the inner frame; without one it follows
                    // the extent of the points.
                    if (Check1->isChecked())
                        step([&] { sheet::ComputeMesh(iX1, iY1, iX2, iY2); });
                    else
                        step([&] { sheet::WriteMesh(minX, minY, maxX, maxY); });
                }
                // WritePoints() runs whichever boxes are ticked. The mark and name flags were set
                // from the boxes at the start of the run, so only the colours and the height flag
                // are left to set here.
                d.Name.Color = 0;
                d.Mark.KnownColor = 0;
                d.Height.DrawFlag = 0;
                step([&] { sheet::WritePoints(net_.points); });
                if (Check5->isChecked()) {
                    d.Line.Color = 0;
                    // The lines that could not be drawn do not stop the run; they are kept for the
                    // closing message, which is why `skipped` is declared outside the block.
                    step([&] { skipped = net::WriteSightLines(net_.points, net_.lines); });
                }
                step([&] {
                    // Runs whichever boxes are ticked, and takes the texts from the fields, so the
                    // user's changes to the proposals are drawn. The five texts go in a fixed
                    // order that differs from the order on screen.
                    net::WriteSheetItems(X1, X2, iX1, iY1, iX2, iY2,
                                         {text(txtNendo), text(txtSyurui), text(txtTiku), text(txtKeikaku),
                                          text(txtKaisya)});
                });
                // The drawing itself is written only now, after every step has gone through.
                if (g.AbortFlag == 0) {
                    dxf::forms::DxfBarProgress progress(ProgressBar1);
                    // The sheet is the page a CAD program plots, at the diagram's scale (the
                    // east along the drawing's x, the north along its y).
                    dxf::bas_DXFmk1::GroundSheet page;
                    page.width = paper.Width;
                    page.height = paper.Height;
                    page.denominator = S;
                    // Left and bottom are ground coordinates and swap their letters: the drawing's
                    // x starts at Y1, the east, and its y at X1, the north. Width and height stay
                    // in paper millimetres.
                    page.left = Y1;
                    page.bottom = X1;
                    dxf::bas_DXFmk1::WriteDxf(OutputFile, progress, dxf::bas_DXFmk1::Units::GroundMetres, std::nullopt,
                                              page);
                }
                // Ended on the failed path as well, and before commit() moves the results into the
                // site.
                into.reset();
                // Half a diagram is not written over the last whole one.
                if (g.AbortFlag == 0)
                    outputs.commit();
            }
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
        }
    }
    // No further message here; the step or check that set the flag comes with its own box.
    if (g.AbortFlag != 0)
        return;
    // Reached only after the files were committed, so the name in the message stands for a
    // finished drawing.
    std::string message = std::string("**  変換 終了  **\n\n「 ") + OutputFile + " 」 が作成されました。";
    if (!skipped.empty())
        message += "\n\n" + skippedNote(skipped);
    ui::MsgBox(message, ui::Icon::Information, ui::Buttons::OK, Title);
    cmdAutoCAD->setEnabled(true);
    try {
        // Comes after the success message on purpose of order: the list has served its use once
        // the drawing is written, and an error in removing it is shown but takes nothing back.
        dxf::bas_DXFmk1::DeleteList();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmTrvNet_toDXF::cmdEnd_Click() { unload(); }

void frmTrvNet_toDXF::cmdAutoCAD_Click()
{
    try {
        site::forms::bas_AutoCADFile_Open::OpenInCad(this, "TrvNet_toDXF.dwg");
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

}  // namespace zv::control::forms

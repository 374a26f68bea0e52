/*
 * Reads a curve table from the site folder, works out a scale for it and draws grid, curve and
 * labels into one picture. CurveKind selects the texts, the file and the details of the grid; any
 * value other than 2 or 3 is treated as the section mode. A display sets the drawing area to 9000
 * by 6000 units, reads and scales the table, clears the picture and only then draws, and later
 * steps rely on that order. Grid and curves are painted into the picture, while titles and legend
 * are child widgets placed over it. The positions of the labels are kept in placed_, so that a
 * resize can put them back at the same point of the drawing.
 */
#include "hydraulics/forms/frmGR_K_HA.h"

#include "calc/fun_Dbl_Format2.h"
#include "hydraulics/HeightCurve.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/PictureBox.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zv::hydraulics::forms {

namespace curve = hydraulics::curve;

namespace {

constexpr uint32_t kYellow = ui::RGB(255, 255, 0);

// The window caption, the heading over the drawing and the two axis titles of one mode.
struct ModeText {
    const char* caption;
    const char* title;
    const char* horizontal;
    const char* vertical;
};

// The default branch serves the section mode, so CurveKind 0 gets the same texts as 1.
ModeText modeText(int kind)
{
    switch (kind) {
    case 2:
        return {"貯水容量 Ｈ-Ｖ曲線", "貯水容量 Ｈ-Ｖ曲線", "貯水容量(m3)", "水位(m)"};
    case 3:
        return {"貯砂効果量 Ｈ-Ｖ曲線", "貯砂効果量 Ｈ-Ｖ曲線", "ダムの有効高(m)", "貯砂量(m3)"};
    default:
        return {"断面特性 Ｈ-Ａ曲線", "河川断面特性 Ｈ-Ａ曲線", "断面積(㎡)", "水位(m)"};
    }
}

// Whether a whole value is a multiple of m.
bool multipleOf(double v, double m) { return std::fabs(std::remainder(v, m)) < 1e-9; }

// A whole number with a blank where a plus sign would stand.
std::string wholeText(double v)
{
    // The value is rounded to the nearest whole number first: 1500 gives " 1500" and -20 gives
    // "-20", so that both signs take up one leading column.
    const long long n = std::llround(v);
    return (n < 0 ? "" : " ") + std::to_string(n);
}

}  // namespace

frmGR_K_HA::frmGR_K_HA(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmGR_K_HA");
    // Qt::Window makes this a top-level window even when it has a parent; without it the form
    // would be laid inside the parent.
    setWindowFlags(Qt::Window);
    setCaption("断面特性　Ｈ－Ａ曲線");
    setFont(ui::designFont("ＭＳ Ｐゴシック", 9.75));

    // The labels and legend lines below are children of Picture1, so their positions count from
    // the picture's corner and not from the form's.
    Picture1 = ui::makePicture(this, "Picture1", {0, 30, 8950, 5900});
    Picture1->setBackColor(ui::vbWhite);
    lblSokuten = ui::makeLabel(Picture1, "lblSokuten", "", {0, 60, 8950, 330});
    lblSokuten->setFont(ui::designFont("ＭＳ ゴシック", 12, true));
    lblSokuten->setAlignment(Qt::AlignCenter);
    lbl_V = ui::makeLabel(Picture1, "lbl_V", "", {0, 0, 1400, 255});
    lbl_H = ui::makeLabel(Picture1, "lbl_H", "", {0, 0, 1400, 255});
    lbl_H->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_DL = ui::makeLabel(Picture1, "lbl_DL", "", {0, 0, 1400, 255});
    QFont bold = lbl_DL->font();
    bold.setBold(true);
    lbl_DL->setFont(bold);
    lbl_Hanrei1 = ui::makeLabel(Picture1, "lbl_Hanrei1", "", {0, 0, 1400, 255});
    lbl_Hanrei2 = ui::makeLabel(Picture1, "lbl_Hanrei2", "", {0, 0, 1400, 255});
    // The white ground matches the picture, so a label hides the grid lines it covers.
    for (QLabel* l : {lbl_V, lbl_H, lbl_DL, lbl_Hanrei1, lbl_Hanrei2})
        ui::setBackColor(l, ui::vbWhite);
    // The legend samples are plain frames filled with their background colour. They use the same
    // blue and red in which the two dam curves are drawn.
    Line1 = new QFrame(Picture1);
    Line1->setObjectName("Line1");
    Line2 = new QFrame(Picture1);
    Line2->setObjectName("Line2");
    ui::setBackColor(Line1, ui::vbBlue);
    ui::setBackColor(Line2, ui::vbRed);
    for (QFrame* l : {Line1, Line2})
        l->setAutoFillBackground(true);

    Frame1 = ui::makeFrame(this, "Frame1", "", {120, 5950, 3900, 540});
    ui::makeLabel(Frame1, "Label1", "次の表示測点 ：", {120, 180, 1500, 255});
    txtRD_Sokuten = ui::makeTextBox(Frame1, "txtRD_Sokuten", {1680, 120, 2040, 330});
    QFont boldBox = txtRD_Sokuten->font();
    boldBox.setBold(true);
    txtRD_Sokuten->setFont(boldBox);
    cmdHyouzi = ui::makeButton(this, "cmdHyouzi", "表示", {6250, 6100, 1500, 420});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {7850, 6100, 1100, 420});

    connect(cmdHyouzi, &QPushButton::clicked, this, [this] { cmdHyouzi_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    ui::enterMovesTo(txtRD_Sokuten, cmdHyouzi);
    // The station to show next is looked up among the curves and written nowhere.
    ui::freeEntry(txtRD_Sokuten);
}

void frmGR_K_HA::Form_Load()
{
    Move(3050, 2100, 9050, 6700);
    // Form_Resize sets the layout for the size given by Move before anything is shown in it.
    Form_Resize();
    ClearPlot();
    // ClearPlot empties the heading too, so the mode's title is set after it.
    const int kind = site::gs().CurveKind;
    const ModeText m = modeText(kind);
    setCaption(m.caption);
    lblSokuten->setText(ui::qs(m.title));
    // These modes have one fixed curve file and no stations, so the station entry is hidden and no
    // first station is looked up.
    if (kind == 2 || kind == 3) {
        Frame1->setVisible(false);
        return;
    }
    try {
        txtRD_Sokuten->setText(ui::qs(curve::FirstStation(site::gs().GenbaFolder)));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmGR_K_HA::Form_Resize()
{
    const int W = ui::pixelsToTwips(width());
    const int H = ui::pixelsToTwips(height());
    // A window too small for the picture and the button row would give a zero or negative size, so
    // the old layout stays. At a height of 700 or less nothing is moved.
    if (W - 50 <= 0 || H - 700 <= 0)
        return;
    ui::placeTwips(Picture1, {0, 30, W - 50, H - 700});
    // Frame and buttons keep their own width and height; just their distance from the right and
    // bottom edges is renewed.
    const ui::Twips f = ui::twipsOf(Frame1), e = ui::twipsOf(cmdEnd), h = ui::twipsOf(cmdHyouzi);
    ui::placeTwips(Frame1, {f.left, H - 650, f.width, f.height});
    ui::placeTwips(cmdEnd, {W - 1200, H - 500, e.width, e.height});
    ui::placeTwips(cmdHyouzi, {W - 2800, H - 500, h.width, h.height});
    ui::placeTwips(lblSokuten, {0, 60, W - 50, ui::twipsOf(lblSokuten).height});
    // The drawing follows the picture's new size; its labels follow the drawing.
    for (const auto& [label, at] : placed_)
        if (label->isVisibleTo(this))
            placeLabel(label, at.x(), at.y());
}

// Brings the window back to an empty drawing: picture, heading, labels and legend lines. Emptying
// placed_ as well keeps a later resize from working with positions of the old curve.
void frmGR_K_HA::ClearPlot()
{
    Picture1->Cls();
    lblSokuten->clear();
    for (QLabel* l : {lbl_V, lbl_H, lbl_DL, lbl_Hanrei1, lbl_Hanrei2}) {
        l->clear();
        l->move(0, 0);
        l->setVisible(false);
    }
    placed_.clear();
    for (QFrame* l : {Line1, Line2})
        l->setVisible(false);
}

void frmGR_K_HA::placeLabel(QLabel* label, double x, double y)
{
    // During a resize the label is already a key of the map, so this overwrites its value and does
    // not disturb the loop that runs over placed_.
    placed_[label] = QPointF(x, y);
    // The label must have the size of its current text before its width and height are used to
    // hold it inside the picture.
    label->adjustSize();
    // A title near an edge of the drawing stays wholly inside the picture.
    const int left = static_cast<int>(std::lround(Picture1->toPixelX(x)));
    const int top = static_cast<int>(std::lround(Picture1->toPixelY(y)));
    // In a picture 600 pixels wide, a label 100 wide that would start at 560 is moved to 500. The
    // outer max keeps the left or top part visible when the label is larger than the picture.
    label->move(std::max(0, std::min(left, Picture1->width() - label->width())),
                std::max(0, std::min(top, Picture1->height() - label->height())));
    label->setVisible(true);
    // A raised label lies above its sibling widgets, so a legend line cannot cover it.
    label->raise();
}

// Takes drawing units and converts them with the picture's current scale; the thickness is a fixed
// 2 pixels. x1 must not exceed x2, or the width turns negative.
void frmGR_K_HA::placeLine(QFrame* line, double x1, double x2, double y)
{
    const int left = static_cast<int>(std::lround(Picture1->toPixelX(x1)));
    const int right = static_cast<int>(std::lround(Picture1->toPixelX(x2)));
    line->setGeometry(left, static_cast<int>(std::lround(Picture1->toPixelY(y))), right - left, 2);
    line->setVisible(true);
}

void frmGR_K_HA::printInside(double x, double y, const std::string& text)
{
    ui::PictureBox& p = *Picture1;
    // The text width is measured with the picture's current font, so the font has to be set before
    // this runs.
    const double right = p.ScaleLeft() + p.ScaleWidth();
    p.setCurrentX(std::min(x, right - p.TextWidth(text)));
    p.setCurrentY(y);
    p.Print(text);
}

void frmGR_K_HA::drawGrid(int kind, const curve::CurveScale& s)
{
    ui::PictureBox& p = *Picture1;
    // These are the edges of the plot in drawing units. y grows downwards, so YT - 300 lies above
    // the plot and YB + 50 below it.
    const double X0 = s.X(0), XE = s.X(s.xTop), YB = s.Y(s.yBase), YT = s.Y(s.yTop);

    lbl_V->setText(ui::qs(modeText(kind).vertical));
    placeLabel(lbl_V, X0, YT - 300);
    lbl_H->setText(ui::qs(modeText(kind).horizontal));
    placeLabel(lbl_H, XE - 1400, YB + 50);
    // The datum label gives the lowest level of the vertical axis. In mode 3 that axis carries a
    // volume, so the label is left out.
    if (kind != 3) {
        lbl_DL->setText(ui::qs("DL= " + calc::fun_Dbl_Format2::Dbl_Format2(s.yBase, 7, 2)));
        placeLabel(lbl_DL, X0, YB + 50);
    }

    // Across: a tick's marks and number go by its value counted in steps, so a long mark
    // and a number stand on every fifth and tenth graduation value.
    for (int Q = 1; Q <= s.ny; ++Q) {
        const double v = s.yBase + s.yStep * Q;
        const double y = s.Y(v);
        // With yBase 12 and yStep 0.5, the first line is at 12.5, which is 25 steps from zero and
        // gets the mark of 100; the line at 15 is 30 steps and gets 150. Counting Q instead would
        // tie the long marks to the base.
        const double t = v / s.yStep;
        const double len = multipleOf(t, 10) ? 150 : multipleOf(t, 5) ? 100 : 60;
        p.Line(X0, y, X0 + len, y, ui::vbBlack);
        p.Line(XE, y, XE - len, y, ui::vbBlack);
        p.Line(X0 + len, y, XE - len, y, kYellow);
    }
    for (int Q = 1; Q <= s.nx; ++Q) {
        // The horizontal axis starts at zero, so here Q itself is the value counted in steps.
        const double x = s.X(s.xStep * Q);
        p.Line(x, YB, x, YB - 60, ui::vbBlack);
        p.Line(x, YB - 60, x, YT, kYellow);
        // Each pass paints a longer black mark over the yellow line of the pass before. The tenth
        // line goes through both and ends with 150, so the 5 has to come before the 10.
        for (const auto& [every, len] : {std::pair{5, 100.0}, std::pair{10, 150.0}}) {
            if (Q % every == 0) {
                p.Line(x, YB, x, YB - len, ui::vbBlack);
                p.Line(x, YB - len, x, YT, kYellow);
            }
        }
    }

    // The numbers are printed in loops of their own after all grid lines, so that no line runs
    // across them.
    for (int Q = 1; Q <= s.ny; ++Q) {
        const double v = s.yBase + s.yStep * Q;
        if (multipleOf(v / s.yStep, 10)) {
            printInside(X0 + 150, s.Y(v) - 80, wholeText(v));
        }
    }
    for (int Q = 1; Q <= s.nx; ++Q) {
        // Mode 3 has a number at every fifth step, the other modes at every tenth.
        if ((kind == 3 && Q % 5 == 0) || Q % 10 == 0) {
            const double u = s.xStep * Q;
            printInside(s.X(u) - 120, YB - 320, wholeText(u));
        }
    }
    // The black frame goes last, over the ends of the yellow lines. It covers the left, bottom and
    // right sides and leaves the top open.
    p.Line(X0, YT, X0, YB, ui::vbBlack);
    p.Line(X0, YB, XE, YB, ui::vbBlack);
    p.Line(XE, YB, XE, YT, ui::vbBlack);
}

void frmGR_K_HA::drawCurve(const curve::CurveTable& t, size_t n, const curve::CurveScale& s, uint32_t color,
                           const char* unit)
{
    ui::PictureBox& p = *Picture1;
    // n limits the rows drawn and may be larger than this table, since the caller passes the row
    // count of the first curve for the second one too. With fewer than two rows nothing is drawn.
    const size_t rows = std::min(n, t.rows.size());
    for (size_t i = 1; i < rows; ++i)
        p.Line(s.X(t.rows[i - 1].x), s.Y(t.rows[i - 1].y), s.X(t.rows[i].x), s.Y(t.rows[i].y), color);
    // A null unit means that the curve gets no guide lines and no remark texts, as in mode 3.
    if (!unit)
        return;
    // Levels that carry a remark (the planned high water level ...), except the first row.
    const double X0 = s.X(0), YB = s.Y(s.yBase);
    for (size_t i = 1; i < rows; ++i) {
        const curve::CurveRow& r = t.rows[i];
        if (r.remark.empty())
            continue;
        // Green guide lines run from the remarked point to both axes. The x value with its unit is
        // printed beside the point, the remark with its level near the left axis.
        const double x = s.X(r.x), y = s.Y(r.y);
        p.Line(X0, y, x, y, ui::vbGreen);
        p.Line(x, YB, x, y, ui::vbGreen);
        printInside(x + 50, y + 100, text::plainNumber(r.x) + unit);
        printInside(X0 + 800, y - 200, r.remark + " = " + text::plainNumber(r.y) + " m");
    }
}

// Reached when the station in the box has no curve. The box goes back to the first station, so the
// next click starts the round again.
void frmGR_K_HA::endOfDisplay()
{
    ClearPlot();
    ui::MsgBox("表示が終了しました。", ui::Icon::Information, ui::Buttons::OK, caption());
    try {
        txtRD_Sokuten->setText(ui::qs(curve::FirstStation(site::gs().GenbaFolder)));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmGR_K_HA::cmdHyouzi_Click()
{
    const int kind = site::gs().CurveKind;
    const std::string folder = site::gs().GenbaFolder;
    ui::PictureBox& p = *Picture1;
    try {
        // The scale must stand before any label, line or text is placed, because their positions
        // are converted through it.
        p.Scale(0, 0, 9000, 6000);
        curve::CurveTable table;
        std::string title = modeText(kind).title;
        std::string next;
        if (kind == 2 || kind == 3) {
            // The last argument tells ReadCurve which curve of the file to take: 0 for the
            // reservoir, 1 here and 2 further down for the two dam curves.
            table = curve::ReadCurve(folder, kind == 2 ? curve::kReservoirCurveFile : curve::kDamCurveFile,
                                     kind == 2 ? 0 : 1);
        } else {
            std::optional<curve::StationCurve> c =
                curve::FindStationCurve(folder, txtRD_Sokuten->text().toStdString());
            if (!c) {
                endOfDisplay();
                return;
            }
            table = std::move(c->table);
            // In the section mode the heading is the station's name instead of the mode's title.
            title = text::trimmed(c->station);
            next = c->nextStation;
        }
        // The table is read and scaled before the picture is cleared, so an error up to this point
        // leaves the earlier drawing on the screen.
        const curve::CurveScale s = curve::ScaleCurve(table);
        ClearPlot();
        lblSokuten->setText(ui::qs(title));
        p.setFontName("ＭＳ Ｐゴシック");
        p.setFontSize(9);
        drawGrid(kind, s);
        const size_t n = table.rows.size();
        drawCurve(table, n, s, ui::vbBlue, kind == 3 ? nullptr : kind == 2 ? " m3" : " ㎡");
        if (kind == 3) {
            // The impermeable dam's curve on the permeable one's scale.
            const curve::CurveTable second = curve::ReadCurve(folder, curve::kDamCurveFile, 2);
            drawCurve(second, n, s, ui::vbRed, nullptr);
            placeLine(Line1, 6600, 7300, 180);
            lbl_Hanrei1->setText(ui::qs("透過型ダム"));
            placeLabel(lbl_Hanrei1, 7440, 120);
            placeLine(Line2, 6600, 7300, 420);
            lbl_Hanrei2->setText(ui::qs("不透過型ダム"));
            placeLabel(lbl_Hanrei2, 7440, 360);
        }
        if (kind != 2 && kind != 3) {
            // The following station is put into the box after the drawing is done, so repeated
            // clicks or Enter walk through the sections until a name is not found.
            txtRD_Sokuten->setText(ui::qs(next));
            txtRD_Sokuten->setFocus();
        }
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmGR_K_HA::cmdEnd_Click() { unload(); }

}  // namespace zv::hydraulics::forms

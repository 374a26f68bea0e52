/*
 * Turns the window's buttons, list and mouse drags into state changes, and reads the station or
 * profile to be drawn. A display request ends in ShowData, which reads the tables, fits a copy of
 * the mapping to them and stores both only when that worked; Redraw then paints from the stored
 * pair. Zooming and the grid box read no file and work on what is stored. For cross-sections
 * ReqSokuten is the station asked for, while the text box already holds the next one, so pressing
 * the show button again steps onwards. Form_Load has to set DispMode first, because section()
 * depends on it.
 */
#include "corridor/forms/frmGR_Oudan.h"

#include "plot/PlotRubberBand.h"
#include "plot/PlotWindowParts.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"
#include "ui/PictureBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace zv::corridor::forms {

namespace sg = corridor::section_graphics;

namespace {

constexpr const char* kSectionTitle = "横断面グラフィックス";
constexpr const char* kProfileTitle = "縦断面グラフィックス";

// The label is a child of the picture, so it moves in the picture's pixels and Qt deletes it with
// the picture. It stays hidden until placeLabel gives it a text.
QLabel* pictureLabel(ui::PictureBox* picture, const char* name, const char* font, double points, bool bold,
                     uint32_t color)
{
    auto* l = new QLabel(picture);
    l->setObjectName(name);
    l->setFont(ui::designFont(font, points, bold));
    // The drawing has to show through between the letters; an opaque label would blot out lines
    // and ticks under it.
    l->setAttribute(Qt::WA_TranslucentBackground);
    ui::setForeColor(l, color);
    l->hide();
    return l;
}

}  // namespace

frmGR_Oudan::frmGR_Oudan(SectionGraphicsOptions options, QWidget* parent)
    : ui::Form(parent), options_(std::move(options))
{
    setObjectName("frmGR_Oudan");
    setCaption("断面グラフィックス");
    setFont(ui::designFont("ＭＳ Ｐゴシック", 9.75));
    Toolbar0 = new QWidget(this);
    Toolbar0->setObjectName("Toolbar0");
    ui::placeTwips(Toolbar0, {0, 0, 9000, 420});
    Toolbar1 = plot::plotToolButton(Toolbar0, "Toolbar1", "全", "全体表示", 300);
    Toolbar2 = plot::plotToolButton(Toolbar0, "Toolbar2", "□", "範囲拡大", 900);
    Toolbar2->setCheckable(true);
    Toolbar3 = plot::plotToolButton(Toolbar0, "Toolbar3", "＋", "拡大", 1500);
    Toolbar4 = plot::plotToolButton(Toolbar0, "Toolbar4", "－", "縮小", 2100);

    Picture1 = ui::makePicture(this, "Picture1", {0, 430, 9000, 5570});
    Picture1->setBackColor(ui::RGB(255, 255, 255));
    Picture1->setFontName("ＭＳ Ｐゴシック");
    Picture1->setFontSize(9);
    lblSokuten = pictureLabel(Picture1, "lblSokuten", "ＭＳ ゴシック", 12, true, ui::RGB(0, 0, 0));
    lblSokuten->setAlignment(Qt::AlignCenter);
    lblDate = pictureLabel(Picture1, "lblDate", "ＭＳ ゴシック", 9, false, ui::RGB(0, 0, 0));
    lblDL = pictureLabel(Picture1, "lblDL", "ＭＳ Ｐゴシック", 9.75, true, ui::RGB(0, 0, 0));
    lblSaisin = pictureLabel(Picture1, "lblSaisin", "ＭＳ Ｐゴシック", 9, false, ui::RGB(0, 0, 0));
    lblLP = pictureLabel(Picture1, "lblLP", "ＭＳ Ｐゴシック", 8.25, false, ui::RGB(0, 0, 0));
    lblRP = pictureLabel(Picture1, "lblRP", "ＭＳ Ｐゴシック", 8.25, false, ui::RGB(0, 0, 0));
    lblRP->setAlignment(Qt::AlignRight);
    lblGH = pictureLabel(Picture1, "lblGH", "ＭＳ Ｐゴシック", 9, false, ui::RGB(0, 0, 0));
    lblPHWL = pictureLabel(Picture1, "lblPHWL", "ＭＳ Ｐゴシック", 8.25, false, ui::RGB(192, 0, 0));
    lblPHWL->setAlignment(Qt::AlignCenter);
    lblHataMsg = pictureLabel(Picture1, "lblHataMsg", "ＭＳ ゴシック", 9.75, true, ui::RGB(255, 0, 0));
    lblHataMsg->setAlignment(Qt::AlignCenter);

    Combo1 = ui::makeCombo(this, "Combo1", {120, 6100, 1095, 300}, false);
    Check1 = ui::makeCheck(this, "Check1", "方眼有り", {1620, 6100, 1035, 255});
    Frame2 = ui::makeFrame(this, "Frame2", "", {2880, 5950, 3315, 555});
    lbl_RD = ui::makeLabel(Frame2, "lbl_RD", "次の表示測点 ：", {120, 240, 1480, 255});
    lbl_RD->setFont(ui::designFont("ＭＳ Ｐゴシック", 9.75, true));
    txtRD_Sokuten = ui::makeTextBox(Frame2, "txtRD_Sokuten", {1620, 180, 1575, 285});
    txtRD_Sokuten->setFont(ui::designFont("ＭＳ Ｐゴシック", 9.75, true));
    cmdHyouzi = ui::makeButton(this, "cmdHyouzi", "表示", {6240, 6100, 975, 375});
    cmdEND = ui::makeButton(this, "cmdEND", "終了", {7850, 6100, 975, 375});

    connect(Toolbar1, &QToolButton::clicked, this, [this] { Toolbar1_ButtonClick(); });
    connect(Toolbar2, &QToolButton::clicked, this, [this] { Toolbar2_ButtonClick(); });
    connect(Toolbar3, &QToolButton::clicked, this, [this] { Toolbar3_ButtonClick(); });
    connect(Toolbar4, &QToolButton::clicked, this, [this] { Toolbar4_ButtonClick(); });
    // Both activated and clicked are sent for user actions only, so filling the list and clearing
    // the box in Form_Load start no display.
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(cmdHyouzi, &QPushButton::clicked, this, [this] { cmdHyouzi_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    // Enter in the station box only moves on to the show button; it shows nothing.
    // The station to show is looked up among the sections, and the exaggeration is one of
    // its list's items (a typed one that is none gives no scale and the picture stays):
    // neither is written anywhere.
    ui::freeEntry(txtRD_Sokuten);
    ui::freeEntry(Combo1->lineEdit());
    ui::onKeyPress(txtRD_Sokuten, [this](int& key) {
        if (key == 13) {
            key = 0;
            cmdHyouzi->setFocus();
        }
    });
    Picture1->onMouseDown = [this](int b, int s, double x, double y) { Picture1_MouseDown(b, s, x, y); };
    Picture1->onMouseMove = [this](int b, int s, double x, double y) { Picture1_MouseMove(b, s, x, y); };
    Picture1->onMouseUp = [this](int b, int s, double x, double y) { Picture1_MouseUp(b, s, x, y); };
}

// Inside the frame it is the MDI subwindow that carries the maximised state, not the form, so that
// one is asked first.
bool frmGR_Oudan::maximised() const
{
    if (QMdiSubWindow* sub = subWindow())
        return sub->isMaximized();
    return isMaximized();
}

void frmGR_Oudan::Form_Load()
{
    auto& g = site::gs();
    Move(3050, 1100, 9050, 7100);
    g.AbortFlag = 0;
    // The scale has to stand before ClearPicture and Form_Resize, which place labels in these 9000
    // by 6000 units.
    Picture1->Scale(0, 0, 9000, 6000);
    Combo1->clear();
    for (const std::string& item : sg::exaggerationItems())
        Combo1->addItem(ui::qs(item));
    // The prompt is no item of the list, so it goes in as edit text with nothing selected.
    // ShowData swaps it for the first item when it is still there.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(ui::qs(sg::kExaggerationPrompt));
    DispMode = sg::modeOf(g.SurveyKind, g.ViewKind);
    Check1->setChecked(false);
    ClearPicture();
    if (section()) {
        setCaption(kSectionTitle);
        placeLabel(lblSokuten, 0, 0, kSectionTitle);
        Frame2->show();
    } else {
        setCaption(kProfileTitle);
        placeLabel(lblSokuten, 0, 0, kProfileTitle);
        Combo1->setEditText(ui::qs("1 ：10"));
        Frame2->hide();
        cmdHyouzi->setText(ui::qs("全体表示"));
    }
    Form_Resize();
    const std::filesystem::path folder = site::siteFolder();
    // Without a result file there is nothing to show: the window closes itself while loading,
    // which showSectionGraphics notices and answers with nullptr. After unload only the global
    // flag is touched, no member.
    if (DispMode == sg::kNoMode || !text::findFile(folder, sg::resultFile(DispMode))) {
        site::bas_K_ErrMsg::K_ErrMsg(sg::kindName(DispMode));
        unload();
        g.AbortFlag = 1;
        return;
    }
    if (section()) {
        try {
            CurSokuten = sg::stationKey(sg::firstStation(folder, DispMode));
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
            unload();
            return;
        }
        // The box shows the key without its blanks; cmdHyouzi_Click passes it through stationKey
        // again before searching.
        txtRD_Sokuten->setText(ui::qs(text::trimmed(CurSokuten)));
    }
}

// The picture takes the space between the toolbar and the bottom row, which is measured from the
// lower edge. An inner size of 9050 by 7100 twips gives a picture of 9000 by 6000, one twip to one
// picture unit.
void frmGR_Oudan::Form_Resize()
{
    const int W = ui::pixelsToTwips(width());
    const int H = ui::pixelsToTwips(height());
    // A window this small would give the picture no width or height, so the layout stays as it
    // was.
    if (W - 50 <= 0 || H - 1100 <= 0)
        return;
    auto place = [](QWidget* w, int left, int top) {
        const ui::Twips t = ui::twipsOf(w);
        ui::placeTwips(w, {left, top, t.width, t.height});
    };
    ui::placeTwips(Toolbar0, {0, 0, W, 420});
    ui::placeTwips(Picture1, {0, 430, W - 50, H - 1100});
    place(Combo1, ui::twipsOf(Combo1).left, H - 500);
    place(Check1, ui::twipsOf(Combo1).left + 1500, H - 500);
    place(Frame2, ui::twipsOf(Frame2).left, H - 650);
    place(cmdHyouzi, ui::twipsOf(cmdHyouzi).left, H - 500);
    place(cmdEND, W - 1200, H - 500);
    // The labels inside the picture keep their places in picture units.
    for (const auto& [label, at] : placed_)
        moveLabel(const_cast<QLabel*>(label), at.x(), at.y());
    // The title keeps its size in pixels while the units per pixel change with the window, so its
    // width in units is new and it must be centred again. The date hangs on the title's position
    // and therefore comes after it.
    if (!lblSokuten->text().isEmpty())
        moveLabel(lblSokuten, 4500 - labelWidth(lblSokuten) / 2, Picture1->ScaleTop() + 500);
    if (!lblDate->text().isEmpty())
        moveLabel(lblDate, labelPosition(lblSokuten).x() + 2360, Picture1->ScaleTop() + 550);
    if (!lblGH->text().isEmpty())
        moveLabel(lblGH, 4500, Picture1->ScaleTop() + 600);
}

// Gives the place that was asked for, not the one moveLabel may have pushed inside the edge. A
// label never placed gives 0, 0.
QPointF frmGR_Oudan::labelPosition(const QLabel* label) const
{
    const auto it = placed_.find(label);
    return it == placed_.end() ? QPointF() : it->second;
}

double frmGR_Oudan::labelWidth(const QLabel* label) const
{
    if (Picture1->width() <= 0)
        return 0;
    // Pixels become picture units: a label of 90 pixels in a picture 600 pixels wide and 9000
    // units across is 90 * 9000 / 600 = 1350 units wide.
    return label->sizeHint().width() * Picture1->ScaleWidth() / Picture1->width();
}

void frmGR_Oudan::moveLabel(QLabel* label, double left, double top)
{
    // The wanted place is kept before clamping, so a larger window can bring the label back to it.
    // Form_Resize calls this while looping over placed_; the key is already there, so nothing is
    // inserted and the loop stays valid.
    placed_[label] = QPointF(left, top);
    label->adjustSize();
    // A title placed near an edge of the drawing (the datum line under the frame) stays
    // wholly inside the picture rather than being cut by its edge.
    const int x = static_cast<int>(Picture1->toPixelX(left));
    const int y = static_cast<int>(Picture1->toPixelY(top));
    // The outer max decides for a label wider than the picture: 600 - 700 gives -100, which
    // becomes 0, so the beginning of the text stays visible.
    label->move(std::max(0, std::min(x, Picture1->width() - label->width())),
                std::max(0, std::min(y, Picture1->height() - label->height())));
}

void frmGR_Oudan::placeLabel(QLabel* label, double left, double top, const std::string& caption)
{
    // The text goes in before the move, because moveLabel sizes and clamps the label by its text.
    label->setText(ui::qs(caption));
    label->setVisible(!caption.empty());
    moveLabel(label, left, top);
}

// The title holds the station on display, also when ReqSokuten has since been set to one that
// could not be shown.
std::string frmGR_Oudan::titleStation() const { return sg::stationKey(lblSokuten->text().toStdString()); }

void frmGR_Oudan::ClearPicture()
{
    Picture1->Cls();
    // Blanking covers the labels of all modes, so one that the next drawing does not use cannot
    // remain. The empty text also tells Form_Resize to leave the title, date and ground height
    // alone.
    for (QLabel* l : {lblSokuten, lblDate, lblLP, lblRP, lblDL, lblSaisin, lblGH, lblHataMsg, lblPHWL})
        placeLabel(l, 0, 0, "");
}

// Takes the station from the box, which is how stepping works. LastSeqNo is kept here, while the
// whole view and the list set it to 0 because they show the same station again.
void frmGR_Oudan::cmdHyouzi_Click()
{
    Toolbar2->setChecked(false);
    if (section())
        ReqSokuten = sg::stationKey(txtRD_Sokuten->text().toStdString());
    ZoomFlag = 0;
    ShowData();
}

// Nothing on display changes until reading and fitting have both succeeded, so an error leaves the
// former picture, tables and mapping together.
void frmGR_Oudan::ShowData()
{
    auto& g = site::gs();
    // A typed exaggeration that is no list item gives no scale: the picture stays.
    if (Combo1->currentText().toStdString() == sg::kExaggerationPrompt)
        Combo1->setEditText(ui::qs(sg::exaggerationItems().front()));
    const int E = sg::exaggerationOf(Combo1->currentText().toStdString());
    if (E == 0)
        return;
    g.AbortFlag = 0;
    const std::filesystem::path folder = site::siteFolder();
    try {
        sg::Tables t;
        std::string next;
        if (!section()) {
            // The opener is asked for its line choice at each display of the river profile, so a
            // change there appears the next time this runs.
            sg::LineBoxes boxes = sg::kAllLines;
            if (DispMode == sg::kRiverProfile && options_.profileLines)
                boxes = options_.profileLines();
            t = sg::readProfile(folder, DispMode, boxes);
            // A single point has no extent to fit. EndOfFile then only clears the picture, as it
            // gives no message for a profile.
            if (t.count() < 2) {
                EndOfFile();
                return;
            }
        } else {
            sg::StationHit hit = sg::findStation(folder, DispMode, ReqSokuten, LastSeqNo,
                                                 options_.HighWaterFromHeader ? sg::HighWater::StationHeader
                                                                              : sg::HighWater::MarkerTable);
            if (!hit.found) {
                EndOfFile();
                return;
            }
            t = std::move(hit.tables);
            next = hit.next;
        }
        // The fit works on a copy, since the member must keep its old scale if the points have no
        // width or height. The exception thrown below is caught at the end of this method.
        sg::Mapping fitted = map;
        if (!sg::fit(fitted, E, t.xmin, t.ymin, t.xmax, t.ymax))
            throw text::RuntimeError(text::err::DivisionByZero,
                               section() ? "測点 [ " + t.station + " ] の点に幅か高さがありません。" : "縦断の点に幅か高さがありません。");
        // Redraw reads the members, so both must be stored before it is called.
        tables = std::move(t);
        map = fitted;
        Picture1->Scale(0, 0, 9000, 6000);
        Picture1->setFillColor(ui::RGB(255, 255, 255));
        Picture1->setFillStyle(ui::PictureBox::FillTransparent);
        Redraw();
        if (section()) {
            if (DispMode == sg::kSounding)
                LastSeqNo = static_cast<int16_t>(tables.seq);
            // Only now may the box move on to the next station; the title was drawn from
            // ReqSokuten, which stays the one on display.
            CurSokuten = sg::stationKey(next);
            txtRD_Sokuten->setText(ui::qs(text::trimmed(next)));
            txtRD_Sokuten->setFocus();
        }
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

// After the last station the box goes back to the first, so the next press starts over.
// firstStation can throw; the call comes from inside ShowData's try block, which shows the error.
void frmGR_Oudan::EndOfFile()
{
    ClearPicture();
    if (!section())
        return;
    ui::MsgBox("表示が終了しました。", ui::Icon::Information, ui::Buttons::OK, caption());
    CurSokuten = sg::stationKey(sg::firstStation(site::siteFolder(), DispMode));
    txtRD_Sokuten->setText(ui::qs(text::trimmed(CurSokuten)));
}

// The exaggeration is taken from the mapping in use, not from the list, so a typed but unused
// value has no effect on a zoom.
void frmGR_Oudan::FitRange(double xmin, double ymin, double xmax, double ymax)
{
    sg::Mapping fitted = map;
    if (!sg::fit(fitted, map.E, xmin, ymin, xmax, ymax))
        return;
    map = fitted;
    Picture1->Scale(0, 0, 9000, 6000);
    Redraw();
}

// The opener's callback runs while the window is still loaded.
void frmGR_Oudan::cmdEnd_Click()
{
    if (options_.onEnd)
        options_.onEnd();
    unload();
}

void frmGR_Oudan::Toolbar1_ButtonClick()
{
    // A drag still under way is ended first, so that its release cannot zoom the freshly fitted
    // picture.
    GR_KessenEND(*this);
    Toolbar2->setChecked(false);
    // The station comes from the title, as the box already names the next one.
    if (section())
        ReqSokuten = titleStation();
    ZoomFlag = 0;
    LastSeqNo = 0;
    ShowData();
}

void frmGR_Oudan::Toolbar2_ButtonClick()
{
    // A click on a checkable button toggles it; setting it again keeps it pressed at a second
    // click.
    Toolbar2->setChecked(true);
    ZoomFlag = 1;
}

void frmGR_Oudan::Toolbar3_ButtonClick()
{
    Toolbar2->setChecked(false);
    ZoomFlag = 0;
    // The factors are not inverse: one step in and one out leave 1.2 * 0.8 = 0.96 of the scale,
    // and only a new fit restores it. Before the first display the scale is 0 and stays 0, so
    // Redraw does nothing.
    map.s *= 1.2;
    Redraw();
}

void frmGR_Oudan::Toolbar4_ButtonClick()
{
    Toolbar2->setChecked(false);
    ZoomFlag = 0;
    map.s *= 0.8;
    Redraw();
}

// The exaggeration enters through the fit, so a new choice needs the whole of ShowData, which also
// drops a zoomed range.
void frmGR_Oudan::Combo1_Click()
{
    if (section())
        ReqSokuten = titleStation();
    LastSeqNo = 0;
    ZoomFlag = 0;
    ShowData();
}

void frmGR_Oudan::Check1_Click()
{
    // Redraw writes ReqSokuten as the title, so it is first brought back to the station whose
    // tables are on display.
    if (section())
        ReqSokuten = titleStation();
    LastSeqNo = 0;
    Redraw();
}

void frmGR_Oudan::Picture1_MouseDown(int, int, double x, double y)
{
    dragging_ = true;
    // Start and last corner begin equal, so the first move has a valid box to erase.
    startX_ = lastX_ = x;
    startY_ = lastY_ = y;
    plot::rubber_band::draw(*Picture1, plot::rubber_band::Figure::Box, startX_, startY_, x, y);
}

void frmGR_Oudan::Picture1_MouseMove(int, int, double x, double y)
{
    if (!dragging_)
        return;
    // The box must be erased with the very corners it was last drawn with, hence lastX_ and lastY_
    // change only after the new one is drawn.
    plot::rubber_band::erase(*Picture1, plot::rubber_band::Figure::Box, startX_, startY_, lastX_, lastY_);
    plot::rubber_band::draw(*Picture1, plot::rubber_band::Figure::Box, startX_, startY_, x, y);
    lastX_ = x;
    lastY_ = y;
}

void frmGR_Oudan::Picture1_MouseUp(int, int, double x, double y)
{
    if (!dragging_)
        return;
    plot::rubber_band::erase(*Picture1, plot::rubber_band::Figure::Box, startX_, startY_, lastX_, lastY_);
    // The normal pen has to be back before FitRange redraws.
    Picture1->setDrawMode(ui::PictureBox::CopyPen);
    dragging_ = false;
    // A click without a drag, or one before anything was drawn, gives no rectangle: the
    // picture stays as it is.
    const double x1 = std::min(startX_, x), x2 = std::max(startX_, x);
    const double y1 = std::min(startY_, y), y2 = std::max(startY_, y);
    if (!map.set() || x1 == x2 || y1 == y2)
        return;
    ZoomFlag = 1;
    if (section())
        CurSokuten = ReqSokuten;
    // Picture y grows downwards and heights upwards, so the lower edge y2 gives the smallest
    // height and y1 the largest.
    FitRange(map.xOf(x1), map.yOf(y2), map.xOf(x2), map.yOf(y1));
}

void frmGR_Oudan::GR_KessenEND(frmGR_Oudan& form)
{
    plot::rubber_band::erase(*form.Picture1, plot::rubber_band::Figure::Box, form.startX_, form.startY_, form.lastX_, form.lastY_);
    form.Picture1->setDrawMode(ui::PictureBox::CopyPen);
    // With the flag down, later moves and the release of the button are ignored.
    form.dragging_ = false;
}

// The caller does not own the window: it deletes itself on unload, so the returned pointer is good
// only until then. A nullptr means that it closed itself while opening.
frmGR_Oudan* showSectionGraphics(ui::MdiFrame* frame, int16_t surveyKind, int16_t viewKind,
                                 const SectionGraphicsOptions& options)
{
    auto& g = site::gs();
    // Both kinds must be set before the window loads, because Form_Load derives the mode from
    // them.
    g.SurveyKind = surveyKind;
    g.ViewKind = viewKind;
    auto* w = new frmGR_Oudan(options);
    w->setDeleteOnUnload(true);
    // The window may already be deleted when load or show returns; the QPointer turns null then,
    // and it is tested before w is touched.
    QPointer<frmGR_Oudan> alive(w);
    // A negative coordinate means no wish, and that one keeps the place Form_Load chose.
    if (options.left >= 0 || options.top >= 0) {
        // The window places itself while it loads; the opener's place comes after that.
        w->load();
        if (!alive || !w->isLoaded())
            return nullptr;
        w->Move(options.left >= 0 ? options.left : w->Left(), options.top >= 0 ? options.top : w->Top());
    }
    if (frame)
        frame->showChild(w);
    else
        w->showModeless();
    if (!alive || !w->isLoaded())
        return nullptr;
    return w;
}

}  // namespace zv::corridor::forms

/*
 * Creates contour lines from the site's spot heights, writes them to the site folder and opens a
 * view of the result. ContourMethodWindow holds the controls and the whole run, while the two
 * derived forms supply the texts, the least pitch and generate(), which does the calculation. A
 * run reads the heights, stops if the global AbortFlag is set or fewer than three remain, then
 * generates and writes under a progress window. The SIMA dialect is kept in the shared
 * VerazovState, and the site folder and work name come from the site globals.
 */
#include "ContourMethodWindow.h"

#include "contour/bas_ContKessenRadialobs.h"
#include "contour/bas_ContRadialobsDataRead.h"
#include "contour/ContourResultFiles.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/FixedChild.h"
#include "ui/ProgressWindow.h"
#include "VerazovState.h"
#include "VerazovWindows.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>

#include <algorithm>
#include <memory>

namespace zv::verazov {

namespace {

// The hour has no leading zero, as in 9:05:07.
std::string now() { return QTime::currentTime().toString("H:mm:ss").toStdString(); }

// The progress window of a run: one caption per stage, the bar redrawn only when it
// moves by a visible step, since a stage may count hundreds of thousands of items.
class RunProgress {
public:
    RunProgress()
    {
        window_.load();
        window_.setMin(1);
        window_.showModeless();
    }
    // Closing in the destructor also removes the window when an exception ends the run.
    ~RunProgress() { window_.unload(); }

    // The callbacks capture this object, so it has to live as long as the calculation that uses
    // them.
    contour::ContourProgress callbacks()
    {
        return {[this](std::string_view caption, int64_t max) {
                    window_.setBarVisible(false);
                    window_.setCaption(caption);
                    // A stage without items reports 0; raising it to 1 keeps the range of the bar
                    // valid, as its minimum is 1.
                    max_ = std::max<int64_t>(max, 1);
                    // The bar takes an int, so the 64-bit count is capped at 2^30 before the cast.
                    window_.setMax(static_cast<int>(std::min<int64_t>(max_, 1 << 30)));
                    window_.setValue(1);
                    shown_ = 1;
                    window_.setBarVisible(true);
                },
                [this](int64_t value) {
                    // The step is a 200th of the stage, and at least 1. With 100000 items the step
                    // is 500, so after 1 the bar is redrawn at 501 and then 1001; with 150 items
                    // the division gives 0 and each advance is drawn. The test for max_ lets the
                    // last value through even when it falls short of a full step.
                    if (value - shown_ >= std::max<int64_t>(max_ / 200, 1) || value == max_) {
                        shown_ = value;
                        window_.setValue(static_cast<int>(std::min<int64_t>(value, 1 << 30)));
                    }
                }};
    }

private:
    ui::ProgressWindow window_;
    int64_t max_ = 1;
    int64_t shown_ = 1;
};

}  // namespace

// Builds the window for both methods; what differs between them comes in through setup.
ContourMethodWindow::ContourMethodWindow(const Setup& setup, VerazovState& state, ui::MdiFrame* frame,
                                         QWidget* parent)
    : ui::Form(parent), setup_(setup), state_(state), frame_(frame)
{
    setObjectName(setup.name);
    setCaption(setup.caption);
    SSPanel2 = ui::makePanel(this, "SSPanel2", {120, 60, 3720, 495});
    Label8 = ui::makeLabel(SSPanel2, "Label8", "作業名", {120, 120, 700, 255});
    txtSagyou = ui::makeTextBox(SSPanel2, "txtSagyou", {840, 90, 2760, 315});

    Frame5 = ui::makeFrame(this, "Frame5", "作成する等高線（主曲線）ピッチ", {120, 615, 3720, 615});
    // Radio buttons exclude each other within one parent, so the interval choice in Frame5 and the
    // format choice in Frame4 stay independent.
    Opt10 = ui::makeOption(Frame5, "Opt10", "1.0m", {180, 270, 840, 255});
    Opt05 = ui::makeOption(Frame5, "Opt05", "0.5m", {1080, 270, 840, 255});
    Opt02 = ui::makeOption(Frame5, "Opt02", "0.2m", {1980, 270, 840, 255});
    Opt01 = ui::makeOption(Frame5, "Opt01", "0.1m", {2880, 270, 780, 255});

    Frame2 = ui::makeFrame(this, "Frame2", setup.pitchFrame, {120, 1290, 3720, 615});
    txtPitch = ui::makeTextBox(Frame2, "txtPitch", {480, 225, 1200, 315});
    txtPitch->setAlignment(Qt::AlignCenter);
    Label1 = ui::makeLabel(Frame2, "Label1", setup.pitchLabel, {1860, 255, 1700, 255});

    Frame3 = ui::makeFrame(this, "Frame3", "所要時間", {120, 1965, 3720, 615});
    lbl_BT = ui::makeLabel(Frame3, "lbl_BT", "", {240, 270, 1600, 255});
    lbl_ET = ui::makeLabel(Frame3, "lbl_ET", "", {1980, 270, 1600, 255});
    ui::setForeColor(lbl_BT, 0xFF0000);
    ui::setForeColor(lbl_ET, 0xFF0000);

    Frame4 = ui::makeFrame(this, "Frame4", "SIMA_Format の作成方法", {120, 2640, 3720, 615});
    Option1 = ui::makeOption(Frame4, "Option1", "Mercury_Win ", {240, 270, 1600, 255});
    Option2 = ui::makeOption(Frame4, "Option2", "その他", {1980, 270, 1500, 255});

    cmdKeisan = ui::makeButton(this, "cmdKeisan", "作成開始", {120, 3360, 1140, 435});
    cmdKekka = ui::makeButton(this, "cmdKekka", "結果表示", {1410, 3360, 1140, 435});
    cmdEnd = ui::makeButton(this, "cmdEnd", "CAN", {2700, 3360, 1140, 435});

    ui::onKeyPress(txtPitch, [this](int& key) {
        if (key == 13) {
            key = 0;
            // Moving the focus also makes the field lose it, so Enter runs the check for the least
            // value as well.
            cmdKeisan->setFocus();
        }
    });
    ui::onLostFocus(txtPitch, [this] { txtPitch_LostFocus(); });
    ui::numberEntry(txtPitch, setup.pitchFrame);
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

ContourMethodWindow::~ContourMethodWindow()
{
    // A view that sits in a sub-window is left to that sub-window; deleting it here too would free
    // it twice.
    if (view_ && !view_->subWindow())
        delete view_.data();
}

// A view that has been closed but still exists counts as none.
ui::Form* ContourMethodWindow::resultView() const { return view_ && view_->isLoaded() ? view_.data() : nullptr; }

void ContourMethodWindow::Form_Load()
{
    Move(6070, 1100, 4065, 4950);
    auto& g = site::gs();
    txtSagyou->setText(QString::fromStdString(g.WorkName));
    // The work name is shown for information and cannot be edited here.
    txtSagyou->setEnabled(false);
    Frame3->setVisible(false);
    Opt10->setChecked(true);
    txtPitch->setText(setup_.pitchDefault);
    Option2->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand. Without it the state
    // would keep the dialect of an earlier window while Option2 is shown as chosen.
    Option2_Click();
    const int n = contour::contourFileNo(setup_.method);
    // A result file of this method from an earlier run can be viewed without calculating again.
    cmdKekka->setEnabled(text::findFile(g.GenbaFolder, contour::contourSimaName(n)).has_value());
}

void ContourMethodWindow::Form_Unload(bool&) { unloadView(); }

void ContourMethodWindow::unloadView()
{
    // Called from both cmdEND_Click and Form_Unload, so it has to cope with there being no view.
    if (view_)
        view_->unload();
}

void ContourMethodWindow::txtPitch_LostFocus()
{
    // A smaller value is replaced by the least one: in frmContour_2 an entry of 4 becomes 10.0,
    // and in frmContour_1 an entry of 0.2 becomes 0.5. An empty field reads as 0 and is replaced
    // too.
    if (text::Val(txtPitch->text().toStdString()) < setup_.pitchLeast)
        txtPitch->setText(setup_.pitchLeastText);
}

// The choice takes effect when a run writes its result; changing it does not rewrite a file that
// already exists.
void ContourMethodWindow::Option1_Click() { state_.SimaDialect = contour::kDialectLabelFirst; }

void ContourMethodWindow::Option2_Click() { state_.SimaDialect = contour::kDialectNumberFirst; }

void ContourMethodWindow::cmdKeisan_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    const double interval = Opt10->isChecked()   ? 1.0
                            : Opt05->isChecked() ? 0.5
                            : Opt02->isChecked() ? 0.2
                            : Opt01->isChecked() ? 0.1
                                                 : 1.0;
    Frame3->setVisible(false);
    // The field's own check, also when the button is reached without leaving the field:
    // a spacing of 0 would never finish.
    txtPitch_LostFocus();
    const double pitch = text::Val(txtPitch->text().toStdString());
    g.WorkName = txtSagyou->text().toStdString();

    // Stays disabled unless the run reaches its end, so an abort, too few points or an error
    // leaves it off.
    cmdKekka->setEnabled(false);
    Frame3->setVisible(true);
    lbl_BT->setText(QString::fromStdString("始 = " + now()));
    lbl_ET->setText(QString());
    // The calculation blocks the event loop, so pending events are handled now to get the start
    // time painted.
    QApplication::processEvents();

    std::vector<contour::SpotHeight> table;
    contour::bas_ContRadialobsDataRead::ReadSpotHeights(table);
    // The reader returns no status; a failure is seen through the global flag, which is tested
    // after each of the two reading steps.
    if (g.AbortFlag != 0)
        return;
    contour::bas_ContKessenRadialobs::ContKessenRadialobsRead(table);
    if (g.AbortFlag != 0)
        return;
    // Counted after both reading steps. Three points are the fewest that can span a surface.
    if (table.size() < 3)
        return;
    std::vector<contour::HeightPoint> points;
    points.reserve(table.size());
    for (const auto& p : table)
        points.push_back({p.X, p.Y, p.H});

    try {
        // Declared inside the try so that it is destroyed when the block is left, normally or by
        // an exception. The progress window is thus gone before either message box appears.
        auto progress = std::make_unique<RunProgress>();
        const contour::ContourResult result = generate(points, interval, pitch, progress->callbacks());
        // Writing starts after the whole calculation has succeeded, so an error in generate()
        // leaves the files of an earlier run alone.
        contour::writeContourResult(g.GenbaFolder, setup_.method, state_.SimaDialect, g.WorkName, interval, result);
        lbl_ET->setText(QString::fromStdString("終 = " + now()));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    cmdKekka->setEnabled(true);
    ui::MsgBox("**  作成 終了  **", ui::Icon::Information, ui::Buttons::OK, "等高線の作成");
}

void ContourMethodWindow::cmdKekka_Click()
{
    // One view at a time: a loaded one is brought to the front instead of opening a second.
    if (view_ && view_->isLoaded()) {
        view_->raise();
        return;
    }
    if (ui::Form* view = makeResultView(state_)) {
        view_ = view;
        // The view deletes itself when it is closed, so this window does not have to follow each
        // closing.
        view->setDeleteOnUnload(true);
        ui::showFixedChild(frame_, view);
    }
}

void ContourMethodWindow::cmdEND_Click()
{
    // The view is closed before the window that opened it.
    unloadView();
    unload();
}

// The least pitch is given twice, as the number 0.5 for the comparison and as the text put into
// the field. Both, and the label that shows the limit, have to be changed together.
frmContour_1::frmContour_1(VerazovState& state, ui::MdiFrame* frame, QWidget* parent)
    : ContourMethodWindow({"frmContour_1", "等高線の作成  （方眼方式）", contour::kGridMethod, "計算する方眼ピッチ",
                           "≧  ０．５ m", "1.0", 0.5, "0.5"},
                          state, frame, parent)
{
}

contour::ContourResult frmContour_1::generate(const std::vector<contour::HeightPoint>& points, double interval,
                                              double pitch, const contour::ContourProgress& progress)
{
    // Here the pitch is the spacing of the calculation grid, so a smaller value means more grid
    // points to work out.
    return contour::gridContours(points, interval, pitch, progress);
}

frmContour_2::frmContour_2(VerazovState& state, ui::MdiFrame* frame, QWidget* parent)
    : ContourMethodWindow({"frmContour_2", "等高線の作成  （三角形方式）", contour::kNetMethod, "計算する検索範囲",
                           "≧ １０．０ m", "30.0", 10.0, "10.0"},
                          state, frame, parent)
{
}

contour::ContourResult frmContour_2::generate(const std::vector<contour::HeightPoint>& points, double interval,
                                              double pitch, const contour::ContourProgress& progress)
{
    // Here the same field is the search range and not a grid spacing, which is why its default of
    // 30.0 and least value of 10.0 are so much larger.
    return contour::netContours(points, interval, pitch, progress);
}

}  // namespace zv::verazov

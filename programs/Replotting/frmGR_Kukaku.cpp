/*
 * Runs the main window of the land readjustment plot: it builds menus, toolbar and picture, opens
 * the calculation windows and controls which part of the plot is shown. Opening a calculation
 * window first unloads the others, so the shared PlotTool and InputRow describe one receiver of
 * picks at a time. pickReceiver turns PlotTool back into that window. Display commands reload the
 * points and then either fit the view or redraw the present one, with PlotReady recording whether
 * a fit has succeeded. Closing goes through Form_Unload, which asks the user once the start has
 * succeeded.
 */
#include "frmGR_Kukaku.h"

#include "CornerSetWindow.h"
#include "frmL_Area.h"
#include "frmL_AreaData.h"
#include "frmL_GaikuKyoku.h"
#include "frmL_KessenDataIn.h"
#include "frmL_Kyori.h"
#include "frmL_SanBun.h"
#include "frmL_TeiBun.h"
#include "frmL_TSumikiri.h"
#include "parcel/forms/frmAreaKeisanPage.h"
#include "plot/bas_Kakuti.h"
#include "plot/PlotWindowParts.h"
#include "PointEditWindows.h"
#include "site/bas_GenbaKanri.h"
#include "site/bas_Mesh_Sakusei.h"
#include "site/bas_RunEXE.h"
#include "site/forms/bas_SyokiSettei.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/PictureBox.h"
#include "ui/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace zv::replotting {

namespace {

// A window is unloaded and kept for reuse, so a live pointer does not mean an open window.
// QPointer covers the other case: it turns null when the object is destroyed.
template <class W>
W* ifLoaded(const QPointer<W>& w)
{
    return w && w->isLoaded() ? w.data() : nullptr;
}

// Takes the grid file out of the site folder when the program ends.
void removeMeshFile()
{
    try {
        text::removeFile(text::sitePath(site::gs().GenbaFolder, site::bas_Mesh_Sakusei::MeshFileName));
    } catch (const text::RuntimeError&) {
        // A grid file that cannot be removed is not reported.
    }
}

}  // namespace

// Builds the controls and connects them, and leaves the starting values to Form_Load. The
// positions given here are a first layout; Form_Resize moves the controls with the window but
// reuses several of their sizes and left edges.
frmGR_Kukaku::frmGR_Kukaku(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmGR_Kukaku");
    setCaption("区画整理");
    setFont(ui::designFont("ＭＳ Ｐゴシック", 9.75));

    // The menu bar is an ordinary child widget, so nothing reserves room for it: Form_Resize sets
    // its place and shifts the other controls below it.
    menuBar = new QMenuBar(this);
    menuBar->setObjectName("menuBar");
    QMenu* zahyo = menu(nullptr, "座標ファイル(&Z)");
    Pointregistry = item(zahyo, "Pointregistry", "座標データの登録・リスト・削除・検索", [this] { Pointregistry_Click(); });

    QMenu* keisan = menu(nullptr, "計算(&K)");
    K_Tikukai = item(keisan, "K_Tikukai", "地区界測量", [this] { K_Tikukai_Click(); });
    keisan->addSeparator();
    K_Prepcalc = item(keisan, "K_Prepcalc", "準備計算", [this] { K_Prepcalc_Click(); });
    K_Kyori = item(keisan, "K_Kyori", "距離測定", [this] { K_Kyori_Click(); });
    K_AreaSokutei = item(keisan, "K_AreaSokutei", "面積測定", [this] { K_AreaSokutei_Click(); });
    keisan->addSeparator();
    QMenu* gaiku = menu(keisan, "街区点の計算");
    K_TyokuSumikiri = item(gaiku, "K_TyokuSumikiri", "直線部　隅切計算", [this] { K_TyokuSumikiri_Click(); });
    gaiku->addSeparator();
    K_Kyoku = item(gaiku, "K_Kyoku", "曲線部　ﾋﾟｯﾁ計算", [this] { K_Kyoku_Click(); });
    K_EnTyoku = item(gaiku, "K_EnTyoku", "円と直線　隅切計算", [this] { K_EnTyoku_Click(); });
    K_EnEn = item(gaiku, "K_EnEn", "円と円　隅切計算", [this] { K_EnEn_Click(); });
    QMenu* bunkatsu = menu(keisan, "面積分割計算");
    // The four divisions share one handler and differ by the PlotTool code they pass.
    K_TeiBun = item(bunkatsu, "K_TeiBun", "定方向分割", [this] { K_Bunkatsu_Click(120); });
    K_TyokakuBun = item(bunkatsu, "K_TyokakuBun", "１辺に直角分割", [this] { K_Bunkatsu_Click(121); });
    K_TaiheiBun = item(bunkatsu, "K_TaiheiBun", "対辺に平行分割", [this] { K_Bunkatsu_Click(122); });
    K_TeitenBun = item(bunkatsu, "K_TeitenBun", "定点を通る分割", [this] { K_Bunkatsu_Click(123); });
    bunkatsu->addSeparator();
    K_SankakuBun = item(bunkatsu, "K_SankakuBun", "三角形の３分割", [this] { K_SankakuBun_Click(); });
    keisan->addSeparator();
    QMenu* menseki = menu(keisan, "座標面積計算");
    K_AreaData = item(menseki, "K_AreaData", "データ作成", [this] { K_AreaData_Click(); });
    K_AreaSyusei = item(menseki, "K_AreaSyusei", "データ修正", [this] { K_AreaSyusei_Click(); });
    menseki->addSeparator();
    K_AreaKeisan = item(menseki, "K_AreaKeisan", "面積計算", [this] { K_AreaKeisan_Click(); });
    menseki->addSeparator();
    K_AreaKeisanSyo = item(menseki, "K_AreaKeisanSyo", "面積計算書", [this] { K_AreaKeisanSyo_Click(); });
    K_AreaSyukei = item(menseki, "K_AreaSyukei", "面積集計表", [this] { K_AreaSyukei_Click(); });

    QMenu* hensyu = menu(nullptr, "編集(&E)");
    QMenu* kessen = menu(hensyu, "結線");
    // The number is the kind of line, handed on through LineKind; it is not a PlotTool code.
    Kes_Tikukai = item(kessen, "Kes_Tikukai", "地区界", [this] { Kes_Click(11); });
    Kes_Tyuusin = item(kessen, "Kes_Tyuusin", "中心線", [this] { Kes_Click(12); });
    kes_Gaiku = item(kessen, "kes_Gaiku", "街区線", [this] { Kes_Click(13); });
    Kes_Kakuti = item(kessen, "Kes_Kakuti", "画地線", [this] { Kes_Click(14); });
    hensyu->addSeparator();
    E_TenHeiko = item(hensyu, "E_TenHeiko", "点名変更", [this] { E_TenHeiko_Click(); });
    E_TenDel = item(hensyu, "E_TenDel", "点の削除", [this] { E_TenDel_Click(); });

    Toolbar0 = new QWidget(this);
    Toolbar0->setObjectName("Toolbar0");
    // The buttons are not numbered in their order of place: Toolbar5 has position 300, ahead of
    // Toolbar1 at 900, and each following one lies 600 further on.
    Toolbar5 = plot::plotToolButton(Toolbar0, "Toolbar5", "XY", "Ｘ－Ｙチェンジ", 300);
    Toolbar1 = plot::plotToolButton(Toolbar0, "Toolbar1", "全", "全体表示", 900);
    Toolbar2 = plot::plotToolButton(Toolbar0, "Toolbar2", "□", "範囲拡大", 1500);
    // Checkable, so that the button can stay pressed while the rectangle zoom waits for its drag.
    Toolbar2->setCheckable(true);
    Toolbar3 = plot::plotToolButton(Toolbar0, "Toolbar3", "＋", "拡大", 2100);
    Toolbar4 = plot::plotToolButton(Toolbar0, "Toolbar4", "－", "縮小", 2700);
    Toolbar6 = plot::plotToolButton(Toolbar0, "Toolbar6", "座", "座標ファイル", 3300);
    Toolbar7 = plot::plotToolButton(Toolbar0, "Toolbar7", "準", "準備計算", 3900);
    Toolbar8 = plot::plotToolButton(Toolbar0, "Toolbar8", "距", "距離測定", 4500);
    Toolbar9 = plot::plotToolButton(Toolbar0, "Toolbar9", "面", "面積測定", 5100);

    Picture1 = plot::makePlotPicture(this, 5500);
    plot::makeCoordinateReadouts(this, 6000, 6220, lbl_X, lbl_Y);
    Combo1 = ui::makeCombo(this, "Combo1", {1920, 6050, 1500, 300}, false);
    Check1 = ui::makeCheck(this, "Check1", "点名表示", {3900, 5950, 1800, 255});
    Check2 = ui::makeCheck(this, "Check2", "面積表示", {3900, 6200, 1800, 255});
    cmdHyouzi = ui::makeButton(this, "cmdHyouzi", "表示", {5800, 6000, 1000, 375});
    cmdEND = ui::makeButton(this, "cmdEND", "終了", {7800, 6000, 1000, 375});

    connect(Toolbar1, &QToolButton::clicked, this, [this] { Toolbar1_ButtonClick(); });
    connect(Toolbar2, &QToolButton::clicked, this, [this] { Toolbar2_ButtonClick(); });
    connect(Toolbar3, &QToolButton::clicked, this, [this] { Toolbar3_ButtonClick(); });
    connect(Toolbar4, &QToolButton::clicked, this, [this] { Toolbar4_ButtonClick(); });
    connect(Toolbar5, &QToolButton::clicked, this, [this] { Toolbar5_ButtonClick(); });
    connect(Toolbar6, &QToolButton::clicked, this, [this] { Toolbar6_ButtonClick(); });
    connect(Toolbar7, &QToolButton::clicked, this, [this] { Toolbar7_ButtonClick(); });
    connect(Toolbar8, &QToolButton::clicked, this, [this] { Toolbar8_ButtonClick(); });
    connect(Toolbar9, &QToolButton::clicked, this, [this] { Toolbar9_ButtonClick(); });
    // activated is sent for a choice by the user and not for changes made in code, so filling the
    // list in Form_Load makes no grid. A typed pitch takes the second route below to the same
    // handler.
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    plot::takeTypedMeshPitch(Combo1, this, [this] { Combo1_Click(); });
    connect(cmdHyouzi, &QPushButton::clicked, this, [this] { cmdHyouzi_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
    Picture1->onMouseDown = [this](int b, int s, double x, double y) { Picture1_MouseDown(b, s, x, y); };
    Picture1->onMouseMove = [this](int b, int s, double x, double y) { Picture1_MouseMove(b, s, x, y); };
    Picture1->onMouseUp = [this](int b, int s, double x, double y) { Picture1_MouseUp(b, s, x, y); };
}

frmGR_Kukaku::~frmGR_Kukaku()
{
    // The calculation windows are windows of their own; they go with the program.
    delete lineEntry_.data();
    // Deleting a null pointer does nothing, so a window that was not opened needs no test. The
    // deletes run in the destructor body, while the members of this main window still exist for
    // the windows that were given a reference to it.
    delete kyori_.data();
    delete tSumikiri_.data();
    delete gaikuKyoku_.data();
    delete enTyoku_.data();
    delete enEn_.data();
    delete areaSettings_.data();
    delete areaResults_.data();
}

// A null parent puts the menu on the menu bar; otherwise it becomes a submenu.
QMenu* frmGR_Kukaku::menu(QMenu* parent, const char* caption)
{
    return parent ? parent->addMenu(ui::qs(caption)) : menuBar->addMenu(ui::qs(caption));
}

QAction* frmGR_Kukaku::item(QMenu* menu, const char* name, const char* caption, std::function<void()> handler)
{
    QAction* a = menu->addAction(ui::qs(caption));
    // The object name lets the action be found by name, apart from its caption.
    a->setObjectName(name);
    if (handler)
        connect(a, &QAction::triggered, this, [h = std::move(handler)] { h(); });
    else
        a->setEnabled(false);   // its calculation window is not part of this program yet
    return a;
}

void frmGR_Kukaku::showFrame() { showModeless(); }

// These accessors give null for a window that is closed or was not created, so callers must test
// the result.
frmL_KessenDataIn* frmGR_Kukaku::lineEntry() const { return ifLoaded(lineEntry_); }
frmL_Kyori* frmGR_Kukaku::distanceWindow() const { return ifLoaded(kyori_); }
frmL_Area* frmGR_Kukaku::areaWindow() const { return ifLoaded(area_); }
frmL_TSumikiri* frmGR_Kukaku::straightCornerWindow() const { return ifLoaded(tSumikiri_); }
frmL_GaikuKyoku* frmGR_Kukaku::curvePitchWindow() const { return ifLoaded(gaikuKyoku_); }
frmL_EnTyoku* frmGR_Kukaku::straightCurveWindow() const { return ifLoaded(enTyoku_); }
frmL_EnEn* frmGR_Kukaku::twoCurveWindow() const { return ifLoaded(enEn_); }
frmL_TeiBun* frmGR_Kukaku::divisionWindow() const { return ifLoaded(teiBun_); }
frmL_SanBun* frmGR_Kukaku::triangleWindow() const { return ifLoaded(sanBun_); }
frmL_AreaData* frmGR_Kukaku::areaDataWindow() const { return ifLoaded(areaData_); }
frmL_TenHenkou* frmGR_Kukaku::renameWindow() const { return ifLoaded(tenHenkou_); }
frmL_TenSakuzyo* frmGR_Kukaku::deleteWindow() const { return ifLoaded(tenSakuzyo_); }
parcel::forms::frmAreaKeisanPage* frmGR_Kukaku::areaSettings() const { return ifLoaded(areaSettings_); }
site::forms::frmKaniGosa* frmGR_Kukaku::areaResults() const { return ifLoaded(areaResults_); }

// Finds the open window that belongs to a PlotTool code. The result is null for an unknown code,
// and also when the window is not loaded; RoutePick returns at once on null.
ui::Form* frmGR_Kukaku::pickReceiver(int16_t plotTool) const
{
    switch (plotTool) {
    case 100: return lineEntry();
    case 113: return straightCornerWindow();
    case 114: return curvePitchWindow();
    case 115: return distanceWindow();
    case 119: return areaWindow();
    case 117: return straightCurveWindow();
    case 118: return twoCurveWindow();
    // One window serves the four division codes, so the code does not tell which division was
    // loaded by the pointer alone.
    case 120: case 121: case 122: case 123: return divisionWindow();
    case 124: return triangleWindow();
    case 125: return areaDataWindow();
    case 116: return deleteWindow();
    case 126: return renameWindow();
    default: return nullptr;
    }
}

void frmGR_Kukaku::Form_Load()
{
    auto& g = site::gs();
    Move(3050, 2100, 9050, 7100);
    // Settings come first and the current site second; either may set AbortFlag, and the start
    // then ends by unload.
    site::forms::bas_SyokiSettei::SyokiSettei(this);
    if (g.AbortFlag != 0) {
        unload();
        return;
    }
    site::bas_GenbaKanri::ReadCurrentSite();
    if (g.AbortFlag != 0) {
        unload();
        return;
    }
    // Set only after both checks have passed: until then Form_Unload lets the window go without
    // asking.
    started_ = true;
    setCaption("区画整理  " + g.GenbaFolder);
    setBackColor(ui::buttonFace());
    AxisMode = 2;
    g.PlotTool = 0;
    // 0 makes the first press of the display button fit the view to the points.
    PlotReady = 0;
    // Steps and rows count from 1; RoutePick's step windows take no pick at row 0.
    g.InputRow = 1;
    g.PickLineShown = 0;
    Check1->setChecked(true);
    Check2->setChecked(false);
    Combo1->clear();
    // Each entry ends in "m" because Combo1_Click drops the last character before it reads the
    // number.
    for (const char* it : {"0m", "10m", "20m", "25m", "50m", "100m", "200m", "250m", "500m", "1000m"})
        Combo1->addItem(ui::qs(it));
    // Shown as a caption in the edit field until a pitch is chosen.
    Combo1->setEditText(ui::qs("方眼ピッチ"));
}

// Setting cancel keeps the window open. After a Yes, closing_ is set before the clean-up, so a
// further unload passes without a second question.
void frmGR_Kukaku::Form_Unload(bool& cancel)
{
    if (!started_ || closing_) return;   // a failed start ends without the question
    if (ui::MsgBox("区画整理 を終了しますか ？", ui::Icon::Question, ui::Buttons::YesNo, "Zorvatrine") !=
        ui::Answer::Yes) {
        cancel = true;
        return;
    }
    closing_ = true;
    removeMeshFile();
    CloseCalcWindows();
}

// Lays the controls out in twips, measured from the right and bottom edges. With W = 9050 the end
// button starts at 7850, the display button at 5850 and the check boxes at 3850.
void frmGR_Kukaku::Form_Resize()
{
    const int menuH = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menuH);
    const int top = ui::pixelsToTwips(menuH);
    const int W = ui::pixelsToTwips(width());
    // The height below the menu bar; place() adds top again, so the positions below count from the
    // lower edge of the menu.
    const int H = ui::pixelsToTwips(height()) - top;
    // A window too small for the layout keeps its controls where they were.
    if (W - 50 <= 0 || H - 1100 <= 0) return;
    auto place = [top](QWidget* w, int left, int t, int width, int height) {
        ui::placeTwips(w, {left, top + t, width, height});
    };
    // Only sizes and unchanged left edges are taken from the present layout, so repeated resizing
    // does not make the controls drift.
    const ui::Twips x = ui::twipsOf(lbl_X), y = ui::twipsOf(lbl_Y), c = ui::twipsOf(Combo1);
    const ui::Twips e = ui::twipsOf(cmdEND), h = ui::twipsOf(cmdHyouzi);
    const ui::Twips c1 = ui::twipsOf(Check1), c2 = ui::twipsOf(Check2);
    place(Toolbar0, 0, 0, W, 420);
    // The picture ends at H - 670, which leaves 70 twips above the upper check box at H - 600.
    place(Picture1, 0, 430, W - 50, H - 1100);
    place(lbl_X, x.left, H - 500, 1800, x.height);
    place(lbl_Y, y.left, H - 300, 1800, y.height);
    place(Combo1, x.left + 1800, H - 450, c.width, c.height);
    place(cmdEND, W - 1200, H - 500, e.width, e.height);
    place(cmdHyouzi, W - 1200 - 2000, H - 500, h.width, h.height);
    place(Check1, W - 1200 - 2000 - 2000, H - 600, c1.width, c1.height);
    place(Check2, W - 1200 - 2000 - 2000, H - 350, c2.width, c2.height);
}

// Unloads the calculation windows without deleting them; their slots stay filled for the next
// opening. PlotTool and InputRow are reset even when no window was open.
void frmGR_Kukaku::CloseCalcWindows()
{
    auto close = [](ui::Form* w) {
        // The slot may be null or hold a window already closed; unload is called for neither.
        if (w && w->isLoaded()) w->unload();
    };
    close(tSumikiri_.data());
    close(lineEntry_.data());
    close(gaikuKyoku_.data());
    close(kyori_.data());
    close(area_.data());
    close(enTyoku_.data());
    close(enEn_.data());
    close(teiBun_.data());
    close(sanBun_.data());
    close(areaData_.data());
    close(tenHenkou_.data());
    close(tenSakuzyo_.data());
    close(areaSettings_.data());
    close(areaResults_.data());
    // A window closed here takes no more picks.
    site::gs().PlotTool = 0;
    site::gs().InputRow = 1;
}

// Opens a calculation window as the one that takes picks, creating it at first use and reusing it
// later. A plotTool other than 0 is stored for the window to read; with 0 the code is left to the
// window itself, as PointEditWindow::load sets 126 or 116.
template <class W>
W* frmGR_Kukaku::showCalcWindow(QPointer<W>& slot, int16_t plotTool)
{
    // Must come before the code is stored, since closing sets PlotTool to 0.
    CloseCalcWindows();
    // A window serving several codes reads its code as it loads.
    if (plotTool != 0) site::gs().PlotTool = plotTool;
    // The connection is made together with the window object. Made at each opening, it would pile
    // up and run several times per close.
    if (!slot) {
        slot = new W(*this, this);
        // However the window goes (its end button, its close box), picks stop going to it,
        // and the red lines drawn for its picks go with it.
        connect(slot.data(), &ui::Form::unloaded, this, [this] {
            site::gs().PlotTool = 0;
            site::gs().InputRow = 1;
            plot::bas_Kakuti::ErasePicks(*Picture1);
        });
    }
    // Shown last, when the code is stored and the unloaded handler is in place.
    slot->showModeless();
    return slot.data();
}

// Picks end here too: the open calculation window is closed before the other program is started.
void frmGR_Kukaku::startProgram(const char* exe)
{
    CloseCalcWindows();
    site::bas_RunEXE::RunEXE(exe);
}

void frmGR_Kukaku::Pointregistry_Click() { startProgram("Pointregistry.exe"); }
void frmGR_Kukaku::K_Tikukai_Click() { startProgram("Radialobs.exe"); }
void frmGR_Kukaku::K_Prepcalc_Click() { startProgram("Prepcalc.exe"); }
void frmGR_Kukaku::K_Kyori_Click() { showCalcWindow(kyori_); }
void frmGR_Kukaku::K_AreaSokutei_Click() { showCalcWindow(area_); }
void frmGR_Kukaku::K_TyokuSumikiri_Click() { showCalcWindow(tSumikiri_); }
void frmGR_Kukaku::K_Kyoku_Click() { showCalcWindow(gaikuKyoku_); }
void frmGR_Kukaku::K_EnTyoku_Click() { showCalcWindow(enTyoku_); }
void frmGR_Kukaku::K_EnEn_Click() { showCalcWindow(enEn_); }
// Changing from one division to another closes the shared window and loads it again, which is how
// it comes to read the new code.
void frmGR_Kukaku::K_Bunkatsu_Click(int16_t mode) { showCalcWindow(teiBun_, mode); }
void frmGR_Kukaku::K_SankakuBun_Click() { showCalcWindow(sanBun_); }
void frmGR_Kukaku::K_AreaData_Click() { showCalcWindow(areaData_); }
void frmGR_Kukaku::E_TenHeiko_Click() { showCalcWindow(tenHenkou_); }
void frmGR_Kukaku::E_TenDel_Click() { showCalcWindow(tenSakuzyo_); }

// Opened for correction, so unlike the two result books the file is not marked read-only.
void frmGR_Kukaku::K_AreaSyusei_Click()
{
    CloseCalcWindows();
    site::bas_GenbaKanri::OpenInViewer("Parcelmaker.dat");
}

// This window takes no picks, so it does not go through showCalcWindow and PlotTool stays 0 after
// the closing.
void frmGR_Kukaku::K_AreaKeisan_Click()
{
    CloseCalcWindows();
    if (!areaSettings_) {
        areaSettings_ = new parcel::forms::frmAreaKeisanPage(areaResults_, nullptr, this);
        // A widget with a parent would otherwise be drawn inside the main window; the flag makes
        // it a window of its own.
        areaSettings_->setWindowFlag(Qt::Window);
        areaSettings_->setPlacement({12200, 2100}, {7000, 2100});
    }
    areaSettings_->showModeless();
}

// Opens a result book after marking it read-only. The mark is set first, so it is already in force
// when the viewer opens the file.
void frmGR_Kukaku::openReadOnlyInViewer(const char* fileName)
{
    CloseCalcWindows();
    try {
        const auto file = text::findFile(site::gs().GenbaFolder, fileName);
        if (file) text::setReadOnly(*file, true);
        // The name as found in the folder is passed on, since its case may differ from fileName.
        // When nothing is found, the given name goes to the viewer unchanged.
        site::bas_GenbaKanri::OpenInViewer(file ? file->filename().string() : std::string(fileName));
    } catch (const text::RuntimeError&) {
        // A book that cannot be marked or opened is not reported here.
    }
}

void frmGR_Kukaku::K_AreaKeisanSyo_Click() { openReadOnlyInViewer("Area.txt"); }
void frmGR_Kukaku::K_AreaSyukei_Click() { openReadOnlyInViewer("AreaKekka.txt"); }

void frmGR_Kukaku::Kes_Click(int16_t kind)
{
    // Stored before the window is shown, so it is already there while the window loads;
    // CloseCalcWindows does not touch it.
    LineKind = kind;
    showCalcWindow(lineEntry_);
}

// Switches AxisMode between 1 and 2. The pick line was drawn for the old axes and is erased first,
// then the points are loaded and fitted again.
void frmGR_Kukaku::Toolbar5_ButtonClick()
{
    AxisMode = AxisMode == 1 ? 2 : 1;
    erasePickLine();
    LoadPoints();
    if (FitAll()) PlotReady = 1;
}

void frmGR_Kukaku::Toolbar1_ButtonClick()
{
    erasePickLine();
    LoadPoints();
    // A failed fit leaves PlotReady as it was, so the display button goes on trying to fit if no
    // view has been set yet.
    if (FitAll()) PlotReady = 1;
}

// Only arms the tool: ZoomTool 1 marks the rectangle zoom, and the view does not change here.
void frmGR_Kukaku::Toolbar2_ButtonClick()
{
    ZoomTool = 1;
    Toolbar2->setChecked(true);
}

// Moves each edge of the view by 15 % of its width or height, about an unchanged centre. An
// outward of 1 turns a width of 100 into 130, and -1 turns it into 70.
void frmGR_Kukaku::zoomBy(double outward)
{
    try {
        ZoomTool = 2;
        // Both margins are worked out before an edge moves; taken later, they would come from a
        // view already changed.
        const double eX = 0.15 * std::abs(view.xMax - view.xMin);
        const double eY = 0.15 * std::abs(view.yMax - view.yMin);
        view.xMin -= outward * eX;
        view.yMin -= outward * eY;
        view.xMax += outward * eX;
        view.yMax += outward * eY;
        Redraw(view);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmGR_Kukaku::Toolbar3_ButtonClick() { zoomBy(-1); }
void frmGR_Kukaku::Toolbar4_ButtonClick() { zoomBy(1); }
void frmGR_Kukaku::Toolbar6_ButtonClick() { startProgram("Pointregistry.exe"); }
void frmGR_Kukaku::Toolbar7_ButtonClick() { startProgram("Prepcalc.exe"); }
void frmGR_Kukaku::Toolbar8_ButtonClick() { showCalcWindow(kyori_); }
void frmGR_Kukaku::Toolbar9_ButtonClick() { K_AreaSokutei_Click(); }

// Reloads the points from the file, so changes made since the last display appear.
void frmGR_Kukaku::cmdHyouzi_Click()
{
    try {
        erasePickLine();
        LoadPoints();
        // The first press fits the view to the points; later ones keep the view.
        if (PlotReady == 0) {
            if (FitAll()) PlotReady = 1;
        } else {
            Redraw(view);
        }
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

// Makes the grid for the chosen pitch over the present view and draws it: "25m" loses its last
// character and gives a pitch of 25.
void frmGR_Kukaku::Combo1_Click()
{
    try {
        ui::WaitCursor wait;
        std::string it = Combo1->currentText().toStdString();
        if (!it.empty()) it.pop_back();   // the "m"
        const int16_t pitch = text::CInt(text::Val(it));
        // The grid has to be made before the redraw that shows it. It is given the limits of the
        // view at this moment.
        site::bas_Mesh_Sakusei::MakeMesh(pitch, view.xMin, view.yMin, view.xMax, view.yMax);
        Redraw(view);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

// Ends through unload, so the question in Form_Unload is asked for this button as for the close
// box.
void frmGR_Kukaku::cmdEND_Click()
{
    removeMeshFile();
    CloseCalcWindows();
    unload();
}

}  // namespace zv::replotting

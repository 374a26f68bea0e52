#pragma once
// "区画整理": the start-up window of the land readjustment program, at once its menu and
// the plot of the site's point file with the project's lines and parcel areas. Its
// calculation windows are small windows kept above it, one at a time; the user picks
// their points in the plot, and the pick goes to the open window by PlotTool.
#include "plot/PlotData.h"
#include "plot/PlotGeometry.h"
#include "ui/Form.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolButton;
class QWidget;

namespace zv::ui {
class PictureBox;
}
namespace zv::site::forms {
class frmKaniGosa;
}
namespace zv::parcel::forms {
class frmAreaKeisanPage;
}

namespace zv::replotting {

class frmL_Area;
class frmL_AreaData;
class frmL_EnEn;
class frmL_EnTyoku;
class frmL_GaikuKyoku;
class frmL_KessenDataIn;
class frmL_Kyori;
class frmL_SanBun;
class frmL_TSumikiri;
class frmL_TenHenkou;
class frmL_TenSakuzyo;
class frmL_TeiBun;

class frmGR_Kukaku : public ui::Form {
    Q_OBJECT
public:
    explicit frmGR_Kukaku(QWidget* parent = nullptr);
    ~frmGR_Kukaku() override;

    // Loads the window as the program starts it (settings check, current site); the
    // window is not loaded afterwards when the program must end.
    void showFrame();

    // Menus and their items (objectName = the item's control name).
    QMenuBar* menuBar;
    QAction* Pointregistry;
    QAction* K_Tikukai;
    QAction* K_Prepcalc;
    QAction* K_Kyori;
    QAction* K_AreaSokutei;
    QAction* K_TyokuSumikiri;
    QAction* K_Kyoku;
    QAction* K_EnTyoku;
    QAction* K_EnEn;
    QAction* K_TeiBun;
    QAction* K_TyokakuBun;
    QAction* K_TaiheiBun;
    QAction* K_TeitenBun;
    QAction* K_SankakuBun;
    QAction* K_AreaData;
    QAction* K_AreaSyusei;
    QAction* K_AreaKeisan;
    QAction* K_AreaKeisanSyo;
    QAction* K_AreaSyukei;
    QAction* Kes_Tikukai;
    QAction* Kes_Tyuusin;
    QAction* kes_Gaiku;
    QAction* Kes_Kakuti;
    QAction* E_TenHeiko;
    QAction* E_TenDel;

    // Controls.
    QWidget* Toolbar0;       // the strip of the nine one-button toolbars
    QToolButton* Toolbar5;   // "Ｘ－Ｙチェンジ"
    QToolButton* Toolbar1;   // "全体表示"
    QToolButton* Toolbar2;   // "範囲拡大" (pressed while armed)
    QToolButton* Toolbar3;   // "拡大"
    QToolButton* Toolbar4;   // "縮小"
    QToolButton* Toolbar6;   // "座標ファイル"
    QToolButton* Toolbar7;   // "準備計算"
    QToolButton* Toolbar8;   // "距離測定"
    QToolButton* Toolbar9;   // "面積測定"
    ui::PictureBox* Picture1;
    QLabel* lbl_X;
    QLabel* lbl_Y;
    QComboBox* Combo1;       // grid pitch
    QCheckBox* Check1;       // "点名表示"
    QCheckBox* Check2;       // "面積表示"
    QPushButton* cmdHyouzi;  // "表示"
    QPushButton* cmdEND;     // "終了"

    // Window state.
    std::vector<plot::PlotEntry> points;   // the point table: entry i is point i
    plot::PlotExtent view;                 // ViewXMin .. ViewYMax
    plot::PlotMap map;                     // all 0 before the first fit
    int16_t AxisMode = 2;                   // 2 north up, 1 north to the right
    int16_t ZoomTool = 0;                   // 0 picking, 1 zoom rectangle armed, 2 after zoom in/out
    int16_t PlotReady = 0;                  // 1 once fitted to all points
    int16_t PickCount = 0;                  // pick path: PickPathX/Y[1 .. PickCount]
    std::vector<double> PickPathX{0.0};
    std::vector<float> PickPathY{0.0f};
    // The kind of line the line entry window writes (11 to 14), set by the line items.
    int16_t LineKind = 11;
    // The name proposed for the next registered point, shared by the block-point windows.
    std::string NextPointName;

    // The calculation windows while they are open (nullptr otherwise).
    frmL_KessenDataIn* lineEntry() const;
    frmL_Kyori* distanceWindow() const;
    frmL_Area* areaWindow() const;
    frmL_TSumikiri* straightCornerWindow() const;
    frmL_GaikuKyoku* curvePitchWindow() const;
    frmL_EnTyoku* straightCurveWindow() const;
    frmL_EnEn* twoCurveWindow() const;
    frmL_TeiBun* divisionWindow() const;
    frmL_SanBun* triangleWindow() const;
    frmL_AreaData* areaDataWindow() const;
    frmL_TenHenkou* renameWindow() const;
    frmL_TenSakuzyo* deleteWindow() const;
    parcel::forms::frmAreaKeisanPage* areaSettings() const;
    site::forms::frmKaniGosa* areaResults() const;
    // The open window that takes picks for a PlotTool code; nullptr when none is open.
    ui::Form* pickReceiver(int16_t plotTool) const;

    // Menu items.
    void Pointregistry_Click();
    void K_Tikukai_Click();
    void K_Prepcalc_Click();
    void K_Kyori_Click();
    void K_AreaSokutei_Click();
    void K_TyokuSumikiri_Click();
    void K_Kyoku_Click();
    void K_EnTyoku_Click();
    void K_EnEn_Click();
    // The four polygon divisions (PlotTool 120 to 123) and the triangle division.
    void K_Bunkatsu_Click(int16_t mode);
    void K_SankakuBun_Click();
    void K_AreaData_Click();
    void E_TenHeiko_Click();
    void E_TenDel_Click();
    void K_AreaSyusei_Click();
    void K_AreaKeisan_Click();
    void K_AreaKeisanSyo_Click();
    void K_AreaSyukei_Click();
    void Kes_Click(int16_t kind);   // 地区界 11, 中心線 12, 街区線 13, 画地線 14
    // Toolbars and commands.
    void Toolbar1_ButtonClick();
    void Toolbar2_ButtonClick();
    void Toolbar3_ButtonClick();
    void Toolbar4_ButtonClick();
    void Toolbar5_ButtonClick();
    void Toolbar6_ButtonClick();
    void Toolbar7_ButtonClick();
    void Toolbar8_ButtonClick();
    void Toolbar9_ButtonClick();
    void cmdHyouzi_Click();
    void Combo1_Click();
    void cmdEND_Click();
    // The picture's mouse, x and y in picture units.
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int button, int shift, double x, double y);
    void Picture1_MouseUp(int button, int shift, double x, double y);

    // Closes every calculation window that is open; PlotTool goes back to 0 and
    // InputRow to 1, so that later picks reach no closed window.
    void CloseCalcWindows();
    // The plot.
    void LoadPoints();
    // Fits the view to the named points and redraws; false when there was nothing to fit.
    bool FitAll();
    void Redraw(plot::PlotExtent& viewWindow);
    void DrawLines();
    void DrawParcelAreas();
    std::array<double, 4> SegmentToScreen(double X1, double Y1, double X2, double Y2);
    // Takes the red pick line off the picture.
    void erasePickLine();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;

private:
    QMenu* menu(QMenu* parent, const char* caption);
    QAction* item(QMenu* menu, const char* name, const char* caption, std::function<void()> handler);
    void startProgram(const char* exe);
    void zoomBy(double outward);
    void openReadOnlyInViewer(const char* fileName);
    // Opens a calculation window after the others are closed.
    template <class W>
    W* showCalcWindow(QPointer<W>& slot, int16_t plotTool = 0);

    bool started_ = false;     // the settings check and the site passed
    bool closing_ = false;     // the end question was answered Yes
    QPointer<frmL_KessenDataIn> lineEntry_;
    QPointer<frmL_Kyori> kyori_;
    QPointer<frmL_Area> area_;
    QPointer<frmL_TSumikiri> tSumikiri_;
    QPointer<frmL_GaikuKyoku> gaikuKyoku_;
    QPointer<frmL_EnTyoku> enTyoku_;
    QPointer<frmL_EnEn> enEn_;
    QPointer<frmL_TeiBun> teiBun_;
    QPointer<frmL_SanBun> sanBun_;
    QPointer<frmL_AreaData> areaData_;
    QPointer<frmL_TenHenkou> tenHenkou_;
    QPointer<frmL_TenSakuzyo> tenSakuzyo_;
    QPointer<parcel::forms::frmAreaKeisanPage> areaSettings_;
    QPointer<site::forms::frmKaniGosa> areaResults_;
};

}  // namespace zv::replotting

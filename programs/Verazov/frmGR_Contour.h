#pragma once
// "等高線グラフィックス": the view of the latest contour result of the method in the state.
// "表示" loads the contour points and draws the contours (index contours in their own
// colour, each index level labelled once), the spot heights with names and heights, and
// the break lines; the toolbar fits, zooms in steps or by a dragged rectangle and turns
// the view between north up and north to the right; the list lays a grid of crosses.
#include "contour/ContourGeneration.h"
#include "contour/SpotHeightTable.h"
#include "plot/PlotGeometry.h"
#include "ui/Form.h"

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace zv::ui {
class PictureBox;
}

namespace zv::verazov {

struct VerazovState;

class frmGR_Contour : public ui::Form {
    Q_OBJECT
public:
    explicit frmGR_Contour(VerazovState& state, QWidget* parent = nullptr);

    QWidget* Toolbar0;
    QToolButton* Toolbar5;   // "Ｘ－Ｙチェンジ"
    QToolButton* Toolbar1;   // "全体表示"
    QToolButton* Toolbar2;   // "範囲拡大" (pressed while armed)
    QToolButton* Toolbar3;   // "拡大"
    QToolButton* Toolbar4;   // "縮小"
    ui::PictureBox* Picture1;
    QLabel* lblSokuten;
    QLabel* lbl_X;
    QLabel* lbl_Y;
    QComboBox* Combo1;       // grid pitch
    QCheckBox* Check3;       // "点の表示"
    QCheckBox* Check1;       // "点名表示"
    QCheckBox* Check2;       // "標高表示"
    QCheckBox* Check4;       // "結線表示"
    QPushButton* cmdHyouzi;  // "表示"
    QPushButton* cmdEND;     // "終了"

    // Window state.
    plot::PlotExtent view;        // the part of the plane shown
    plot::PlotMap map;            // set by every fit of the picture
    int16_t orientation = 2;       // 2 north up, 1 north to the right
    int16_t zoomMode = 0;          // 0 none, 1 rectangle armed, 2 after a step zoom
    bool drawn = false;            // "表示" pressed at least once
    const std::vector<contour::LevelPoint>& contourPoints() const { return points_; }
    const std::vector<contour::SpotHeight>& spotHeights() const { return spots_; }
    double indexInterval() const { return interval_; }

    void cmdHyouzi_Click();
    void cmdEND_Click();
    void Toolbar1_ButtonClick();
    void Toolbar2_ButtonClick();
    void Toolbar3_ButtonClick();
    void Toolbar4_ButtonClick();
    void Toolbar5_ButtonClick();
    void Combo1_Click();
    void Check_Click();
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int button, int shift, double x, double y);
    void Picture1_MouseUp(int button, int shift, double x, double y);

    void FitAll();
    // The contour layer, then the spot heights and break lines, over the view window.
    void Redraw();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    void LoadContourPoints();
    void DrawContours();
    void DrawPoints();
    void DrawBreakLines();
    void ClearPicture();
    void zoomBy(double outward);
    bool maximised() const;

    VerazovState& state_;
    std::vector<contour::LevelPoint> points_;
    std::vector<contour::SpotHeight> spots_;
    double interval_ = 0;
    bool dragging_ = false;
    double pressX_ = 0, pressY_ = 0, lastX_ = 0, lastY_ = 0;
};

}  // namespace zv::verazov

#pragma once
// "座標点の展開": the one plot window of the suite. The caller sets PlotMode (the
// program-wide state) and shows the window modeless; loading reads that mode's site
// files into the plot table, fits all points into the 9000 x 6000 picture and draws
// them with their names, heights, connecting lines, grid and north arrow. Its toolbar
// fits, zooms and turns the view and opens the distance and area tools.
//
// Modes: 0 and 11 the point file (11 with the parcels); 13 radial results; 14 the
// control-point network; 15 the regression line; 16 the centreline; 17 spot heights
// with break lines; 18 cross-section point coordinates.
//
// Mouse picking and measuring plug in through Picture1_MouseDown/MouseMove/MouseUp,
// which have the window's whole state (plot table, map, orientation, zoom state, view
// window, picked positions) at hand.
#include "plot/frmG_Area.h"
#include "plot/frmG_Kyori.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotData.h"
#include "plot/PlotGeometry.h"
#include "ui/Form.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace zv::ui {
class MdiFrame;
class PictureBox;
}

namespace zv::plot {

class frmGR_Kakuti : public ui::Form, public PlotCanvas {
    Q_OBJECT
public:
    explicit frmGR_Kakuti(QWidget* parent = nullptr);
    ~frmGR_Kakuti() override;

    // The plot window that exists, if any (there is one at a time); the data windows
    // that erase the pick line or read the picks reach it through this.
    static frmGR_Kakuti* current();

    // Makes a plot window, gives it a program's settings, shows it in `frame` (or on its
    // own without one) and places it at (left, top) twips once it has loaded. Returns the
    // window, which deletes itself when unloaded (a load that fails unloads it at once).
    static QPointer<frmGR_Kakuti> openIn(ui::MdiFrame* frame, int left, int top,
                                         const std::function<void(frmGR_Kakuti&)>& settings = {});

    // A setting of the window: "ＣＡＮ" also closes this frame (the point plotter is a
    // frame around the plot and nothing more, so it ends with it).
    void setEndClosesFrame(QWidget* frame) { endClosesFrame_ = frame; }

    // A setting of the window: where a point's labels start, in picture units from the
    // centre of its mark, with the window maximised ([0]) and not ([1]).
    struct LabelPlacement {
        double nameX[2] = {60, 100}, nameY[2] = {-30, -70};
        double heightX[2] = {60, 100};
        double heightYBelowName[2] = {40, 80};  // "点名表示" ticked
        double heightYAlone[2] = {-30, -70};    // "点名表示" not ticked
    };
    void setLabelPlacement(const LabelPlacement& placement) { labels_ = placement; }
    // A setting of the window: the distance tool keeps its running total unrounded and
    // its total box cannot be typed into.
    void setExactDistanceTotal(bool exact) { exactTotal_ = exact; }
    // A setting of the window: whether the lines of the mode's file (parcels, break lines)
    // are drawn at this moment, asked at every redraw. A new set kept apart from the file
    // until its first write draws none of the file's old lines meanwhile.
    void setFileLinksShown(std::function<bool()> shown) { fileLinksShown_ = std::move(shown); }

    // Controls.
    QWidget* Toolbar0;
    QToolButton* Toolbar1;   // "全体表示"
    QToolButton* Toolbar2;   // "範囲拡大" (checkable: pressed while armed)
    QToolButton* Toolbar3;   // "拡大"
    QToolButton* Toolbar4;   // "縮小"
    QToolButton* Toolbar5;   // "Ｘ－Ｙチェンジ"
    QToolButton* Toolbar6;   // "距離測定"
    QToolButton* Toolbar7;   // "面積測定"
    ui::PictureBox* Picture1;
    QLabel* lbl_X;
    QLabel* lbl_Y;
    QComboBox* Combo1;
    QCheckBox* Check1;       // "点名表示"
    QCheckBox* Check2;       // "標高表示" ("追加距離表示" in mode 16)
    QPushButton* cmdHyouzi;  // "表示"
    QPushButton* cmdEnd;     // "ＣＡＮ"

    // Window state; everything is set anew when the window loads.
    PlotData data;                 // the plot table (entry n is data.entries[n - 1]) and known points
    PlotExtent view;               // the coordinate range the picture is fitted to
    PlotMap map;                   // filled by every redraw; all 0 before the first fit
    int16_t orientation = 2;       // 2 north up, 1 north to the right
    int16_t zoomState = 0;         // 0 normal (a click picks), 1 zoom rectangle armed, 2 after zoom in/out
    int16_t pickCount = 0;         // picked positions: pickX[1..pickCount], pickY[1..pickCount]
    std::vector<double> pickX{0.0};
    std::vector<float> pickY{0.0f};

    int entryCount() const { return static_cast<int>(data.entries.size()); }
    PlotEntry& entry(int n) { return data.entries.at(static_cast<size_t>(n - 1)); }
    bool maximised() const;

    // The tool windows while they exist (they may be unloaded).
    frmG_Kyori* distanceTool() const { return kyori_; }
    frmG_Area* areaTool() const { return area_; }
    // Closes the distance and area tools (windows of their own); with `plotToo`, the plot.
    void unloadWithTools(bool plotToo = true) override;
    ui::PictureBox& pickPicture() override { return *Picture1; }

    // Event handlers.
    void Combo1_Click();
    void cmdHyouzi_Click();
    void Toolbar1_ButtonClick();
    void Toolbar2_ButtonClick();
    void Toolbar3_ButtonClick();
    void Toolbar4_ButtonClick();
    void Toolbar5_ButtonClick();
    void Toolbar6_ButtonClick();
    void Toolbar7_ButtonClick();
    void cmdEnd_Click();
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int button, int shift, double x, double y);
    void Picture1_MouseUp(int button, int shift, double x, double y);

    // Fits the view to every point that is not an empty slot and redraws.
    void FitAll();
    // Refits the map to the view window and draws grid, north arrow, lines and marks.
    void Redraw(PlotExtent& viewWindow);
    // The connecting lines of the mode (parcels, break lines, directions, regression line).
    void DrawLinks();
    // Two coordinate pairs, the ends of a line, in picture units (x1, y1, x2, y2).
    std::array<double, 4> ToScreen(double x1, double y1, double x2, double y2);

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    void loadMode();
    void drawMarks();
    void zoomBy(double outward);
    // Connects a window's unloading to erasing the red lines drawn for its picks; a tool's
    // PlotTool code (115, 119) goes back to 0 with it.
    void eraseThePickLineWith(ui::Form* window, int16_t plotTool = 0);

    int16_t mode_ = 0;
    QPointer<frmG_Kyori> kyori_;
    // The last window a pick was handed to, whose unloading erases the red lines.
    QPointer<ui::Form> pickTaker_;
    QPointer<frmG_Area> area_;
    QPointer<QWidget> endClosesFrame_;
    LabelPlacement labels_;
    bool exactTotal_ = false;
    std::function<bool()> fileLinksShown_;
};

}  // namespace zv::plot

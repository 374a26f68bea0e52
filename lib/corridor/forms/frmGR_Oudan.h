#pragma once
// "断面グラフィックス": the section graphics window. It draws one result file of the site:
// a whole longitudinal profile, or one station of cross-sections at a time, stepping from
// station to station or to the station typed in the box. The picture shows the frame on
// whole metres with its ticks, grid and numbers, the ground or the profile lines, piles,
// point codes, the lowest bed, the high-water and water-surface lines; the toolbar fits
// the whole, zooms to a dragged rectangle and zooms in and out; the list sets the
// vertical exaggeration. Nothing is written. Open it through showSectionGraphics
// (SectionGraphics.h); the mode is taken from SurveyKind and ViewKind while it loads.
#include "corridor/forms/SectionGraphics.h"
#include "corridor/SectionGraphicsData.h"
#include "ui/Form.h"

#include <QPointF>

#include <cstdint>
#include <map>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zv::ui {
class PictureBox;
}

namespace zv::corridor::forms {

class frmGR_Oudan : public ui::Form {
    Q_OBJECT
public:
    explicit frmGR_Oudan(SectionGraphicsOptions options = {}, QWidget* parent = nullptr);

    QWidget* Toolbar0;
    QToolButton* Toolbar1;   // "全体表示"
    QToolButton* Toolbar2;   // "範囲拡大" (two-state)
    QToolButton* Toolbar3;   // "拡大"
    QToolButton* Toolbar4;   // "縮小"
    ui::PictureBox* Picture1;
    QComboBox* Combo1;       // exaggeration
    QCheckBox* Check1;       // "方眼有り"
    QGroupBox* Frame2;       // the station entry (cross-section views)
    QLabel* lbl_RD;
    QLineEdit* txtRD_Sokuten;
    QPushButton* cmdHyouzi;
    QPushButton* cmdEND;
    // Labels inside the picture, placed in picture units.
    QLabel* lblSokuten;
    QLabel* lblDate;
    QLabel* lblDL;
    QLabel* lblSaisin;
    QLabel* lblLP;
    QLabel* lblRP;
    QLabel* lblGH;
    QLabel* lblPHWL;
    QLabel* lblHataMsg;

    // Window state.
    corridor::section_graphics::Mode DispMode = corridor::section_graphics::kNoMode;
    corridor::section_graphics::Tables tables;    // what is drawn
    corridor::section_graphics::Mapping map;      // zero until the first display
    int16_t ZoomFlag = 0;
    std::string CurSokuten, ReqSokuten;          // 13 characters
    int16_t LastSeqNo = 0;
    bool RouteVariant() const { return options_.RouteVariant; }

    void cmdHyouzi_Click();
    void cmdEnd_Click();
    void Toolbar1_ButtonClick();
    void Toolbar2_ButtonClick();
    void Toolbar3_ButtonClick();
    void Toolbar4_ButtonClick();
    void Combo1_Click();
    void Check1_Click();
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int button, int shift, double x, double y);
    void Picture1_MouseUp(int button, int shift, double x, double y);

    // Fits the mapping to the rectangle (metres) and draws; a rectangle without width or
    // height, or an exaggeration of 0, leaves the picture as it is.
    void FitRange(double xmin, double ymin, double xmax, double ymax);
    // Draws the tables with the mapping as it stands (nothing before the first display).
    void Redraw();
    // Clears the picture and the labels inside it.
    void ClearPicture();
    // Ends a range-zoom drag on `form`'s picture, taking its box away.
    static void GR_KessenEND(frmGR_Oudan& form);

    // Where a label inside the picture stands (picture units, its top left corner).
    QPointF labelPosition(const QLabel* label) const;
    // Whether the window is maximised (the number offsets depend on it).
    bool maximised() const;

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    void ShowData();
    void EndOfFile();
    void DrawFrameAndLabels(const corridor::section_graphics::Frame& f);
    void DrawHeightLabels(const corridor::section_graphics::Frame& f);
    void DrawDistanceLabels(const corridor::section_graphics::Frame& f);
    void DrawPoints(const corridor::section_graphics::Frame& f);
    void DrawStationMark(int i, int column, const corridor::section_graphics::Frame& f);
    void DrawCodeLabel(int i);
    void DrawPile(double px, double py);
    void DrawHighWater(const corridor::section_graphics::Frame& f);
    void ReadWaterPoints();
    void printAt(double left, double top, const std::string& text, uint32_t color);
    void placeLabel(QLabel* label, double left, double top, const std::string& caption);
    void moveLabel(QLabel* label, double left, double top);
    double labelWidth(const QLabel* label) const;
    std::string titleStation() const;
    bool section() const { return !corridor::section_graphics::isProfile(DispMode); }

    SectionGraphicsOptions options_;
    std::map<const QLabel*, QPointF> placed_;
    int labelToggle_ = 0;
    bool dragging_ = false;
    double startX_ = 0, startY_ = 0, lastX_ = 0, lastY_ = 0;
};

}  // namespace zv::corridor::forms

#pragma once
// The curve window of the river volume programs: the height-area curve of each river
// section (section characteristics, CurveKind 1), the height-volume curve of a
// reservoir (CurveKind 2) and the two storage-effect curves of an erosion-control dam
// (CurveKind 3). The program's step panel sets CurveKind and checks the curve file
// before it opens the window; the window reads the file again at each "表示" and draws
// the curve with a graduated grid. In the section mode "表示" steps through the
// sections one by one.
#include "ui/Form.h"

#include <QPointF>

#include <map>
#include <string>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::ui {
class PictureBox;
}
namespace zv::hydraulics::curve {
struct CurveTable;
struct CurveScale;
}  // namespace zv::hydraulics::curve

namespace zv::hydraulics::forms {

class frmGR_K_HA : public ui::Form {
    Q_OBJECT
public:
    explicit frmGR_K_HA(QWidget* parent = nullptr);

    ui::PictureBox* Picture1;
    QLabel* lblSokuten;
    QLabel* lbl_V;
    QLabel* lbl_H;
    QLabel* lbl_DL;
    QLabel* lbl_Hanrei1;
    QLabel* lbl_Hanrei2;
    QFrame* Line1;
    QFrame* Line2;
    QGroupBox* Frame1;
    QLineEdit* txtRD_Sokuten;
    QPushButton* cmdHyouzi;
    QPushButton* cmdEnd;

    void cmdHyouzi_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    void ClearPlot();
    void drawGrid(int kind, const hydraulics::curve::CurveScale& s);
    void drawCurve(const hydraulics::curve::CurveTable& t, size_t n, const hydraulics::curve::CurveScale& s,
                   uint32_t color, const char* unit);
    // A label of the picture with its top left at a point of the drawing area.
    void placeLabel(QLabel* label, double x, double y);
    void placeLine(QFrame* line, double x1, double x2, double y);
    // Prints a text starting at x, or further left where it would run past the picture's
    // right edge.
    void printInside(double x, double y, const std::string& text);
    void endOfDisplay();

    // Where each shown label stands in the drawing, to place it again when the picture
    // takes a new size.
    std::map<QLabel*, QPointF> placed_;
};

}  // namespace zv::hydraulics::forms

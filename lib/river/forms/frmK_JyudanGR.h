#pragma once
// "河川縦断グラフィックス": the line-choice panel of the river longitudinal view. The
// section graphics window asks it, each time it draws the view, which lines to draw:
// every line while "全部表示" is checked, otherwise only the lines whose boxes are
// checked. A small tool window kept above the others, beside the graphics window.
#include "ui/Controls.h"
#include "ui/Form.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QPushButton;

namespace zv::river::forms {

class frmK_JyudanGR : public ui::Form {
    Q_OBJECT
public:
    // `owner` (the program's frame) keeps the panel and closes it with itself.
    explicit frmK_JyudanGR(QWidget* owner = nullptr);

    static constexpr const char* Caption = "河川縦断グラフィックス";

    // The lines of the view by their box: 1 planned embankment, 2 planned high water
    // level, 3 planned bed, 4 lowest bed, 5 left levee, 6 right levee, 7 left inland
    // ground, 8 right inland ground, 9 mean bed.
    enum Line { PlanLevee = 1, PlanHWL, PlanBed, LowestBed, LeftLevee, RightLevee, LeftInland, RightInland, MeanBed };

    QGroupBox* Frame1;
    ui::ControlArray<QCheckBox> Check0;   // 0 "全部表示", 1 to 9 the lines
    ui::ControlArray<QFrame> Line1;       // 1 to 9: the legend of each line in its colour
    QPushButton* cmdCAN;

    // Box 0 sets every box to its own new state; another box changes only itself.
    void Check0_Click(int index);
    void cmdCAN_Click();

    // Whether the view draws line `line` (1 to 9).
    bool showsLine(int line) const;

    // The legend colour of line `line` (1 to 9), 0x00BBGGRR.
    static uint32_t lineColor(int line);

protected:
    void Form_Load() override;
};

// The panel open for `owner` (the program's frame), or nullptr: the graphics window
// finds it there when it draws the longitudinal view.
frmK_JyudanGR* openLineChoice(const QWidget* owner);
// Whether the longitudinal view draws line `line`: every line when no panel is open.
bool longitudinalLineShown(const frmK_JyudanGR* panel, int line);

}  // namespace zv::river::forms

/*
 * Builds the line-choice panel and answers which lines the longitudinal view draws. One table
 * supplies captions and colours, and its index is at the same time the number of the box, of the
 * legend and of the line, so its order must not change on its own. The drawing side finds the
 * panel with openLineChoice and passes the result, which may be null, to longitudinalLineShown.
 */
#include "river/forms/frmK_JyudanGR.h"

#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>

namespace zv::river::forms {

namespace {

struct LineItem {
    const char* caption;
    uint32_t color;
};

// Box 0 and the nine lines, in the order of the boxes.
constexpr LineItem kItems[10] = {{"全部表示", 0},
                                 {"計画築堤高", ui::RGB(0, 255, 0)},
                                 {"計画高水位", ui::RGB(0, 0, 255)},
                                 {"計画河床高", ui::RGB(224, 224, 224)},
                                 {"最低河床高", ui::RGB(255, 0, 255)},
                                 {"左岸堤防高", ui::RGB(0, 255, 255)},
                                 {"右岸堤防高", ui::RGB(255, 128, 0)},
                                 {"左岸提内地盤高", ui::RGB(0, 0, 255)},
                                 {"右岸提内地盤高", ui::RGB(0, 255, 0)},
                                 {"平均河床高", ui::RGB(255, 255, 0)}};

}  // namespace

frmK_JyudanGR::frmK_JyudanGR(QWidget* owner) : ui::Form(owner)
{
    setObjectName("frmK_JyudanGR");
    setCaption(Caption);
    setFont(ui::japaneseFont(9));
    ui::makeTopmostToolWindow(this);

    Frame1 = ui::makeFrame(this, "Frame1", "表示する項目", {120, 30, 2460, 3060});
    for (int i = 0; i <= 9; ++i) {
        // Rows are 280 twips apart: box 9 starts at 240 + 9 * 280 = 2760 and ends at 3015, just
        // inside the frame's height of 3060.
        const int top = 240 + i * 280;
        QCheckBox* box = ui::makeCheck(Frame1, ui::arrayName("Check0", i), kItems[i].caption, {180, top, 1620, 255});
        box->setChecked(true);
        Check0.add(i, box);
        // The signal is clicked, which setChecked does not emit, so the boxes set by Check0_Click
        // do not call the handler again. The index is captured by value because the loop variable
        // is gone when the click comes.
        connect(box, &QCheckBox::clicked, this, [this, i] { Check0_Click(i); });
        // Box 0 stands for all lines and has no colour of its own, so Line1 has no element 0.
        if (i == 0)
            continue;
        auto* legend = new QFrame(Frame1);
        legend->setObjectName(QString::fromStdString(ui::arrayName("Line1", i)));
        legend->setAutoFillBackground(true);
        ui::setBackColor(legend, kItems[i].color);
        ui::placeTwips(legend, {1860, top + 105, 450, 45});
        Line1.add(i, legend);
    }
    cmdCAN = ui::makeButton(this, "cmdCAN", "ＣＡＮ", {840, 3150, 1140, 360});
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

void frmK_JyudanGR::Form_Load() { ui::SetWinPos(this, 12180, 2100, 2820, 4005); }

void frmK_JyudanGR::Check0_Click(int index)
{
    if (index != 0)
        return;
    const bool all = Check0[0]->isChecked();
    for (int i = 1; i <= 9; ++i)
        Check0[i]->setChecked(all);
}

void frmK_JyudanGR::cmdCAN_Click() { unload(); }

bool frmK_JyudanGR::showsLine(int line) const
{
    // Index 0 is refused too: it is a box but not a line.
    if (line < 1 || line > 9)
        throw text::RuntimeError::of(text::err::Subscript);
    return Check0[0]->isChecked() || Check0[line]->isChecked();
}

uint32_t frmK_JyudanGR::lineColor(int line)
{
    if (line < 1 || line > 9)
        throw text::RuntimeError::of(text::err::Subscript);
    return kItems[line].color;
}

frmK_JyudanGR* openLineChoice(const QWidget* owner)
{
    if (!owner)
        return nullptr;
    // A panel can still be a child of the owner after it was unloaded, so those not loaded are
    // passed over.
    for (frmK_JyudanGR* panel : owner->findChildren<frmK_JyudanGR*>(Qt::FindDirectChildrenOnly))
        if (panel->isLoaded())
            return panel;
    return nullptr;
}

bool longitudinalLineShown(const frmK_JyudanGR* panel, int line)
{
    // The null test must come first, as the later terms use the panel.
    return !panel || !panel->isLoaded() || panel->showsLine(line);
}

}  // namespace zv::river::forms

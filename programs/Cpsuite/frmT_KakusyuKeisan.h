#pragma once
// "基準点測量 各種計算": the calculation menu of the reductions and checks, run from the top
// down. Its first step rebuilds the reduced observations (vertical-angle correction, the
// known points, their check and the approximate coordinates) and clears every later
// result and step flag; the later steps test the flags of the steps they need.
#include "site/forms/frmKaniGosa.h"
#include "ui/Form.h"

#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::cpsuite {

class frmT_Suihei;
class frmT_Hensin;
class frmT_Koutei;

class frmT_KakusyuKeisan : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_KakusyuKeisan(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmT_KakusyuKeisan() override;

    ui::Panel* SSPanel[7];   // 1 to 6
    QPushButton* cmdKoudo;
    QPushButton* cmdKotei;
    QPushButton* cmdKyori;
    QPushButton* cmdHen;
    QPushButton* cmdZahyou;
    QPushButton* cmdEnd;
    QLabel* Label1;
    QLabel* Label2;

    void cmdKoudo_Click();
    void cmdKotei_Click();
    void cmdKyori_Click();
    void cmdHen_Click();
    void cmdZahyou_Click();
    void cmdEnd_Click();
    // Colours the panel of the pressed step and closes the windows of the other steps.
    void HighlightPanel(int panel);

    // The frame's plot button: hidden while the vertical angles are being corrected, shown
    // again once the correction has succeeded (the plot needs the corrected records).
    std::function<void(bool)> showPlotButton;

    site::forms::frmKaniGosa* resultList() const { return list_; }
    frmT_Suihei* horizontalCheckMenu() const;
    frmT_Hensin* eccentricMenu() const;
    frmT_Koutei* heightCheckMenu() const;

protected:
    void Form_Load() override;

private:
    // False, after the box, when the height check or the distance correction has not run.
    bool LaterStepsMayRun();
    // Writes the new-point list: false when the check that needs it must not open.
    bool ListNewPoints();
    void closeSteps();

    ui::MdiFrame* frame_;
    QPointer<site::forms::frmKaniGosa> list_;
    QPointer<frmT_Suihei> suihei_;
    QPointer<frmT_Hensin> hensin_;
    QPointer<frmT_Koutei> koutei_;
};

}  // namespace zv::cpsuite

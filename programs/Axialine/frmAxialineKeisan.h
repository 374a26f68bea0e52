#pragma once
// "中心線・幅杭座標計算": the computation step. The user chooses the range (centreline
// alone or with width stakes), the station names ("NO." or "STA"), the station and
// calculation pitch and the first page of the books; "計算開始" records the choices in
// "AxialineYouso.sav", records the route name, runs the centreline computation and makes
// the coordinate book. "結果表示" shows the computed points in the plot window.
#include "plot/frmGR_Kakuti.h"
#include "ui/Form.h"

#include <QPointer>

#include <string>

class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class MdiFrame;
}

namespace zv::axialine {

class frmAxialineKeisan : public ui::Form {
    Q_OBJECT
public:
    explicit frmAxialineKeisan(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmAxialineKeisan() override;

    QLineEdit* txtRosen;
    QGroupBox* Frame1;   // "計算の範囲"
    QRadioButton* Option1;
    QRadioButton* Option2;
    QGroupBox* Frame2;   // "測点名"
    QRadioButton* optNO;
    QRadioButton* optSTA;
    QGroupBox* Frame3;   // "測点ピッチ"
    QRadioButton* opt10;
    QRadioButton* opt20;
    QRadioButton* opt40;
    QRadioButton* opt50;
    QRadioButton* opt100;
    QLineEdit* txtPitch;
    QLineEdit* txtPage;
    QProgressBar* ProgressBar1;
    QPushButton* cmdStart;
    QPushButton* cmdKekka;
    QPushButton* cmdEnd;

    void optPitch_Click(double pitch);
    void optNO_Click();
    void optSTA_Click();
    void txtPitch_Enter();
    void cmdStart_Click();
    void cmdKekka_Click();
    void cmdEnd_Click();

    const std::string& RouteName() const { return RouteName_; }
    double StationPitch() const { return StationPitch_; }
    // The plot of the results while it is open.
    plot::frmGR_Kakuti* plotWindow() const { return plot_; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closePlot();

    ui::MdiFrame* frame_;
    QPointer<plot::frmGR_Kakuti> plot_;
    std::string RouteName_;
    double StationPitch_ = 20;
};

}  // namespace zv::axialine

#pragma once
// "放射観測点の計算": the calculation step. It shows what the run works on (work name, data
// file, coordinate system, book title), takes the run's settings (mean elevation and mean
// geoid height of the work area, whether heights are output, the first page of the
// books), runs the radial calculation with its progress and summary, and opens the plot
// of the results.
#include "plot/frmGR_Kakuti.h"
#include "ui/Form.h"

#include <QPointer>

#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class MdiFrame;
}

namespace zv::radialobs {

class frmRadialobsKeisan : public ui::Form {
    Q_OBJECT
public:
    explicit frmRadialobsKeisan(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmRadialobsKeisan() override;

    QPlainTextEdit* txtSagyou;
    QLineEdit* txtFileName;
    QLineEdit* txtArea;
    QLabel* lblTitle;
    QGroupBox* Frame1;
    QLineEdit* txtH;
    QLineEdit* txtHg;
    QGroupBox* Frame2;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QLineEdit* txtPage;
    QProgressBar* ProgressBar1;
    QLabel* Label5;
    QListWidget* List1;
    QPushButton* cmdKaisi;
    QPushButton* cmdKekka;
    QPushButton* cmdEnd;

    void cmdKaisi_Click();
    void cmdKekka_Click();
    void cmdEnd_Click();

    const std::string& BookTitle() const { return BookTitle_; }
    int ResultMode() const { return ResultMode_; }
    int DataLineCount() const { return DataLineCount_; }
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
    std::string BookTitle_;
    int ResultMode_ = 3;
    int DataLineCount_ = 0;
};

}  // namespace zv::radialobs

#pragma once
// "放射観測点 データ作成": hand entry of one instrument station at a time — station name,
// instrument height and its sights in a grid (the backsight first) — each write adding
// one block to "Radialobs_Data.dat".
#include "ui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zv::ui {
class Grid;
}

namespace zv::radialobs {

struct RadialobsState;

class frmRadialobsDataIn : public ui::Form {
    Q_OBJECT
public:
    explicit frmRadialobsDataIn(RadialobsState& state, QWidget* parent = nullptr);

    QPlainTextEdit* txtSagyou;
    QLineEdit* txtArea;
    QLineEdit* txtFileName;
    QComboBox* Combo1;
    QLineEdit* txtKiten;
    QLineEdit* txtIh;
    ui::Grid* SS1;
    QLabel* Label4;
    QPushButton* cmdWrite;
    QPushButton* cmdTuika;
    QPushButton* cmdOneClear;
    QPushButton* cmdAllClear;
    QPushButton* cmdEnd;

    void cmdWrite_Click();
    void cmdTuika_Click();
    void cmdOneClear_Click();
    void cmdAllClear_Click();
    void cmdEnd_Click();
    // The Enter key in the station box: the name padded or cut to 10 display columns.
    void txtKiten_Enter();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RadialobsState& state_;
};

}  // namespace zv::radialobs

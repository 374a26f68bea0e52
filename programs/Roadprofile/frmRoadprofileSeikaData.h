#pragma once
// "縦断測量  成果表データ作成": a finished longitudinal results table typed by hand, one
// station a row (added distance, ground height, pile-head height), for a route whose
// profile was not levelled here. "書き込み" writes "RoadprofileSeikaData.dat" in the line
// layout of the results file and closes the window; "キャンセル" closes it writing
// nothing. The data menu deletes an old table before it opens this window, so the grid
// always starts empty.
#include "ui/Form.h"

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace zv::ui {
class Grid;
class Panel;
}  // namespace zv::ui

namespace zv::roadprofile {

class frmRoadprofileSeikaData : public ui::Form {
    Q_OBJECT
public:
    explicit frmRoadprofileSeikaData(QWidget* parent = nullptr);

    static constexpr const char* Caption = "縦断測量  成果表データ作成";
    static constexpr int kRows = 500;

    ui::Panel* SSPanel1;
    QLineEdit* txtSagyou;
    QTextEdit* txtRosenMei;
    QLineEdit* txtFileName;
    ui::Grid* SS1;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QPushButton* cmdTuika;
    QPushButton* cmdOneClear;
    QPushButton* cmdAllClear;
    QPushButton* cmdWrite;
    QPushButton* cmdEND;

    void txtRosenMei_KeyPress(int& key);
    void txtRosenMei_GotFocus();
    void cmdTuika_Click();
    void cmdOneClear_Click();
    void cmdAllClear_Click();
    void cmdWrite_Click();
    void cmdEND_Click();

protected:
    void Form_Load() override;

private:
    std::string routeNameText() const;
};

}  // namespace zv::roadprofile

#pragma once
// "河川縦断データ作成": the longitudinal step panel. "横断データの整理" completes the
// station records from the section results and the marker table and computes the mean
// bed heights report; "河川縦断データ作成" opens the dialog that writes the longitudinal
// data. Each button marks its panel cyan and closes the dialog first.
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::rivsection {

class frmK_JyudanData;

class frmK_Jyudan : public ui::Form {
    Q_OBJECT
public:
    explicit frmK_Jyudan(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmK_Jyudan() override;

    static constexpr const char* Caption = "河川縦断データ作成";

    ui::Panel* SSPanel[4];   // 1 to 3
    QPushButton* cmdSeiri;
    QPushButton* cmdJyudan;
    QPushButton* cmdEnd;

    void cmdSeiri_Click();
    void cmdJyudan_Click();
    void cmdEnd_Click();

    void SelectStep(int panel);

    // The dialog while it is open (nullptr otherwise).
    frmK_JyudanData* dialog() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    ui::MdiFrame* frame_;
    QPointer<frmK_JyudanData> dialog_;
};

}  // namespace zv::rivsection

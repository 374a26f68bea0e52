#pragma once
// "偏心補正計算": the eccentric step of the calculation menu. Its buttons make the entry
// data (frmT_HensinData), show the data file, run the correction with the height check
// after it, and close the panel. The step is recorded done only when both succeeded.
#include "frmT_HensinData.h"
#include "site/forms/frmKaniGosa.h"
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::cpsuite {

class frmT_Hensin : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_Hensin(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmT_Hensin() override;

    ui::Panel* SSPanel[5];  // 1 to 4
    QPushButton* cmdDataIn;
    QPushButton* cmdSyusei;
    QPushButton* cmdKeisan;
    QPushButton* cmdEnd;

    void cmdDataIn_Click();
    void cmdSyusei_Click();
    void cmdKeisan_Click();
    void cmdEnd_Click();
    // Colours the panel of the pressed button and closes the entry window.
    void HighlightPanel(int panel);

    frmT_HensinData* entryWindow() const { return data_; }
    site::forms::frmKaniGosa* resultList() const { return list_; }

protected:
    void Form_Load() override;

private:
    void closeEntry();

    ui::MdiFrame* frame_;
    QPointer<frmT_HensinData> data_;
    QPointer<site::forms::frmKaniGosa> list_;
};

}  // namespace zv::cpsuite

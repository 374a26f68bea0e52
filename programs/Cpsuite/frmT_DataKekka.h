#pragma once
// "簡易網データ作成": the data menu of the simple adjustment. It opens the entry window
// (after discarding the former entry and input when the user agrees), shows the entry
// file and the adjustment input in the viewer, and builds the input "KaniData.dat".
#include "frmT_KaniData.h"
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::cpsuite {

class frmT_DataKekka : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_DataKekka(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmT_DataKekka() override;

    ui::Panel* SSPanel[5];   // 1 to 4
    QPushButton* cmdDataIn;
    QPushButton* cmdDataMi;
    QPushButton* cmdKibo;
    QPushButton* cmdKiboMi;
    QPushButton* cmdEnd;

    void cmdDataIn_Click();
    void cmdDataMi_Click();
    void cmdKibo_Click();
    void cmdKiboMi_Click();
    void cmdEnd_Click();
    // Colours the pressed step's panel light yellow, the others the button face, and
    // closes the entry window and the plot.
    void MarkButton(int panel);

    frmT_KaniData* entryWindow() const { return entry_; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void closeSteps();

    ui::MdiFrame* frame_;
    QPointer<frmT_KaniData> entry_;
};

}  // namespace zv::cpsuite

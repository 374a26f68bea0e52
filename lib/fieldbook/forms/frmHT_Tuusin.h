#pragma once
// "電子野帳データ取り込み", first step: where the field-book data comes from — a file
// the user chooses, the serial-port monitor or the terminal program. Each choice
// (re)opens the second step, frmHT_Data, beside this window.
//
// The calling window sets HTModel and HTDataKind, sets this window's left edge and shows
// it without waiting; closing this window closes the second step too.
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
}

namespace zv::fieldbook::forms {

class frmHT_Data;

class frmHT_Tuusin : public ui::Form {
    Q_OBJECT
public:
    // `frame`: the program's frame that shows the second step as its child (null: the
    // second step is a window of its own).
    explicit frmHT_Tuusin(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);

    ui::Panel* SSPanel1;
    ui::Panel* SSPanel2;
    ui::Panel* SSPanel3;
    ui::Panel* SSPanel4;
    QPushButton* cmdFileSitei;
    QPushButton* cmdSernavisor;
    QPushButton* cmdHypertrm;
    QPushButton* cmdEnd;

    void cmdFileSitei_Click();
    void cmdSernavisor_Click();
    void cmdHypertrm_Click();
    void cmdEnd_Click();

    // Marks the chosen panel and closes the second step if it is open.
    void MarkPanel(ui::Panel* panel);
    // The second step while it is open (null otherwise).
    frmHT_Data* dataWindow() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void openData(int source);
    void unloadData();

    ui::MdiFrame* frame_;
    QPointer<frmHT_Data> data_;
};

}  // namespace zv::fieldbook::forms

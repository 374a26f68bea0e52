#pragma once
// The spreadsheet panel of the field book ("水準測量手簿の作成", SheetKind 1) and of the
// observation result table ("観測成果表の作成", SheetKind 2): a fresh copy of the blank
// workbook into the site folder, or the site copy opened in the spreadsheet program.
#include "ui/Form.h"

#include <QPointer>

class QLabel;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::heightnet {

struct HeightnetState;

// "水準測量 観測成果表作成": the decimals of the heights of the observation result table.
class frmLevelKansokuSeikaDa : public ui::Form {
    Q_OBJECT
public:
    explicit frmLevelKansokuSeikaDa(HeightnetState& state, QWidget* parent = nullptr);

    QLabel* lblMSG;
    QRadioButton* Option2;  // ４位 ： １級水準測量
    QRadioButton* Option1;  // ３位 ： ２級水準測量以下
    QPushButton* cmdCAN;

    void Option2_Click();
    void Option1_Click();
    void cmdCAN_Click();

    // Replaces the site copy by the template of LevelDecimals and reports "作成終了"; a
    // missing template gives the error box and leaves the site copy as it was.
    void CopyResultTemplate();

protected:
    void Form_Load() override;

private:
    HeightnetState& state_;
};

class frmLevelKansokuSeika : public ui::Form {
    Q_OBJECT
public:
    frmLevelKansokuSeika(HeightnetState& state, ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmLevelKansokuSeika() override;

    ui::Panel* SSPanel[3];
    QPushButton* cmdSinki;
    QPushButton* cmdSyusei;
    QPushButton* cmdEnd;

    void cmdSinki_Click();
    void cmdSyusei_Click();
    void cmdEnd_Click();

    void HighlightStep(int index);
    frmLevelKansokuSeikaDa* decimalsWindow() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    HeightnetState& state_;
    ui::MdiFrame* frame_;
    QPointer<frmLevelKansokuSeikaDa> decimals_;
};

}  // namespace zv::heightnet

#pragma once
// "回帰直線の計算": the regression program. The frame runs the start of a calculation
// program and shows the step panel frmLinefitter: "データ 作成" (the data editor),
// "データ 修正・出力", "回帰直線の計算", "結果グラフィックス" (the shared plot window in
// its regression kind, with this program's label placement and distance total),
// "計算結果表示・出力" and "終了". A toolbar button starts the point-file program.
#include "ui/Form.h"
#include "ui/MdiFrame.h"

#include <QPointer>

#include <vector>

class QAction;
class QPushButton;

namespace zv::ui {
class Panel;
}
namespace zv::plot {
class frmGR_Kakuti;
}

namespace zv::linefitter {

class frmLinefitterData;

class frmLinefitter : public ui::Form {
    Q_OBJECT
public:
    frmLinefitter(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmLinefitter() override;

    std::vector<ui::Panel*> panels;  // SSPanel1 ... SSPanel6
    QPushButton* cmdData;            // "データ 作成"
    QPushButton* cmdDataSyuusei;     // "データ 修正・出力"
    QPushButton* cmdKeisan;          // "回帰直線の計算"
    QPushButton* cmdGR;              // "結果グラフィックス"
    QPushButton* cmdKekka;           // "計算結果表示・出力"
    QPushButton* cmdEnd;             // "終了"

    void cmdData_Click();
    void cmdDataSyuusei_Click();
    void cmdKeisan_Click();
    void cmdGR_Click();
    void cmdKekka_Click();
    void cmdEND_Click();
    // Paints the step panels but the last in the button face and `panel` green, and
    // closes the data editor and the plot window with its tools.
    void MarkStep(ui::Panel* panel);

    plot::frmGR_Kakuti* plotWindow() const;

protected:
    void Form_Load() override;

private:
    ui::MdiFrame* frame_;
    QPointer<plot::frmGR_Kakuti> plot_;
};

class MDILinefitter : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDILinefitter(QWidget* parent = nullptr);
    ~MDILinefitter() override;

    QAction* Toolbar1;
    void Toolbar1_ButtonClick();
    frmLinefitter* stepPanel() const;

protected:
    void MDIForm_Load() override;
    void MDIForm_Unload(bool& cancel) override;

private:
    QPointer<frmLinefitter> panel_;
};

}  // namespace zv::linefitter

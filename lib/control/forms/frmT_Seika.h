#pragma once
// "基準点測量 成果表" (result-table menu): after an adjustment, leads through the attribute
// data, the comment lines, the result table that fits the adjustment kind and grade of
// "T_Toukyu.sav" (the grade 1/2 sheets, the ruled 3rd/4th grade table with or without
// S・T, or the simple-adjustment table with its S・T page and result formats), its display
// and the result numeric data. Each button closes the windows an earlier one left open.
#include "ui/Form.h"

#include <QPointer>

#include <functional>
#include <string>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::control::forms {

class frmGenmituSeika;
class frmT_SeikaComment;
class frmTrv_成果数値;

// The table steps of the menu that other windows use too (the results list shows the
// tables); each reads gs().AdjustKind and GradeCode.
namespace T_Seika {
// The table of the current kind and grade ("" when none fits).
std::string tableFileOf(int adjustKind, int gradeCode);
// AbortFlag 1 after the box "成果表が作成されていません。" when the table is missing.
void CheckTablesExist();
// Grades 1, 2, 等級以外, 地籍図根三角: the sheets stay writable; the ruled tables are made
// read-only and shown after the line-spacing reminder.
void ShowRigorousTable();
void ShowSimpleTable();
}  // namespace T_Seika

class frmT_Seika : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_Seika(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmT_Seika() override;

    ui::Panel* SSPanel[8];   // 1 to 7
    QPushButton* cmdZokuseiData;
    QPushButton* cmdZokuseiSyusei;
    QPushButton* cmdComment;
    QPushButton* cmdSeika;
    QPushButton* cmdSeikaMi;
    QPushButton* cmdSeikaSuuti;
    QPushButton* cmdEnd;

    void cmdZokuseiData_Click();
    void cmdZokuseiSyusei_Click();
    void cmdComment_Click();
    void cmdSeika_Click();
    void cmdSeikaMi_Click();
    void cmdSeikaSuuti_Click();
    void cmdEnd_Click();

    // The result formats of the rigorous adjustment, run by the S・T menu after its tables
    // (none: the tables alone).
    void setRigorousFormatWriter(std::function<void()> writer) { rigorousFormats_ = std::move(writer); }

    // The plot the S・T data window's "基準点網図" shows (none: the control-point plot).
    void setStPlotOpener(std::function<void()> opener) { stPlotOpener_ = std::move(opener); }

    frmGenmituSeika* stMenu() const;
    frmT_SeikaComment* commentWindow() const;
    frmTrv_成果数値* numericWindow() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void HighlightPanel(int panel);
    void closeWindows();
    void CreateRigorousTables();
    void CreateSimpleTables();

    ui::MdiFrame* frame_;
    QPointer<frmGenmituSeika> stMenu_;
    QPointer<frmT_SeikaComment> comment_;
    QPointer<frmTrv_成果数値> numeric_;
    std::function<void()> rigorousFormats_;
    std::function<void()> stPlotOpener_;
};

}  // namespace zv::control::forms

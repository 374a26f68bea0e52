#pragma once
// What the two mesh-grid correction programs share: the step panel ("データ 作成",
// "データ 修正・出力", "補 正 計 算", "計算結果表示・出力", "終了") over a correction data
// file and its report, and the calculation window's report and result-list handling.
// Each program names its files and titles and makes its own entry and calculation
// windows.
#include "geodesy/MeshParameterFile.h"
#include "ui/Form.h"
#include "ui/MdiFrame.h"

#include <QPointer>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QListWidget;
class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::site::forms {
class frmKaniGosa;
}

namespace zv::forms {

struct CorrectionProgramTexts {
    const char* caption;     // of the step panel
    const char* title;       // of its message boxes
    const char* dataFile;    // PatchData.dat / CrustdriftData.dat
    const char* reportFile;  // Gridshift.txt / Crustdrift.txt
};

class CorrectionStepPanel : public ui::Form {
    Q_OBJECT
public:
    using WindowMaker = std::function<ui::Form*(ui::MdiFrame*)>;
    CorrectionStepPanel(const CorrectionProgramTexts& texts, ui::MdiFrame* frame, WindowMaker entryWindow,
                        WindowMaker calcWindow, QWidget* parent = nullptr);
    ~CorrectionStepPanel() override;

    ui::Panel* SSPanel1;
    ui::Panel* SSPanel2;
    ui::Panel* SSPanel3;
    ui::Panel* SSPanel4;
    ui::Panel* SSPanel5;
    QPushButton* cmdDataSinki;    // "データ 作成"
    QPushButton* cmdDataSyuusei;  // "データ 修正・出力"
    QPushButton* cmdKeisan;       // "補 正 計 算"
    QPushButton* cmdKekka;        // "計算結果表示・出力"
    QPushButton* cmdEnd;          // "終了"

    void cmdDataSinki_Click();
    void cmdDataSyuusei_Click();
    void cmdKeisan_Click();
    void cmdKekka_Click();
    void cmdEnd_Click();
    // Marks the panel and unloads every other window of the program.
    void MarkStep(ui::Panel* panel);

    ui::Form* entryWindow() const;
    ui::Form* calcWindow() const;

private:
    void show(QPointer<ui::Form>& slot, ui::Form* made);

    CorrectionProgramTexts texts_;
    ui::MdiFrame* frame_;
    WindowMaker makeEntry_, makeCalc_;
    QPointer<ui::Form> entry_, calc_;
};

// The frame of a correction program: its settings check and current site at start, the
// caption "<title>  <site folder>", the step panel, and a toolbar button that starts the
// point-file program.
class CorrectionFrame : public ui::MdiFrame {
    Q_OBJECT
public:
    CorrectionFrame(const char* frameTitle, const CorrectionProgramTexts& texts, const char* panelName,
                    CorrectionStepPanel::WindowMaker entryWindow, CorrectionStepPanel::WindowMaker calcWindow,
                    QWidget* parent = nullptr);
    ~CorrectionFrame() override;

    QAction* Toolbar1;
    void Toolbar1_ButtonClick();
    // The step panel (nullptr before the frame has loaded it or after it closed).
    CorrectionStepPanel* stepPanel() const;

protected:
    void MDIForm_Load() override;
    void MDIForm_Unload(bool& cancel) override;

private:
    const char* frameTitle_;
    CorrectionProgramTexts texts_;
    const char* panelName_;
    CorrectionStepPanel::WindowMaker entry_, calc_;
    QPointer<CorrectionStepPanel> panel_;
};

// The result list beside the calculation window: emptied, filled with `lines`, placed
// and shown modeless. The window is made on first use and kept in `slot`.
void showResultList(QPointer<site::forms::frmKaniGosa>& slot, ui::MdiFrame* frame, const std::vector<std::string>& lines,
                    int left, int top);

// Reads a correction parameter file chosen in the calculation window: its header lines go
// into `list` (also as far as a damaged file got), a file that is not of the kind
// (`kindName`, e.g. "成果改正座標補正") or holds more than `maxEntries` nodes is refused
// with a message titled `title`, and a run-time fault shows the common error box. On any
// refusal gs().AbortFlag is 1 and nothing is returned; else the table read whole.
std::optional<geodesy::mesh_parameters::ParameterFile> readParameterFileShown(const std::string& file,
                                                                     geodesy::mesh_parameters::Columns columns,
                                                                     std::size_t maxEntries, QListWidget* list,
                                                                     const std::string& kindName,
                                                                     const std::string& title);

}  // namespace zv::forms

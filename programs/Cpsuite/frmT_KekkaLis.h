#pragma once
// "結果表示・出力": the one place of the control-point total system from which every book,
// list and table of the site is looked at or printed. A click on an entry marks the
// finished books read-only, then opens its output in the viewer, writes a fresh listing
// first, copies the report workbook into the site, or opens a further window.
#include "CpsuiteSteps.h"
#include "ui/Form.h"

#include <QPointer>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace zv::ui {
class MdiFrame;
}
namespace zv::fieldbook::forms {
class frmT_NamaDataLis;
}
namespace zv::control::forms {
class frmTrvNet_toDXF;
}

namespace zv::cpsuite {

class frmT_Mokuzi;
class frmT_KouteiLis;

class frmT_KekkaLis : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_KekkaLis(ui::MdiFrame* frame = nullptr, CpsuiteSteps steps = {}, QWidget* parent = nullptr);
    ~frmT_KekkaLis() override;

    QLabel* Label1;
    QListWidget* List1;
    QPushButton* cmdEnd;

    // The 43 rows, blank rows included, exactly as listed.
    static const std::vector<std::string>& rows();
    // The books marked read-only at every click, where present.
    static const std::vector<std::string>& readOnlyBooks();
    // The template in the program folder and its copy in the site.
    static constexpr const char* kReportTemplate = "Trv_GenkyouTyousa.xls";
    static constexpr const char* kReportCopy = "基準点現況調査報告書.xls";

    // Row `row` (1 to 43) clicked.
    void List1_Click(int row);
    void cmdEnd_Click();

    // The windows a row opened, while they are open.
    ui::Form* openedWindow() const;

protected:
    void Form_Load() override;

private:
    void closeOpened();
    void show(ui::Form* form);
    void spreadsheetReport();

    ui::MdiFrame* frame_;
    CpsuiteSteps steps_;
    QPointer<ui::Form> opened_;    // contents, raw data or height-check layouts
    QPointer<ui::Form> network_;   // the network diagram
};

}  // namespace zv::cpsuite

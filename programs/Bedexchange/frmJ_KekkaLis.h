#pragma once
// "結果表示・出力" of the JACIC exchange program: every file the program reads or makes,
// under three headings. A click opens the file of its line in the viewer or, for the
// summary tables and their workbooks, in the spreadsheet program; headings and empty
// lines do nothing. The list stays open.
#include "ui/Form.h"

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace zv::bedexchange {

class frmJ_KekkaLis : public ui::Form {
    Q_OBJECT
public:
    explicit frmJ_KekkaLis(QWidget* parent = nullptr);

    QLabel* Label1;
    QListWidget* List1;
    QPushButton* cmdEnd;

    // The 19 lines, empty ones included, exactly as listed.
    static const std::vector<std::string>& rows();

    // Line `row` (1 to 19) clicked.
    void List1_Click(int row);
    void cmdEnd_Click();

protected:
    void Form_Load() override;
};

}  // namespace zv::bedexchange

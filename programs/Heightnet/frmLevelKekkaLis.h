#pragma once
// "水準網平均計算": the list of every result of the levelling program. A click opens the
// entry's document: the levelling check sheet in the PDF viewer, the workbooks in the
// spreadsheet program, the books and tables in the report viewer.
#include "ui/Form.h"

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace zv::heightnet {

class frmLevelKekkaLis : public ui::Form {
    Q_OBJECT
public:
    explicit frmLevelKekkaLis(QWidget* parent = nullptr);

    QLabel* Label1;
    QListWidget* List1;
    QPushButton* cmdEnd;

    // The twelve entries, exactly as listed.
    static const std::vector<std::string>& entries();

    // Opens entry `index` (0 to 11).
    void List1_Click(int index);
    void cmdEnd_Click();

protected:
    void Form_Load() override;
};

}  // namespace zv::heightnet

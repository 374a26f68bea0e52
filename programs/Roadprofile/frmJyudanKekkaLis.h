#pragma once
// "縦断測量" results list: the field-book data, the two books of the computation, the
// ruled results table and the results file, one click each in the report viewer. A click
// first marks the three books read-only; the data and results files keep their mode.
#include "ui/Form.h"

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace zv::roadprofile {

class frmJyudanKekkaLis : public ui::Form {
    Q_OBJECT
public:
    explicit frmJyudanKekkaLis(QWidget* parent = nullptr);

    QLabel* Label1;
    QListWidget* List1;
    QPushButton* cmdEnd;

    // `index` 0 to 4, in list order.
    void List1_Click(int index);
    void cmdEnd_Click();

    static const std::vector<std::string>& entries();
    static const std::vector<std::string>& readOnlyBooks();

protected:
    void Form_Load() override;
};

}  // namespace zv::roadprofile

#pragma once
// "既設基準点 点検観測" results list: the raw field-book data, the check field book, the
// observation file, the two calculation books and the comparison table (made afresh from
// the last calculation at each click), each in the report viewer. A click first marks
// the three books read-only; the observation file stays editable.
#include "ui/Form.h"

#include <QPointer>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace zv::pointaudit {

class frmKitiTrv_KekkaLis : public ui::Form {
    Q_OBJECT
public:
    // `modelChooser`: the step panel's model list, where the focus goes when the raw
    // data is asked for without a model.
    explicit frmKitiTrv_KekkaLis(QComboBox* modelChooser, QWidget* parent = nullptr);

    QLabel* Label1;
    QListWidget* List1;
    QPushButton* cmdEnd;

    // `index` 0 to 5, in list order.
    void List1_Click(int index);
    void cmdEnd_Click();
    void ShowReportHint();
    void ShowTableHint();

    static const std::vector<std::string>& entries();

protected:
    void Form_Load() override;

private:
    QPointer<QComboBox> modelChooser_;
};

}  // namespace zv::pointaudit

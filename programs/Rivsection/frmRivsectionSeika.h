#pragma once
// "成果表作成": the results-table dialog of the results list. The plain table or the one
// with the values resampled at a pitch, its pages numbered from the page box; the table
// is written anew and shown in the viewer.
#include "ui/Form.h"

#include <functional>
#include <string>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::rivsection {

class frmRivsectionSeika : public ui::Form {
    Q_OBJECT
public:
    using TableWriter = std::function<void(int kind, const std::string& fileName)>;
    explicit frmRivsectionSeika(TableWriter writer, QWidget* parent = nullptr);

    QRadioButton* Option1;
    QRadioButton* Option2;
    QLineEdit* txtPage;
    QPushButton* cmdStart;
    QPushButton* cmdEnd;

    // 0 the plain results table, 1 the table with pitch values.
    int TableKind = 0;

    void Option1_Click();
    void Option2_Click();
    void cmdStart_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    TableWriter writer_;
};

}  // namespace zv::rivsection

#pragma once
// "放射観測点の計算" list of outputs: the raw field-book data in the program's raw-data
// list, every other output (field books, data file, the three calculation books) in the
// report viewer. A click makes the five books read-only first.
#include "fieldbook/forms/frmT_NamaDataLis.h"
#include "ui/Form.h"

#include <QPointer>

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace zv::ui {
class MdiFrame;
}

namespace zv::radialobs {

class frmRadialobsKekkaLis : public ui::Form {
    Q_OBJECT
public:
    explicit frmRadialobsKekkaLis(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmRadialobsKekkaLis() override;

    QLabel* Label1;
    QListWidget* List1;
    QPushButton* cmdEnd;

    // `index` 0 to 6, in list order.
    void List1_Click(int index);
    void cmdEnd_Click();

    static const std::vector<std::string>& entries();
    fieldbook::forms::frmT_NamaDataLis* rawDataList() const { return raw_; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void closeRawList();

    ui::MdiFrame* frame_;
    QPointer<fieldbook::forms::frmT_NamaDataLis> raw_;
};

}  // namespace zv::radialobs

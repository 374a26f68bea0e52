#pragma once
// "間接水準測量" results list: the data files, books and result CSV of the indirect
// levelling of the site, one click each. The raw field-book data opens in the raw-data
// list, everything else in the report viewer. A click first marks the three books
// read-only.
#include <QPointer>
#include <string>
#include <vector>

#include "forms/frmT_NamaDataLis.h"
#include "ui/Form.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace zv::ui {
class MdiFrame;
}

namespace zv::indiheight {

class frmIndiheightKekkaLis : public ui::Form {
    Q_OBJECT
public:
    explicit frmIndiheightKekkaLis(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmIndiheightKekkaLis() override;

    QLabel* Label1;
    QListWidget* List1;
    QPushButton* cmdEnd;

    // `index` 0 to 6, in list order.
    void List1_Click(int index);
    void cmdEnd_Click();

    static const std::vector<std::string>& entries();
    forms::frmT_NamaDataLis* rawDataList() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void closeRawList();

    ui::MdiFrame* frame_;
    QPointer<forms::frmT_NamaDataLis> raw_;
};

}  // namespace zv::indiheight

#pragma once
// "間接縦断測量" results list: every data file, book and result file of the indirect
// longitudinal survey of the site, one click each. The raw field-book data opens in the
// raw-data list, everything else in the report viewer. A click first marks the four
// books of the computation read-only.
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

namespace zv::indiprofile {

class frmTS_JyuKekkaLis : public ui::Form {
    Q_OBJECT
public:
    explicit frmTS_JyuKekkaLis(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmTS_JyuKekkaLis() override;

    QLabel* Label1;
    QListWidget* List1;
    QPushButton* cmdEnd;

    // `index` 0 to 9, in list order.
    void List1_Click(int index);
    void cmdEnd_Click();

    static const std::vector<std::string>& entries();
    // The books a click marks read-only.
    static const std::vector<std::string>& readOnlyBooks();
    forms::frmT_NamaDataLis* rawDataList() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void closeRawList();

    ui::MdiFrame* frame_;
    QPointer<forms::frmT_NamaDataLis> raw_;
};

}  // namespace zv::indiprofile

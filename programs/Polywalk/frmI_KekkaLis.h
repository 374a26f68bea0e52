#pragma once
// "結果表示・出力" of the traverse program: the books and outputs of a traverse job in one
// list. A click marks the finished books read-only, then opens the clicked book in the
// viewer, writes a fresh listing first where the entry is a listing, shows the result
// table, or opens the raw-data list or the network-diagram window.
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
namespace zv::fieldbook::forms {
class frmT_NamaDataLis;
}
namespace zv::control::forms {
class frmTrvNet_toDXF;
}

namespace zv::polywalk {

class frmI_KekkaLis : public ui::Form {
    Q_OBJECT
public:
    explicit frmI_KekkaLis(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmI_KekkaLis() override;

    QLabel* Label1;
    QListWidget* List1;
    QPushButton* cmdEnd;

    // The seventeen rows, the two empty separators included, exactly as listed.
    static const std::vector<std::string>& rows();
    // The books marked read-only at every click, where present.
    static const std::vector<std::string>& readOnlyBooks();

    // Row `row` (1 to 17; 0 for no selection) clicked.
    void List1_Click(int row);
    void cmdEnd_Click();

    // The windows a row opened, while they are open.
    fieldbook::forms::frmT_NamaDataLis* rawDataList() const;
    control::forms::frmTrvNet_toDXF* networkDiagram() const;

protected:
    void Form_Load() override;
    // The raw-data list and the network diagram close with the list.
    void Form_Unload(bool& cancel) override;

private:
    ui::MdiFrame* frame_;
    QPointer<fieldbook::forms::frmT_NamaDataLis> raw_;
    QPointer<control::forms::frmTrvNet_toDXF> network_;
};

}  // namespace zv::polywalk

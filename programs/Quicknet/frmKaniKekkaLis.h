#pragma once
// "結果表示・出力" of the simple-network program: the data listing, the two adjustment
// books, the S・T book, the result table and the numeric result data, each opened in the
// viewer (the listing written afresh first). A click first marks the finished books
// read-only.
#include "ui/Form.h"

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace zv::ui {
class MdiFrame;
}

namespace zv::quicknet {

class frmKaniKekkaLis : public ui::Form {
    Q_OBJECT
public:
    explicit frmKaniKekkaLis(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);

    QLabel* Label1;
    QListWidget* List1;
    QPushButton* cmdEnd;

    // The six entries, as listed.
    static const std::vector<std::string>& entries();

    // Entry `entry` (1 to 6) clicked.
    void List1_Click(int entry);
    void cmdEND_Click();

protected:
    void Form_Load() override;
};

}  // namespace zv::quicknet

#pragma once
// "結果表示・出力" of the rigorous network-adjustment program: the data listing, the two
// adjustment books, the S・T book, the result table and the result numeric data. A click
// marks the finished books read-only and opens its entry in the viewer (the listing is
// written afresh first).
#include "ui/Form.h"

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace zv::rigornet {

class frmGenmituKekkaLis : public ui::Form {
    Q_OBJECT
public:
    explicit frmGenmituKekkaLis(QWidget* parent = nullptr);

    QLabel* Label1;
    QListWidget* List1;
    QPushButton* cmdEnd;

    // The six entries as listed.
    static const std::vector<std::string>& entries();
    // The books marked read-only at every click, where present.
    static const std::vector<std::string>& readOnlyBooks();

    // Entry `entry` (1 to 6) clicked.
    void List1_Click(int entry);
    void cmdEnd_Click();

protected:
    void Form_Load() override;
};

}  // namespace zv::rigornet

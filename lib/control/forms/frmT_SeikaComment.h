#pragma once
// "成果表　コメント文の作成": the up to four comment lines of the result tables. Each
// comment has a check box; comments 2 and 3 exclude each other, and comment 3 takes two
// lines. "コメント文作成" stores the ticked texts in "Seika_Comment.dat" (an empty line
// for an unticked box), "コメントしない" stores five empty lines, "標準コメント文" puts
// the standard texts back into the boxes. Without a file the window opens with the
// standard texts and boxes 1, 3 and 4 ticked.
#include "ui/Form.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace zv::control::forms {

class frmT_SeikaComment : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_SeikaComment(QWidget* parent = nullptr);

    QLineEdit* txtSagyou;
    QCheckBox* Check1;
    QCheckBox* Check2;
    QCheckBox* Check3;
    QCheckBox* Check4;
    QLineEdit* Text1;
    QLineEdit* Text2;
    std::array<QLineEdit*, 2> Text3;
    QLineEdit* Text4;
    QPushButton* cmdKaisi;
    QPushButton* cmdComment;
    QPushButton* cmdCheck;
    QPushButton* cmdCAN;

    void cmdKaisi_Click();
    void cmdComment_Click();
    void cmdCheck_Click();
    void cmdCAN_Click();

    // The boxes' texts in file order, from the five texts (cut or padded to 86 columns);
    // all boxes unticked.
    void ShowComments();
    void SetStandardComments();
    void ClearChecks();
    // Writes the file from the ticked boxes and closes the window; a failed write keeps
    // the window open with its texts.
    void SaveComments();

protected:
    void Form_Load() override;

private:
    std::array<std::string, 5> texts_;
};

}  // namespace zv::control::forms

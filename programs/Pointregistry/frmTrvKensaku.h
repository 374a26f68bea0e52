#pragma once
// "座標ファイルの検索": finds registered points by the beginning of their name, by equal
// names or by equal plane coordinates. The points found go to the entry window's list
// and into the report "TrvKensakuList.txt".
#include "PointSearch.h"
#include "ui/Form.h"

#include <string>
#include <vector>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::pointregistry {

class MDI_Pointregistry;

class frmTrvKensaku : public ui::Form {
    Q_OBJECT
public:
    explicit frmTrvKensaku(MDI_Pointregistry* frame);

    QRadioButton* Option1;   // "点名文字列検索"
    QLineEdit* txtMozi;      // the name prefix
    QRadioButton* Option2;   // "同一点名の検索"
    QRadioButton* Option3;   // "同一座標の検索"
    QPushButton* cmdKensaku;
    QPushButton* cmdKensakuList;
    QPushButton* cmdEND;

    // The registered points, read when the window opens.
    std::vector<SearchPoint> Points;
    SearchMode mode = SearchMode::None;
    std::string SearchText;

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void cmdKensaku_Click();
    void cmdKensakuList_Click();
    void cmdEND_Click();

    // Deletes the report and disables "出力リスト".
    void ResetReport();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void enablePrefix(bool on);

    MDI_Pointregistry* frame_;
    QButtonGroup* methods_;
};

}  // namespace zv::pointregistry

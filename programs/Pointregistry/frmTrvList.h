#pragma once
// "座標ファイルリストの作成": prints the registered points of a number range, filtered by
// kind, into the site's report "TrvList.txt". Every run appends to the report; the page
// numbers run on across runs, and across openings through "TrvListPage.sav".
#include "PointListReport.h"
#include "ui/Form.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::pointregistry {

class MDI_Pointregistry;

class frmTrvList : public ui::Form {
    Q_OBJECT
public:
    explicit frmTrvList(MDI_Pointregistry* frame);

    QComboBox* Combo1;        // the kind comment of the report head
    QLineEdit* Text1;         // first number
    QLineEdit* Text2;         // last number
    QRadioButton* Option1;    // "３位"
    QRadioButton* Option2;    // "６位"
    QRadioButton* Option3;    // "X , Y , H"
    QRadioButton* Option4;    // "X , Y"
    std::array<QCheckBox*, KindCount> chk{};
    QPushButton* cmdKaisi;
    QPushButton* cmdList;
    QPushButton* cmdDel;
    QPushButton* cmdEND;

    // Whether the report holds a page already.
    ListReportState report;
    // Whether the window, as it opens, starts a new report: the report before stays until
    // the first list of the window replaces it whole, so that a list that stops keeps it.
    bool newReport = false;

    void Combo1_LostFocus();
    void Text1_LostFocus();
    void Text2_LostFocus();
    void cmdKaisi_Click();
    void cmdList_Click();
    void cmdDel_Click();
    void cmdEND_Click();

    // The request the window's fields make.
    ListRequest request() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void setReportButtons(bool enabled);

    MDI_Pointregistry* frame_;
};

}  // namespace zv::pointregistry

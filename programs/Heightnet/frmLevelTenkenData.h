#pragma once
// "水準網 点検データ作成": the check routes are assembled from the route list of the data
// check. A click on a route adds it to the check route being built; "書き込み" appends the
// check route (with the head lines before the first) to Level_TenkenData.dat; "終了" ends
// the file, or removes it when no check route was written.
#include "ui/Form.h"

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zv::heightnet {

struct HeightnetState;

class frmLevelTenkenData : public ui::Form {
    Q_OBJECT
public:
    explicit frmLevelTenkenData(HeightnetState& state, QWidget* parent = nullptr);

    static constexpr int kMaxRoutes = 400;

    QLineEdit* txtSagyou;
    QLineEdit* txtFileMei;
    QRadioButton* Option[8];  // 1 to 5 the grade, 6 and 7 the kind; [0] unused
    QLineEdit* txtRosen;
    QListWidget* List2;
    QListWidget* List1;
    QPushButton* cmdWrite;
    QPushButton* cmdAllClear;
    QPushButton* cmdEnd;

    void List2_Click(int index);
    void cmdWrite_Click();
    void cmdAllClear_Click();
    void cmdEnd_Click();

    // The routes chosen for the check route being assembled (10 characters each).
    const std::vector<std::string>& chosenRoutes() const { return routes_; }

protected:
    void Form_Load() override;

private:
    void ClearRoute();
    void LoadRouteList();

    HeightnetState& state_;
    std::vector<std::string> routes_;
    int lineNo_ = 1;
    bool headerWritten_ = false;
};

}  // namespace zv::heightnet

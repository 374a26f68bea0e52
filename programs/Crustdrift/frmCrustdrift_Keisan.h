#pragma once
// "セミ・ダイナミック補正計算": the correction window of the semi-dynamic correction. The
// user reads a semi-dynamic parameter file, chooses the direction (reference epoch to
// current or back) and the range (2 or 3 dimensions), and "計算開始" corrects the points
// of CrustdriftData.dat into Crustdrift.txt and the result list.
#include "geodesy/MeshParameterFile.h"
#include "ui/Form.h"

#include <QPointer>

#include <optional>
#include <string>

class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui
namespace zv::site::forms {
class frmKaniGosa;
}

namespace zv::crustdrift {

class frmCrustdrift_Keisan : public ui::Form {
    Q_OBJECT
public:
    explicit frmCrustdrift_Keisan(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmCrustdrift_Keisan() override;

    ui::Panel* SSPanel2;
    QLabel* Label5;
    QPlainTextEdit* txtSagyou;
    QGroupBox* Frame5;
    QLabel* lblParDir;
    QLabel* lblHaniDate;
    QPushButton* cmdSimSansyou;
    QListWidget* List1;
    QGroupBox* Frame3;
    QRadioButton* Option1;  // "元期 → 今期への補正"
    QRadioButton* Option2;  // "今期 → 元期への補正"
    QGroupBox* Frame1;
    QRadioButton* Option3;  // "２次元補正"
    QRadioButton* Option4;  // "３次元補正"
    QPushButton* cmdStart;
    QPushButton* cmdEnd;

    void cmdSimSansyou_Click();
    void cmdStart_Click();
    void cmdEnd_Click();

    std::string ParameterFile;
    int CorrectionDirection = 1;
    int CorrectionRange = 3;
    site::forms::frmKaniGosa* resultList() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    bool ReadParameterFile();

    ui::MdiFrame* frame_;
    std::optional<geodesy::mesh_parameters::ParameterFile> parameters_;
    QPointer<site::forms::frmKaniGosa> list_;
};

}  // namespace zv::crustdrift

#pragma once
// "成果改正座標補正": the calculation window of the revision-of-results correction. The
// user chooses the coordinate parameter file and, optionally, the height parameter file;
// each is read into its table, and "計算開始" corrects the points of PatchData.dat into
// Gridshift.txt and the result list.
#include "geodesy/MeshParameterFile.h"
#include "ui/Form.h"

#include <QPointer>

#include <array>
#include <optional>
#include <string>

class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui
namespace zv::site::forms {
class frmKaniGosa;
}

namespace zv::gridshift {

class frmPatch_Keisan : public ui::Form {
    Q_OBJECT
public:
    explicit frmPatch_Keisan(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmPatch_Keisan() override;

    ui::Panel* SSPanel2;
    QLabel* Label5;
    QPlainTextEdit* txtSagyou;
    QGroupBox* Frame5;
    QLabel* Label1;
    QLabel* Label2;
    std::array<QListWidget*, 2> List1{};
    QPushButton* cmdSansyouXY;
    QPushButton* cmdSansyouH;
    QPushButton* cmdStart;
    QPushButton* cmdEnd;
    QProgressBar* ProgressBar1;

    void cmdSansyouXY_Click();
    void cmdSansyouH_Click();
    void cmdStart_Click();
    void cmdEnd_Click();

    // The chosen files (1 coordinates, 2 heights; empty when none) and the row count.
    std::array<std::string, 3> ParameterFile{};
    int rowCount() const { return rows_; }
    site::forms::frmKaniGosa* resultList() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    std::string ChooseParameterFile();
    // Reads ParameterFile(index) into its table; false when it was refused or failed.
    bool ReadParameterFile(int index);

    ui::MdiFrame* frame_;
    int rows_ = 0;
    std::optional<geodesy::mesh_parameters::ParameterFile> coordinates_, heights_;
    QPointer<site::forms::frmKaniGosa> list_;
};

}  // namespace zv::gridshift

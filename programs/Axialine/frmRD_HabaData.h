#pragma once
// "プラス杭及び幅杭データ作成": the plus stakes and width stakes of the route. Each grid row
// gives a chainage and up to two widths on each side; "書き込み" rewrites
// "AxialineData.dat" with the centreline part it held at load followed by the new stake
// block. The chainage column can be filled from the computed centreline, and a second
// grid lists the right side first. Nothing is written unless the load found the
// centreline part whole.
#include "route/AxialineStakeBlock.h"
#include "ui/Form.h"

#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace zv::ui {
class Grid;
}

namespace zv::axialine {

class frmRD_HabaData : public ui::Form {
    Q_OBJECT
public:
    explicit frmRD_HabaData(QWidget* parent = nullptr);

    QLineEdit* txtRosen;
    QLineEdit* txtFileName;
    ui::Grid* SS1;   // L2, L1, chainage, R1, R2
    ui::Grid* SS2;   // R2, R1, chainage, L1, L2
    QCheckBox* Check1;   // "中心線データと連結"
    QCheckBox* Check2;   // "左・右表示入れ替え"
    QPushButton* cmdWrite;
    QPushButton* cmdTuika;
    QPushButton* cmdOneClear;
    QPushButton* cmdAllClear;
    QPushButton* cmdEnd;

    void Check1_Click();
    void Check2_Click();
    void cmdWrite_Click();
    void cmdTuika_Click();
    void cmdOneClear_Click();
    void cmdAllClear_Click();
    void cmdEnd_Click();

    void ClearGrids();
    // Fills the chainage column of both grids from the result file; the rows filled.
    int LoadChainages();

    // The centreline part read at load (nothing when the load failed).
    const std::optional<route::AxialineCentrelinePart>& keptPart() const { return part_; }

protected:
    void Form_Load() override;

private:
    ui::Grid* visibleGrid() const;
    std::vector<route::AxialineStakeRow> gridRows(const ui::Grid* grid) const;

    std::optional<route::AxialineCentrelinePart> part_;
};

}  // namespace zv::axialine

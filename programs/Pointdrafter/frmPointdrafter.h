#pragma once
// "座標ﾃﾞｰﾀ　→　ＤＸＦﾌｧｲﾙ 変換": the points of the site's point file to choose from
// (right) and the chosen points (left), the scale, the five items with their colours and
// detail windows, the run and the drawing opened in the CAD program.
#include "ui/Form.h"

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QListWidget;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace zv::ui {
class PictureBox;
}

namespace zv::pointdrafter {

class frmPointdrafter : public ui::Form {
    Q_OBJECT
public:
    explicit frmPointdrafter(QWidget* parent = nullptr);

    QListWidget* List1;   // the points to choose from
    QListWidget* List2;   // the chosen points, in drawing order
    std::array<QPushButton*, 2> cmdSentaku{};   // "<<<<選択", "解除>>>>"
    QPushButton* cmdCAN;   // "やり直し"
    QProgressBar* ProgressBar1;
    QLineEdit* txtSagyou;
    QLineEdit* txtFileMei;
    QComboBox* Combo1;   // scale
    std::array<QCheckBox*, 5> Check{};   // Check1 .. Check5: sheet, grid, marks, names, heights
    std::array<ui::PictureBox*, 5> Picture1{};
    QPushButton* cmdWakuSyousai;
    QPushButton* cmdMeshSyousai;
    QPushButton* cmdPointSyousai;
    QPushButton* cmdSokutenSyousai;
    QPushButton* cmdHyoukouSyousai;
    QPushButton* cmdHenkanKaisi;
    QPushButton* cmdAutoCAD;
    QPushButton* cmdEND;

    // Which swatch opened the colour window (0 sheet .. 4 height).
    int ColourItem = 0;

    void cmdSentaku_Click(int index);
    void cmdCAN_Click();
    void Combo1_Click();
    void Picture1_Click(int index);
    void Check_Click(int item);   // 1 .. 5
    void cmdWakuSyousai_Click();
    void cmdMeshSyousai_Click();
    void cmdPointSyousai_Click();
    void cmdSokutenSyousai_Click();
    void cmdHyoukouSyousai_Click();
    void cmdHenkanKaisi_Click();
    void cmdAutoCAD_Click();
    void cmdEND_Click();

    // Paints the swatch of an item with its colour.
    void paintSwatch(int item);
    // The lines of a list, top to bottom.
    static std::vector<std::string> lines(const QListWidget* list);

protected:
    void Form_Load() override;

private:
    void placeDetail(ui::Form& detail, int below);
    void loadPoints();
};

}  // namespace zv::pointdrafter

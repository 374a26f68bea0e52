#pragma once
// "JACIC_Format変換 構造物データ作成": the entry of the river structures, one at a time on
// the tab of its kind (bridge, weir, drop structure, submersible bridge). Leaving the name
// box looks the structure up among the stations of "K_Data.sav" and proposes the preceding
// station as both bank markers with the distances from it; "書き込み" appends the
// structure to "J_KouzoubutuData.dat" (with the file's banner first when the step asked
// for a new file) and empties the boxes for the next one.
#include "ui/Form.h"

#include <array>
#include <string>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zv::bedexchange {

class frmJ_KouzoubutuData : public ui::Form {
    Q_OBJECT
public:
    explicit frmJ_KouzoubutuData(QWidget* parent = nullptr);

    // The boxes of one tab: name, left marker and distance, right marker and distance,
    // then the kind's values in file order (as many as the kind has).
    struct Tab {
        QLineEdit* Namae = nullptr;
        QLineEdit* Lkyorihyo = nullptr;
        QLineEdit* Lkyori = nullptr;
        QLineEdit* Rkyorihyo = nullptr;
        QLineEdit* Rkyori = nullptr;
        std::array<QLineEdit*, 7> values{};
        int valueCount = 0;
    };

    QLineEdit* txtSagyou;
    QLineEdit* txtFileMei;
    QLineEdit* txtKasenMei;
    QTabWidget* SSTab1;
    std::array<Tab, 4> tabs;   // kinds 1 to 4
    QPushButton* cmdWrite;
    QPushButton* cmdEnd;

    // The boxes by their design names.
    QLineEdit *txt1_LH, *txt1_RH, *txt1_PW, *txt1_PN;
    QLineEdit *txt2_TenH, *txt2_TenW, *txt2_TW, *txt2_n1, *txt2_n2, *txt2_TH;
    QLineEdit *txt3_TenH, *txt3_TenW, *txt3_H;
    QLineEdit *txt4_KetaH, *txt4_KetaL, *txt4_LH, *txt4_RH, *txt4_PW, *txt4_PH, *txt4_PN;

    // The tab shown, 0 to 3 for kinds 1 to 4.
    int shownTab() const;

    void SSTab1_Click();
    void txtKasenMei_LostFocus();
    void Namae_LostFocus(int tab);
    void cmdWrite_Click();
    void cmdEnd_Click();
    void ClearStructureFields();

    // The station lookup: the preceding station of the first station named `name` and the
    // differences of the two bank added distances from it.
    struct StationLookup {
        std::string previous;   // 10 columns as stored; empty without a match
        double left = 0, right = 0;
    };
    static StationLookup LookupStructureStation(const std::string& name);

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
};

}  // namespace zv::bedexchange

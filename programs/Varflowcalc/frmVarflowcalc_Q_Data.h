#pragma once
// "不等流 流量データ作成": the discharge and Manning roughness of every river section
// station, written to "Varflowcalc_Q.dat" for the non-uniform flow calculation. The
// stations come from the site's sections; the user writes them one at a time, all with the
// same values, or takes the values of the distance-marker table. Every close of the window
// ends the file with its end line, so that the calculation finds where the rows stop.
#include "hydraulics/VarflowcalcQFile.h"
#include "ui/Form.h"

#include <optional>
#include <string>
#include <vector>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zv::varflowcalc {

class frmVarflowcalc_Q_Data : public ui::Form {
    Q_OBJECT
public:
    explicit frmVarflowcalc_Q_Data(QWidget* parent = nullptr);

    // Stations the list takes.
    static constexpr int kMaxStations = 1000;

    QLineEdit* txtSagyou;
    QLineEdit* txtFileName;
    QGroupBox* Frame1;
    QListWidget* List2;
    QLineEdit* txtSTA;
    QLineEdit* txtTD;
    QGroupBox* Frame2;
    QLineEdit* txt_Q;
    QLineEdit* txt_N;
    QPushButton* cmdWrite;
    QPushButton* cmdAllData;
    QPushButton* cmdKyorihyuData;
    QPushButton* cmdEnd;

    void LoadStations();
    void WriteQRow(const std::string& station, double TD, double Q, double n);
    void CloseQFile();
    void CheckQEntry();
    void MarkPending();

    void List2_Click();
    void cmdWrite_Click();
    void cmdAllData_Click();
    void cmdKyorihyuData_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    // The writer of this opening, made with the first rows written (it writes the header
    // lines before them).
    hydraulics::VarflowcalcQFile::Writer& writer();
    // Rows written: the entry boxes lose the colour of a station not yet written.
    void MarkWritten();

    struct Station {
        std::string name;   // padded to 10 display columns
        double TD = 0;
    };
    std::vector<Station> stations_;
    std::optional<hydraulics::VarflowcalcQFile::Writer> writer_;
    // Whether the window opened, so that its closing ends the file.
    bool opened_ = false;
};

}  // namespace zv::varflowcalc

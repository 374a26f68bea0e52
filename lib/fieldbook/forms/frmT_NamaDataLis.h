#pragma once
// "生データリスト": opens the raw field-book file of the main observation or of the
// check survey in the report viewer, as it was received (for the Topcon models the
// block file, not the unpacked one). A model must be chosen in this window first.
// Its radial-observation form ("frmRadialobsNamaDataLis") has no choice of observation:
// choosing a model opens that model's raw radial data at once. The traverse program's
// form ("frmI_NamaDataLis", "観測生データリスト") offers the eight models that record a
// traverse and opens the raw traverse observation of the chosen one at once.
#include "ui/Form.h"

#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace zv::fieldbook::forms {

class frmT_NamaDataLis : public ui::Form {
    Q_OBJECT
public:
    // Traverse: the control-point total system's list (main observation or check survey).
    // TraverseProgram: the traverse program's list (its one observation, eight models).
    // Indiprofile: the indirect longitudinal program's list (eight models).
    // Indiheight: the indirect levelling program's list (the models but the Geodimeter).
    enum class Kind { Traverse, Radial, TraverseProgram, Indiprofile, Indiheight };
    explicit frmT_NamaDataLis(QWidget* parent = nullptr);
    explicit frmT_NamaDataLis(Kind kind, QWidget* parent = nullptr);

    QComboBox* Combo1;
    QGroupBox* Frame1;
    QRadioButton* Option1;   // 本観測
    QRadioButton* Option2;   // 点検測量
    QPushButton* cmdCAN;

    void Combo1_Click();
    void Option1_Click();
    void Option2_Click();
    void cmdCAN_Click();

    int ListKind() const { return ListKind_; }

    // Opens the raw file of the chosen model (and, where there is a choice, observation);
    // without a model, the box of CheckModel and nothing opened.
    void ShowRawFile();

    // The models the traverse program's list offers, in list order.
    static const std::vector<std::string>& traverseModels();

protected:
    void Form_Load() override;

private:
    void CheckModel();
    // The model chosen: the traverse program keeps its own (NamaModel), the others share
    // the import's (HTModel).
    std::string& chosenModel() const;
    void clearOptions();

    Kind kind_ = Kind::Traverse;
    int ListKind_ = 0;
};

}  // namespace zv::fieldbook::forms

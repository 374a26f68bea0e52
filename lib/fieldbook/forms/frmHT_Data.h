#pragma once
// "電子野帳データ取り込み", second step: shows the instrument model and the kind of data,
// copies a chosen file into the site folder under the raw-data name of that kind and
// model family (or starts the communication program), and opens the raw file in the
// report viewer. Whenever it closes, the block file of a Topcon model is unpacked into
// one record a line, the file the converters read.
//
// It acts by the program-wide HTSource, HTDataKind and HTModel, which the import window
// and the calling window set before it loads.
#include "ui/Controls.h"
#include "ui/Form.h"

#include <filesystem>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zv::fieldbook::forms {

class frmHT_Data : public ui::Form {
    Q_OBJECT
public:
    explicit frmHT_Data(QWidget* parent = nullptr);

    QLabel* Label1;
    QComboBox* Combo1;
    QGroupBox* Frame1;
    ui::ControlArray<QRadioButton> Option;   // Option[1] to Option[8]: the kinds, named "Option1" ...
    QPushButton* cmdTorikomi;
    QPushButton* cmdHyouzi;
    QPushButton* cmdEnd;

    void Combo1_Click();
    void Option_Click(int kind);
    void cmdTorikomi_Click();
    void cmdHyouzi_Click();
    void cmdEnd_Click();

    // The model list's text: the chosen entry, or the preset text while none is chosen.
    std::string Combo1Text() const;
    // AbortFlag := 1 with its warning when the model or the kind is not chosen.
    void CheckChoice();
    // HTRawName := the raw-data name of the current kind and model (unchanged when they
    // name none).
    void RawFileName();
    // Unpacks the Topcon block file of the current kind into its unpacked file.
    void UnpackTopcon();
    // Unpacks a Topcon block file; a read or write failure shows the common error box.
    static void FcData_Bun(const std::string& inputPath, const std::string& outputPath);

    const std::string& HTRawName() const { return HTRawName_; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    bool anyKindSet() const;
    void clearKinds();

    std::string HTRawName_;
};

}  // namespace zv::fieldbook::forms

#pragma once
// The sheet window of the section drawings (river cross-sections, longitudinal profiles,
// route cross-sections): the sheet from the size list or a typed size, the inner frame
// with its four margins, confirmed into gs().Drawing.Sheet and "RD_WakuSettei.sav".
// Each drawing program shows it with its own caption and name, and gets the sheet's
// summary for its sheet box on OK.
#include "ui/Form.h"

#include <functional>
#include <string>

class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace zv::dxf::forms {

// The size boxes of a sheet window after an entry of the size list was picked: the
// custom entry enables and empties them and focuses the height; a named size disables
// them and shows its height and width. What the entry was.
enum class SheetPick { Custom, Named, Other };
SheetPick showSheetSize(const std::string& entry, QLineEdit* height, QLineEdit* width);

// The controls every sheet window places alike: the frame "用紙サイズ" with the size list
// (filled) and the height and width boxes, the inner-frame button, and the small picture
// of the sheet with its four thick inner lines and the margin boxes at its sides (which
// start at 20 left and 10 elsewhere).
struct SheetControls {
    QGroupBox* Frame1;
    QComboBox* Combo1;
    QLineEdit* txtYousiTate;
    QLineEdit* txtYousiYoko;
    QPushButton* cmdWakuAri;
    QFrame* Picture1;
    QFrame* LineUe;
    QFrame* LineL;
    QFrame* LineR;
    QFrame* LineSita;
    QLineEdit* txtUe;
    QLineEdit* txtL;
    QLineEdit* txtR;
    QLineEdit* txtSita;
};
SheetControls makeSheetControls(QWidget* form);

class frmRD_WakuSyousai : public ui::Form, public SheetControls {
    Q_OBJECT
public:
    // `confirmed` gets the summary ("A1横  594㎜ × 841㎜") after OK has saved the sheet.
    frmRD_WakuSyousai(const std::string& objectName, const std::string& caption,
                      std::function<void(const std::string&)> confirmed, QWidget* parent = nullptr);

    QPushButton* cmdEND;

    void InnerFrameOn();
    void InnerFrameOff();
    void Combo1_Click();
    void cmdWakuAri_Click();
    void cmdEND_Click();
    // Takes the boxes into the sheet, hands on the summary and saves; false (with its
    // box, the window left open) for a value beyond the 16-bit range or a failed save.
    bool DataKakutei();

protected:
    void Form_Load() override;

private:
    void showMargins(bool on);
    std::function<void(const std::string&)> confirmed_;
};

}  // namespace zv::dxf::forms

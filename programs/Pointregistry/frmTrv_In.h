#pragma once
// "座標ファイル登録": the entry window of the point-file program. The user types points
// into its fields and registers them one by one; its list is the program's one display
// of points (the slot window after a save, the full list, the search results), and a
// click on a list line loads that point, or hands its number to the open range-delete
// window.
#include "ui/Form.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace zv::site {
class TrvFile;
}

namespace zv::pointregistry {

class MDI_Pointregistry;

class frmTrv_In : public ui::Form {
    Q_OBJECT
public:
    explicit frmTrv_In(MDI_Pointregistry* frame);

    QLineEdit* txtNo;
    QLineEdit* txtName;
    QLineEdit* txtX;
    QLineEdit* txtY;
    QLineEdit* txtH;
    QLineEdit* txtCode;
    QComboBox* Combo1;
    QListWidget* List1;
    QGroupBox* Frame1;        // "入力形式"
    QRadioButton* Option1;    // ends an entry in Y
    QRadioButton* Option2;    // ends an entry in H
    QRadioButton* Option3;    // ends an entry in the code field
    QRadioButton* Option5;    // "３桁"
    QRadioButton* Option6;    // "６桁"
    QCheckBox* Check1;        // "上位桁数指定"
    QLineEdit* txtXkm;
    QLineEdit* txtYkm;
    QLabel* lblTrvmax;
    QProgressBar* ProgressBar1;
    QPushButton* cmdDel1;
    QPushButton* cmdDel2;
    QPushButton* cmdKensaku;
    QPushButton* cmdList2;
    QPushButton* cmdList1;
    QPushButton* cmdReName;
    QPushButton* cmdEnd;

    // 3 or 6: the decimals of the slot window and of the rounding on save.
    int Decimals = 3;
    // List picks already taken into the open range-delete window (0 or 1).
    int PickCount = 0;

    // The code table's text when nothing is chosen.
    static constexpr const char* CodeTableCaption = "ｺｰﾄﾞ参照表";

    // Procedures.
    void SavePoint();
    void LoadPoint(site::TrvFile& file, int32_t n);
    void ShowSlots(site::TrvFile& file, int32_t n);
    void ClearFields();
    void CloseSubForms();
    // The lines of the list, top to bottom.
    std::vector<std::string> listLines() const;
    void setListLines(const std::vector<std::string>& lines);

    // The progress bar of long reads: shown from 1 to `max`; the callback moves it (a few
    // hundred repaints at most).
    std::function<void(int64_t)> showProgress(int64_t max);
    void hideProgress();

    // Event handlers.
    void txtNo_LostFocus();
    void txtName_LostFocus();
    void txtY_LostFocus();
    void txtH_LostFocus();
    void txtCoordinate_GotFocus(QLineEdit* box);
    void Field_KeyPress(QLineEdit* box, int& keyAscii);
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option5_Click();
    void Option6_Click();
    void Check1_Click();
    void Combo1_Click(int index);
    void List1_Click(int row);
    void cmdDel1_Click();
    void cmdDel2_Click();
    void cmdKensaku_Click();
    void cmdList2_Click();
    void cmdList1_Click();
    void cmdReName_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    // Moves the focus without running the leaving and entering handlers of the fields:
    // the handlers' own focus moves are no user's leaving of a field.
    void focusQuietly(QWidget* control);
    // Reads the header of the point file into TrvLastNo.
    int32_t readLastNo();
    // The launching buttons: open `open` when points are registered, else `message`.
    void launch(int toolbarButton, const char* message, void (MDI_Pointregistry::*open)());
    void codeTableReset();
    // The fields follow the entry rule; whether what they hold passes it (messages shown).
    void markFields();
    bool fieldsAccepted();

    MDI_Pointregistry* frame_;
    bool quiet_ = false;
    bool saving_ = false;
};

}  // namespace zv::pointregistry

#pragma once
// "画地データ作成": the parcel data menu of the parcel programs. It shows the work name,
// the parcel file and how many closed parcels, open parcels and routes it holds, and
// offers "新 規 作 成" (on confirmation the first parcel written replaces the parcel file
// whole, starting it anew with its title lines; until then the plot draws none of the
// parcels the file still holds), "追 加 作 成" (parcels are appended),
// "修正・出力" (the file in the viewer) and "終了". Both entry buttons show the plot (PlotMode 11) maximised in the
// frame with the entry window above it and close the menu; the entry window's "終了"
// brings the menu back with its counts anew.
//
// The menu is made once per program and kept while the program runs, so that it keeps
// TitleWritten between its openings.
#include "ui/Form.h"

#include <QPointer>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::parcel::forms {

class frmParcelmakerIn;

class frmParcelmaker : public ui::Form {
    Q_OBJECT
public:
    explicit frmParcelmaker(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmParcelmaker() override;

    QLineEdit* txtWorkName;
    QLineEdit* txtFileName;
    QLineEdit* txtClosed;     // "画地ﾃﾞｰﾀ　閉合型 ："
    QLineEdit* txtOpen;       // "　〃　　　開放型 ："
    QLineEdit* txtRoutes;     // "路線ﾃﾞｰﾀ ："
    ui::Panel* SSPanel1;
    ui::Panel* SSPanel2;
    ui::Panel* SSPanel3;
    QPushButton* cmdSinki;    // "新 規 作 成"
    QPushButton* cmdTuika;    // "追 加 作 成"
    QPushButton* cmdSyuusei;  // "修正・出力"
    QPushButton* cmdEnd;      // "終了"

    // 0 while the parcel file needs its banner and work-name lines before the next parcel.
    int16_t TitleWritten = 0;

    void cmdSinki_Click();
    void cmdTuika_Click();
    void cmdSyuusei_Click();
    void cmdEnd_Click();
    void ShowCounts();
    void MarkButton(ui::Panel* panel);
    void OpenEntry();
    // Shows the menu in the frame (again).
    void showMenu();
    // Closes the entry window, the plot with its tools and the menu, whichever are open.
    void closeAll();

    frmParcelmakerIn* entryWindow() const;

protected:
    void Form_Load() override;

private:
    void closeEntryAndPlot();
    ui::MdiFrame* frame_;
    QPointer<frmParcelmakerIn> in_;
};

}  // namespace zv::parcel::forms

#pragma once
// "Ｓ・Ｔ 計算 データ作成": the entry window of the S・T calculation. The user lists base
// points and their radial points (name, X, Y) in a grid of 200 rows, typed or picked
// from the point file (caller code 13), and "書き込み" appends them as one block to
// "ST_Data.dat" in the site folder and closes the window. The first point is a base
// point, the following ones its radial points; one empty row starts a new base point,
// two empty rows end the data.
//
// The S・T calculation panel of the main program shows it modeless, after discarding an
// old data file when the user agrees; the window itself never deletes the file.
#include "forms/EntryWindow.h"

class QLabel;

namespace zv::geodesy::forms {

class frmST_Data : public ::zv::forms::EntryWindow {
    Q_OBJECT
public:
    explicit frmST_Data(QWidget* parent = nullptr);

    QLabel* Label5;        // "作業名"
    QLabel* lblArea;       // "座標系"
    QLabel* lblFileName;   // "作成         ファイル名"
    QLabel* lblHint1;      // the three hints on the rows
    QLabel* lblHint2;
    QLabel* lblHint3;

    // "書き込み": the block (banner, work name, system line, data lines, closing and end
    // lines) appended to ST_Data.dat; WorkName becomes the text of txtSagyou; then the
    // picker and the window close. A file that cannot be written shows the common error
    // box and the window stays open.
    void cmdWrite_Click() override;

protected:
    void Form_Load() override;
};

}  // namespace zv::geodesy::forms

#pragma once
// "Ｓ・A 計算 データ作成": the entry window of the S・A calculation. Base points each
// followed by their radial points (name, packed latitude and longitude) in a grid; one
// empty row starts a new base point, two end the data. "書き込み" appends the block to
// "SA_Data.dat" and closes.
#include "forms/EntryWindow.h"

namespace zv::zorvatrine::geodesy {

class frmSA_Data : public zv::forms::EntryWindow {
    Q_OBJECT
public:
    explicit frmSA_Data(QWidget* parent = nullptr);

    void cmdWrite_Click() override;

protected:
    void Form_Load() override;
};

}  // namespace zv::zorvatrine::geodesy

#pragma once
// "成果改正座標変換 データ作成": the entry window of the correction after a revision of
// survey results (PatchData.dat, caller code 21). Everything is in CorrectionDataWindow.
#include "geodesy/forms/CorrectionDataWindow.h"

namespace zv::geodesy::forms {

class frmPatch_Data : public CorrectionDataWindow {
    Q_OBJECT
public:
    explicit frmPatch_Data(QWidget* parent = nullptr);
};

}  // namespace zv::geodesy::forms

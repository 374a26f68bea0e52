#pragma once
// "セミ・ダイナミック補正 データ作成": the entry window of the semi-dynamic correction
// (CrustdriftData.dat, caller code 20). Everything is in CorrectionDataWindow.
#include "geodesy/forms/CorrectionDataWindow.h"

namespace zv::geodesy::forms {

class frmCrustdrift_Data : public CorrectionDataWindow {
    Q_OBJECT
public:
    explicit frmCrustdrift_Data(QWidget* parent = nullptr);
};

}  // namespace zv::geodesy::forms

/*
 * Selects the Crustdrift variant of CorrectionDataWindow and gives it its object name and caption.
 */
#include "geodesy/forms/frmCrustdrift_Data.h"

namespace zv::geodesy::forms {

frmCrustdrift_Data::frmCrustdrift_Data(QWidget* parent)
    : CorrectionDataWindow(coord_entry::CorrectionFile::Crustdrift, parent) {
    setObjectName("frmCrustdrift_Data");
    setCaption("セミ・ダイナミック補正 データ作成");
}

}  // namespace zv::geodesy::forms

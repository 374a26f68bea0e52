/*
 * Gives the shared correction window its file kind, object name and caption.
 */
#include "geodesy/forms/frmPatch_Data.h"

namespace zv::geodesy::forms {

frmPatch_Data::frmPatch_Data(QWidget* parent) : CorrectionDataWindow(coord_entry::CorrectionFile::Patch, parent) {
    setObjectName("frmPatch_Data");
    setCaption("成果改正座標変換 データ作成");
}

}  // namespace zv::geodesy::forms

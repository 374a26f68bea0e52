#pragma once
// The window that frmCrustdrift_Data ("セミ・ダイナミック補正 データ作成", caller code 20,
// CrustdriftData.dat) and frmPatch_Data ("成果改正座標変換 データ作成", caller code 21,
// PatchData.dat) both are: the user lists the points to be corrected by latitude and
// longitude (SS1, packed degrees with 9 decimals) or by plane coordinates (SS2, metres
// with 4 decimals; filled from the point file by the picker), each with an optional
// height, and "書き込み" appends the grid in use as one block to the data file and closes
// the window.
//
// The correction program shows the window modeless, after discarding an old data file
// when the user agrees; the window itself only appends.
#include "geodesy/CoordEntryFiles.h"
#include "geodesy/forms/CoordModeEntryWindow.h"

namespace zv::geodesy::forms {

class CorrectionDataWindow : public CoordModeEntryWindow {
    Q_OBJECT
public:
    QLabel* Label5;          // "作業名"
    QLabel* Label1;          // "座標系"
    QLabel* Label8;          // "作成ファイル名"
    QLabel* Label3;          // "標高は省略可"

protected:
    CorrectionDataWindow(coord_entry::CorrectionFile file, QWidget* parent);
    void Form_Load() override;
    // The height column is data too: columns 1 to 4 are cleared.
    int lastDataColumn() const override;
    std::vector<std::string> dataBlock(coord_entry::CoordKind kind, const std::string& workName,
                                       const std::string& areaText,
                                       const std::vector<coord_entry::PointRow>& rows) override;

private:
    coord_entry::CorrectionFile file_;
};

}  // namespace zv::geodesy::forms

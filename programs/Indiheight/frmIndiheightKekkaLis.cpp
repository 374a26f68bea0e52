#include "frmIndiheightKekkaLis.h"

#include "control/forms/ResultBooks.h"
#include "IndiheightBooks.h"
#include "IndiheightDataFile.h"
#include "IndiheightKititenFile.h"
#include "site/bas_GenbaKanri.h"
#include "text/RuntimeError.h"

namespace zv::indiheight {

namespace {

using bas_IndiheightKeisan::kKekkaCsv;
using bas_IndiheightKeisan::kKeisanFile;
using bas_IndiheightKeisan::kSeikaFile;
using bas_IndiheightKeisan::kSyuboFile;

// The file of each entry; entry 0 is the raw-data list.
const char* const kFiles[7] = {nullptr, kDataFile, kKititenFile, kSyuboFile, kKeisanFile, kSeikaFile, kKekkaCsv};

}  // namespace

const std::vector<std::string>& frmIndiheightKekkaLis::entries()
{
    static const std::vector<std::string> list{" 1.電子野帳の生データリスト", " 2.観測データファイル", " 3.既知点データ",
                                               " 4.観 測 手 簿", " 5.計 算 簿", " 6.成 果 表", " 7.結果CSVファイル"};
    return list;
}

frmIndiheightKekkaLis::frmIndiheightKekkaLis(ui::MdiFrame* frame, QWidget* parent)
    : forms::ResultsListWindow("frmIndiheightKekkaLis", "間接水準測量",
                                fieldbook::forms::frmT_NamaDataLis::Kind::Indiheight, frame, parent)
{
}

void frmIndiheightKekkaLis::List1_Click(int index)
{
    // The books are finished documents: the viewer must not change them. The data files
    // and the CSV keep their attributes.
    control::forms::ResultBooks::markReadOnly({kSyuboFile, kKeisanFile, kSeikaFile});
    if (index == 0) {
        showRawList();
        return;
    }
    if (index < 1 || index > 6)
        return;
    try {
        site::bas_GenbaKanri::OpenInViewer(kFiles[index]);
    } catch (const text::RuntimeError&) {
    }
}

}  // namespace zv::indiheight

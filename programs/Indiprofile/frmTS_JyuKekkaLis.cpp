/*
 * Turns a click on a numbered list into an opened file. The clicked index selects both the line in
 * entries() and the file name in kFiles, so the two ten-element tables must keep the same order. A
 * click marks the books read-only, then index 0 goes to the raw-data list and an index with a file
 * name goes to the viewer.
 */
#include "frmTS_JyuKekkaLis.h"

#include "control/forms/ResultBooks.h"
#include "route/bas_IndiprofileKeisan.h"
#include "route/bas_JyudanWakuSeika.h"
#include "route/ProfileFiles.h"
#include "site/bas_GenbaKanri.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

namespace zv::indiprofile {

namespace {

constexpr const char* kRuledTable = route::bas_JyudanWakuSeika::kTableFile;

// The file of each entry; entry 0 is the raw-data list, entry 8 the empty line.
const char* const kFiles[10] = {nullptr,
                                route::kIndiprofileDataFile,
                                route::kKnownPointFile,
                                route::bas_IndiprofileKeisan::kSyuboFile,
                                route::bas_IndiprofileKeisan::kKeisanFile,
                                route::bas_IndiprofileKeisan::kSeikaFile,
                                kRuledTable,
                                route::kIndiprofileKekkaFile,
                                nullptr,
                                route::kRoadprofileKekkaFile};

}  // namespace

const std::vector<std::string>& frmTS_JyuKekkaLis::entries()
{
    // The printed number is the index plus 1 up to index 7 (" 8."). The empty line at 8 puts " 9."
    // at index 9, so List1_Click must go by index, not by the number shown.
    static const std::vector<std::string> list{" 1.電子野帳の生データリスト", " 2.観測データファイル", " 3.既知点データ",
                                               " 4.観 測 手 簿", " 5.計 算 簿", " 6.成 果 表", " 7.罫線付き成果表",
                                               " 8.間接縦断結果ファイル", "", " 9.直接縦断結果ファイル"};
    return list;
}

const std::vector<std::string>& frmTS_JyuKekkaLis::readOnlyBooks()
{
    // Taken from kFiles so that a book is marked under the name it is opened by. A null entry of
    // kFiles must not be added: std::string cannot be built from it.
    static const std::vector<std::string> books{kFiles[3], kFiles[4], kFiles[5], kRuledTable};
    return books;
}

frmTS_JyuKekkaLis::frmTS_JyuKekkaLis(ui::MdiFrame* frame, QWidget* parent)
    : forms::ResultsListWindow("frmTS_JyuKekkaLis", "間接縦断測量",
                                fieldbook::forms::frmT_NamaDataLis::Kind::Indiprofile, frame, parent)
{
}

void frmTS_JyuKekkaLis::List1_Click(int index)
{
    // The books are finished documents: the viewer must not change them. The data files
    // and the result files keep their attributes.
    control::forms::ResultBooks::markReadOnly(readOnlyBooks());
    // Must come before the null test below, which would drop index 0 as it drops the empty line.
    if (index == 0) {
        showRawList();
        return;
    }
    // The range is tested first so that kFiles is not read outside its ten elements.
    if (index < 1 || index > 9 || !kFiles[index])
        return;
    if (index == 6)
        ui::MsgBox("罫線付き成果表「出力」上の注意\n\n・行の間隔を「通常間隔」にしてください。", ui::Icon::Exclamation,
                   ui::Buttons::OK, "罫線付き成果表");
    try {
        site::bas_GenbaKanri::OpenInViewer(kFiles[index]);
    } catch (const text::RuntimeError&) {
    }
}

}  // namespace zv::indiprofile

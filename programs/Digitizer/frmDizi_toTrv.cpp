/*
 * Moves the readings from the hand-over file into the site's point file. Loading the form reads
 * the last used number and proposes a start; OK checks the start, asks when room is short,
 * converts the file to records, writes and flushes them, and then deletes the hand-over file. The
 * reading window learns of the success through Registered.
 */
#include "frmDizi_toTrv.h"

#include "DigitizerReadings.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace zv::digitizer {

namespace zu = zv::ui;

namespace {

constexpr const char* kTitle = "座標ファイル登録";

}  // namespace

frmDizi_toTrv::frmDizi_toTrv(int readingCount, QWidget* parent)
    : zv::site::forms::RegistrationWindow("frmDizi_toTrv", parent), count_(readingCount)
{
    setFont(zu::designFont("ＭＳ ゴシック", 9));
    makeCountLabels(this, {240, 180, 3000, 255}, {240, 540, 3000, 255}, zu::RGB(0, 0, 255));
    auto* frame = zu::makeFrame(this, "Frame1", "", {120, 840, 3315, 615});
    makeStartRow({.in = frame, .label = {120, 240, 660, 255}, .box = {840, 180, 960, 315}, .after = {1920, 240, 1200, 255}});
    makeButtons({480, 1620, 1095, 435}, {1920, 1620, 1095, 435});
}

void frmDizi_toTrv::Form_Load()
{
    Move(9550, 100, 3675, 2820);
    setCaption("ﾃﾞｨｼﾞ読取点 座標ファイル登録");
    try {
        // Comes first because a failure closes the dialog before any count or start number is
        // shown.
        readLastNumber();
    } catch (const zv::text::RuntimeError& e) {
        zv::site::bas_GenbaKanri::ShowError(e);
        unload();
        return;
    }
    Label1->setText(zu::qs("読 取 点 は " + std::to_string(count_) + " 点"));
    showFilled();
    proposeStart();
}

void frmDizi_toTrv::cmdOK_Click()
{
    if (!zu::entriesAccepted(this))
        return;
    auto& g = zv::site::gs();
    const int64_t start = typedStart();
    // Trvmax - 1 is the last usable number. Together with the lower limit below, this makes the
    // later casts of start to int32_t lossless.
    if (start > g.Trvmax - 1) {
        refuseStartBeyondFile();
        return;
    }
    // The point file has no record 0: a start below 1 (or no number at all) would write
    // outside it.
    if (start < 1) {
        refuseStart("登録可能点番 = 1 ～ " + std::to_string(g.Trvmax - 1) +
                        " 番です。\n\n登録開始番号が 1 より小さくなっています。\n\n登録開始番号を変更してください。",
                    kTitle);
        return;
    }
    try {
        auto file = zv::site::TrvFile::openCurrent();
        // Declining leaves the dialog open with both files unchanged, so another start can be
        // typed.
        if (!fitOrAccepted(start, count_, " ？"))
            return;
        const auto source = zv::text::sitePath(g.GenbaFolder, DiziKekkaFileName);
        // The whole hand-over file is read and checked against count_ before the first record is
        // written; a damaged file therefore leaves the point file as it was.
        const auto records = registrationRecords(readDiziKekka(source, static_cast<std::size_t>(count_)), static_cast<int32_t>(start), g.Trvmax);
        g.TrvLastNo = zv::site::registerPoints(file, static_cast<int32_t>(start), records);
        // Flushed before the hand-over file is removed, so the readings are not deleted while
        // their records are still waiting to be written.
        file.flush();
        // back() on an empty vector is undefined, hence the separate case.
        reportWritten(records.empty() ? start - 1 : records.back().No);
        // The points are in the point file now: a hand-over file that cannot be
        // deleted is reported, and the window starts again all the same.
        try {
            zv::text::removeFile(source);
        } catch (const zv::text::RuntimeError& e) {
            zv::site::bas_GenbaKanri::ShowError(e);
        }
    } catch (const zv::text::RuntimeError& e) {
        // The readings and their file stay for another try.
        zv::site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // Reached even when the deletion failed. An empty std::function would throw when called, so it
    // is tested first.
    if (Registered)
        Registered();
    unload();
}

}  // namespace zv::digitizer

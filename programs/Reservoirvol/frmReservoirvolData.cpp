/*
 * Sets up the shared LevelRangeWindow for reservoir levels and fills its start and end fields from
 * a search of the site's cross-sections.
 */
#include "frmReservoirvolData.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"

#include <QLineEdit>

#include <optional>

namespace zv::reservoirvol {

namespace {

namespace rdata = hydraulics::bas_ReservoirvolData;

// No start pitch is given, so the field opens blank. A pitch of -2 keeps its sign.
const hydraulics::forms::LevelRangeLayout kLayout{
    .list = rdata::kReservoirList,
    .frameHeight = 2340,
    .maxCaption = "Max = 10000水位",
    .maxTop = 300,
    .levelSearch = true,
    .notes = {"＊ ピッチ以外に指定水位がある場合、データの修正で    追加入力してください。",
              "＊ 摘要欄は、コメント（HWL,LWL等）に利用してください。"},
    .buttonTop = 3660,
    .height = 4710,
    .startPitch = nullptr,
    .selectLevelsOnEntry = true,
    .negativePitchKept = true,
};

}  // namespace

frmReservoirvolData::frmReservoirvolData(ui::MdiFrame*, QWidget* parent)
    : hydraulics::forms::LevelRangeWindow("frmReservoirvolData", kLayout, parent)
{
}

void frmReservoirvolData::cmdSuiiSansyo_Click()
{
    ui::MsgBox("全ての断面の最高標高と最低標高を検索します。", ui::Icon::None, ui::Buttons::OK, "水位標高検索");
    try {
        // An empty result means there is nothing to propose: it is reported and the fields stay as
        // they were.
        const std::optional<rdata::LevelSearch> s = rdata::SearchLevels(site::gs().GenbaFolder);
        if (!s) {
            site::bas_K_ErrMsg::K_ErrMsg("河川横断");
            return;
        }
        // A highest point of 13.2 and a lowest bed of 10.3 give 14 and 11. The pitch is not
        // proposed, so the focus goes there.
        txtBP->setText(ui::qs(text::plainNumber(s->proposedStart())));
        txtEP->setText(ui::qs(text::plainNumber(s->proposedEnd())));
        txtPitch->setFocus();
    } catch (const text::RuntimeError& e) {
        // The fields keep their values.
        site::bas_GenbaKanri::ShowError(e);
    }
}

}  // namespace zv::reservoirvol

/*
 * Configures the shared level range window for the dam through one layout table; the base class
 * supplies the behaviour.
 */
#include "frmDamsedimentData.h"

namespace zv::damsediment {

namespace {

// Designated initializers must keep the order in which LevelRangeLayout declares its members.
const hydraulics::forms::LevelRangeLayout kLayout{
    .list = hydraulics::bas_ReservoirvolData::kDamList,
    .frameHeight = 2640,
    .maxCaption = "Max = 1000水位",
    .maxTop = 510,
    .levelSearch = false,
    .notes = {"＊ 最下流の断面の水位を入力してください。",
              "＊ ピッチ以外に指定水位がある場合、データの修正で    追加入力してください。",
              "＊ 摘要欄は、コメント（HWL,LWL等）に利用してください。"},
    .buttonTop = 3960,
    .height = 5010,
    .startPitch = "1.0",
    .selectLevelsOnEntry = false,
    .negativePitchKept = false,
};

}  // namespace

// The frame is not used; only parent reaches the base.
frmDamsedimentData::frmDamsedimentData(ui::MdiFrame*, QWidget* parent)
    : hydraulics::forms::LevelRangeWindow("frmDamsedimentData", kLayout, parent)
{
}

}  // namespace zv::damsediment

#pragma once
// "間接水準データ作成": the observation-data menu of the indirect levelling program. The
// field-book path: choose the instrument model, import its raw data, show it, convert it
// into "IndiheightData.dat" and show that; the hand path: start the observation file anew
// in the entry window, add routes to it, or show it. Each button marks its panel cyan and
// first closes the import windows and the result list an earlier button opened (never a
// hand-entry window: it keeps its typed rows).
#include "route/forms/ObservationDataMenu.h"

namespace zv::indiheight {

class frmIndiheightDataIn;

class frmIndiheightData : public route::forms::ObservationDataMenu {
    Q_OBJECT
public:
    explicit frmIndiheightData(ui::MdiFrame* frame, QWidget* parent = nullptr);

    static constexpr const char* Caption = "間接水準データ作成";

    frmIndiheightDataIn* entryWindow() const;

protected:
    bool conversionAllowed() override;
    void convert() override;
    ui::Form* makeEntryWindow(QWidget* parent) override;
};

}  // namespace zv::indiheight

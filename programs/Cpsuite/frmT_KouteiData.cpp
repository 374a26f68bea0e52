/*
 * Fills the shared route entry window for height routes: cadastral grades go to Combo2 and the
 * others to Combo1, with Option1 chosen at the start.
 */
#include "frmT_KouteiData.h"

#include "ui/Controls.h"

#include <QComboBox>
#include <QRadioButton>

namespace zv::cpsuite {

frmT_KouteiData::frmT_KouteiData(ui::MdiFrame* frame, QWidget* parent)
    : RouteEntryWindow(control::RouteFileKind::Height, frame, parent, 4365, 8250, {5, 6, 7}, {8, 9}) {
    setObjectName("frmT_KouteiData");
    setCaption("標高の点検データ作成");
}

void frmT_KouteiData::loadGrades() {
    for (const auto& g : control::routeGrades()) (g.cadastral ? Combo2 : Combo1)->addItem(ui::qs(g.name));
    for (QComboBox* c : {Combo1, Combo2}) {
        // No entry is selected, and the edit text holds a prompt, not a grade.
        c->setCurrentIndex(-1);
        c->setEditText("路線の等級");
    }
    Option1->setChecked(true);
    Option1_Click();
}

void frmT_KouteiData::reportMissingGrade() { showMessage("点検路線の等級を選択してください。"); }

}  // namespace zv::cpsuite

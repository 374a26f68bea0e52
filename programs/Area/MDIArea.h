#pragma once
// "座標面積計算": the frame of the coordinate area program. It starts with the chooser
// frmArea計算: "計算書無し" opens the quick area grid frmAreaKeisan2 (one polygon typed
// in, no book), "計算書付き" the step panel frmAreaKeisan (parcel data, the calculation
// with its books, the books in the viewer). Its menu switches between the two at any
// time; its toolbar button starts the point-file program.
#include "frmAreaKeisan.h"
#include "frmAreaKeisan2.h"
#include "frmArea計算.h"
#include "parcel/forms/frmAreaKeisanPage.h"
#include "parcel/forms/frmParcelmaker.h"
#include "site/forms/frmKaniGosa.h"
#include "ui/MdiFrame.h"

#include <QPointer>

class QAction;

namespace zv::parcel::forms {
class frmParcelmakerIn;
}  // namespace zv::parcel::forms

namespace zv::area {

class MDIArea : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDIArea(QWidget* parent = nullptr);
    ~MDIArea() override;

    QAction* Nasi;        // "計算書無し"
    QAction* Ari;         // "計算書付き"
    QAction* End;         // "座標面積計算　終了"
    QAction* Toolbar1;

    void Nasi_Click();
    void Ari_Click();
    void end_Click();
    void Toolbar1_ButtonClick();

    // The windows while they are open (nullptr otherwise).
    frmArea計算* chooser() const;
    frmAreaKeisan* stepPanel() const;
    frmAreaKeisan2* quickGrid() const;
    parcel::forms::frmParcelmaker* parcelMenu() const;
    parcel::forms::frmParcelmakerIn* parcelEntry() const;
    parcel::forms::frmAreaKeisanPage* settingsWindow() const;
    site::forms::frmKaniGosa* resultList() const;

    // The steps' windows: the parcel data menu (made once, kept while the program runs),
    // and the settings window of the calculation.
    void showParcelMenu();
    void showSettings();
    // Closes the parcel data menu, the entry window, the plot with its tools, the settings
    // window and the result list, whichever are open.
    void closeStepWindows();

protected:
    void MDIForm_Load() override;
    void MDIForm_Unload(bool& cancel) override;

private:
    void showChooser();
    void showStepPanel();
    void showQuickGrid();

    QPointer<frmArea計算> chooser_;
    QPointer<frmAreaKeisan> panel_;
    QPointer<frmAreaKeisan2> grid_;
    QPointer<parcel::forms::frmParcelmaker> parcels_;
    QPointer<parcel::forms::frmAreaKeisanPage> settings_;
    QPointer<site::forms::frmKaniGosa> results_;
};

}  // namespace zv::area

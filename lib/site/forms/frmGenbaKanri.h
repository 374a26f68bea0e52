#pragma once
// The site manager: lists every site under the site root in one of five orders, picks
// the site to work on and starts the creation, change, copy and deletion of sites.
// It is a child of the main frame; the chosen site goes to the current-site file.
#include "site/bas_GenbaGlobal.h"
#include "site/forms/SiteEditing.h"
#include "site/forms/SiteManagerView.h"
#include "site/SiteList.h"
#include "ui/Form.h"

#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace zv::ui {
class MdiFrame;
}

namespace zv::site::forms {

class frmGenbaKanri : public ui::Form, public SiteManagerView {
    Q_OBJECT
public:
    // `frame` is the main frame whose caption names the chosen site (may be null).
    explicit frmGenbaKanri(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);

    QPushButton* cmdGenbaMei;
    QPushButton* cmdArea;
    QPushButton* cmdKanrisya;
    QPushButton* cmdSakuseiBi;
    QListWidget* List1;   // name view, ascending
    QListWidget* List2;   // system, administrator and date views; the scan error
    QListWidget* List3;   // name view, descending
    QComboBox* Combo1;
    QLabel* lblGenbaKazu;
    QPushButton* cmdSinki;
    QPushButton* cmdHenkou;
    QPushButton* cmdHukusya;
    QPushButton* cmdDelete;
    QPushButton* cmdOk;
    QPushButton* cmdCan;

    ui::MdiFrame* frame() const override { return frame_; }
    const SiteList& siteList() const { return list_; }
    // The site being created or changed, shared with the settings and details windows.
    SiteEdit& siteEdit() { return edit_; }

    // Scans the site root and rebuilds the list and the current view; empties GenbaName.
    // A failed scan shows its explanation in List2 alone.
    void GenbaDir() override;
    void ClearSiteLists();
    void ShowSiteList();
    // Clears the lists and shows the current view again (after a scan that succeeded).
    void RefreshView() override;
    // GenbaName := the folder behind the line at `siteIndex` of the scanned list, whole
    // (the line shows it cut to 16 columns); a folder that cannot be chosen empties it.
    void PickSiteName(int siteIndex);

    void cmdGenbaMei_Click();
    void cmdArea_Click();
    void cmdKanrisya_Click();
    void cmdSakuseiBi_Click();
    void Combo1_Click();
    void List_Click(QListWidget* list);
    void List_DblClick(QListWidget* list);
    void cmdSinki_Click();
    void cmdHenkou_Click();
    void cmdHukusya_Click();
    void cmdDelete_Click();
    void cmdOK_Click();
    void cmdCAN_Click();

protected:
    void Form_Load() override;

private:
    void confirmSite();
    void showView(QListWidget* list, const bas_GenbaGlobal::ViewFill& view);
    void switchOrder(int view, int& order);
    bool requireSite(const char* message, const char* title);

    ui::MdiFrame* frame_;
    SiteList list_;
    SiteEdit edit_;
    bool scanFailed_ = false;
};

}  // namespace zv::site::forms

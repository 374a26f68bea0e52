/*
 * Shows the sites under the site root in sorted views and opens the windows that create, change,
 * copy, delete or choose one. GenbaDir scans the root into list_, ShowSiteList turns list_ into
 * lines, and a click on a line puts the folder name into gs().GenbaName, which the buttons and the
 * small windows then work on. The view and the four sort orders live in list_ too, so changing
 * them needs a redraw but no new scan. After a failed scan scanFailed_ keeps the explanation on
 * screen until a later scan succeeds.
 */
#include "site/forms/frmGenbaKanri.h"

#include "site/bas_GenbaGlobal.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmGenbaHukusya.h"
#include "site/forms/frmGenbaSakuzyo.h"
#include "site/forms/frmGenbaSentaku.h"
#include "site/forms/frmGenbaSettei.h"
#include "site/Globals.h"
#include "site/sub_GenbaDir.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

namespace zv::site::forms {

namespace {

using text::trimmed;

// Columns of the list lines in the fixed-pitch font, in twips.
constexpr int Column = 120;
constexpr int ListLeft = 120;

}  // namespace

frmGenbaKanri::frmGenbaKanri(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmGenbaKanri");
    setCaption("現場管理");
    Combo1 = ui::makeCombo(this, "Combo1", {ListLeft, 90, 2200, 330});
    lblGenbaKazu = ui::makeLabel(this, "lblGenbaKazu", "現場", {2500, 120, 1500, 270});

    // Header buttons over the columns of the list lines.
    const int top = 480, height = 315;
    // Places are counted in list columns of 120 twips: the date button further down starts at 120
    // + 69 * 120 = 8400 and ends at 9480.
    cmdGenbaMei = ui::makeButton(this, "cmdGenbaMei", "現場名", {ListLeft, top, 16 * Column, height});
    cmdArea = ui::makeButton(this, "cmdArea", "座標系", {ListLeft + 16 * Column, top, 4 * Column + 120, height});
    ui::makeLabel(this, "lblBikou", "備　考", {ListLeft + 22 * Column, top + 45, 26 * Column, 255})
        ->setAlignment(Qt::AlignCenter);
    ui::makeLabel(this, "lblTensu", "登録点 / 最大点", {ListLeft + 47 * Column, top + 45, 15 * Column, 255})
        ->setAlignment(Qt::AlignCenter);
    cmdKanrisya = ui::makeButton(this, "cmdKanrisya", "管理者", {ListLeft + 62 * Column, top, 7 * Column, height});
    cmdSakuseiBi = ui::makeButton(this, "cmdSakuseiBi", "作成日", {ListLeft + 69 * Column, top, 9 * Column, height});

    // The three lists share one rectangle, so the code hides them before it shows the one in use.
    const ui::Twips listPlace{ListLeft, top + height + 30, 9480, 2550};
    List1 = ui::makeList(this, "List1", listPlace);
    List2 = ui::makeList(this, "List2", listPlace);
    List3 = ui::makeList(this, "List3", listPlace);
    for (QListWidget* list : {List1, List2, List3}) {
        list->setFont(ui::designFont("ＭＳ ゴシック", 12));
        connect(list, &QListWidget::itemClicked, this, [this, list] { List_Click(list); });
        connect(list, &QListWidget::itemDoubleClicked, this, [this, list] { List_DblClick(list); });
        // Moving through the list with the keys picks as a click does.
        ui::clickFollowsKeys(list);
    }

    const int buttonsTop = 3570, w = 1335, h = 375;
    cmdSinki = ui::makeButton(this, "cmdSinki", "新規", {ListLeft, buttonsTop, w, h});
    cmdHenkou = ui::makeButton(this, "cmdHenkou", "変更", {ListLeft + 1455, buttonsTop, w, h});
    cmdHukusya = ui::makeButton(this, "cmdHukusya", "複写", {ListLeft + 2910, buttonsTop, w, h});
    cmdDelete = ui::makeButton(this, "cmdDelete", "削除", {ListLeft + 4365, buttonsTop, w, h});
    cmdOk = ui::makeButton(this, "cmdOk", "選択", {ListLeft + 6690, buttonsTop, w, h});
    cmdCan = ui::makeButton(this, "cmdCan", "ｷｬﾝｾﾙ", {ListLeft + 8145, buttonsTop, w, h});

    connect(cmdGenbaMei, &QPushButton::clicked, this, [this] { cmdGenbaMei_Click(); });
    connect(cmdArea, &QPushButton::clicked, this, [this] { cmdArea_Click(); });
    connect(cmdKanrisya, &QPushButton::clicked, this, [this] { cmdKanrisya_Click(); });
    connect(cmdSakuseiBi, &QPushButton::clicked, this, [this] { cmdSakuseiBi_Click(); });
    // activated fires for the user's choice and not for setCurrentIndex, so ShowSiteList can set
    // the box without coming back into Combo1_Click.
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    connect(cmdSinki, &QPushButton::clicked, this, [this] { cmdSinki_Click(); });
    connect(cmdHenkou, &QPushButton::clicked, this, [this] { cmdHenkou_Click(); });
    connect(cmdHukusya, &QPushButton::clicked, this, [this] { cmdHukusya_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCan, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape cancels while the focus is on this window or one of its children, and leaves other
    // windows alone.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] { cmdCAN_Click(); });
}

void frmGenbaKanri::Form_Load()
{
    try {
        Move(0, 0, 9840, 4515);
        ClearSiteLists();
        setCaption("現場管理  " + gs().GenbaRoot);
        GenbaDir();
        // GenbaDir clears the name after a good scan but returns earlier after a failed one, so it
        // is cleared here for both cases.
        gs().GenbaName.clear();
        Combo1->clear();
        for (const auto& name : bas_GenbaGlobal::viewNames())
            Combo1->addItem(ui::qs(name));
        // The scan above has already drawn the list once, with the combo box still unfilled. With
        // the starting view (4, creation date) and the orders set, the list is drawn again below
        // and the box can show the matching entry.
        list_.NameOrder = list_.SystemOrder = list_.AdminOrder = list_.DateOrder = 1;
        list_.SiteView = 4;
        if (!scanFailed_)
            ShowSiteList();
    } catch (...) {
        // The manager opens even when the site root cannot be read.
    }
}

// Replaces list_ by a fresh scan and draws it. On failure list_ and gs().GenbaName keep their
// values, and List2 shows the explanation in place of the sites.
void frmGenbaKanri::GenbaDir()
{
    List1->show();
    List2->hide();
    List3->hide();
    List1->clear();
    ui::WaitCursor busy;
    auto scan = sub_GenbaDir::scanSiteRoot(gs().GenbaRoot);
    if (!scan.ok) {
        scanFailed_ = true;
        ClearSiteLists();
        // These lines get no SiteIndexRole value, which is how List_Click tells them from sites.
        for (const auto& line : bas_GenbaGlobal::scanErrorLines(scan.failedFolder))
            List2->addItem(ui::qs(line));
        List2->show();
        return;
    }
    scanFailed_ = false;
    // The scan result brings its own view and orders; the user's present ones are carried over
    // before it replaces list_, or the rescan would lose them.
    scan.list.SiteView = list_.SiteView;
    scan.list.NameOrder = list_.NameOrder;
    scan.list.SystemOrder = list_.SystemOrder;
    scan.list.AdminOrder = list_.AdminOrder;
    scan.list.DateOrder = list_.DateOrder;
    list_ = std::move(scan.list);
    // The picked folder may no longer exist after a rescan, so the user has to pick again.
    gs().GenbaName.clear();
    ClearSiteLists();
    ShowSiteList();
    lblGenbaKazu->setText(ui::qs("現場" + std::to_string(list_.SiteCount)));
}

void frmGenbaKanri::ClearSiteLists()
{
    for (QListWidget* list : {List1, List2, List3}) {
        list->clear();
        list->hide();
    }
}

// Draws list_ in its current view and order. The lists must have been cleared and hidden before,
// since this shows one list and does not hide the others.
void frmGenbaKanri::ShowSiteList()
{
    const auto view = bas_GenbaGlobal::ShowSiteList(list_);
    // List number 0 means there is nothing to draw; the lists and the combo box stay as they are.
    if (view.list == 0)
        return;
    // findText gives -1 for a name that is not in the box, which leaves the box without a
    // selection.
    Combo1->setCurrentIndex(Combo1->findText(ui::qs(bas_GenbaGlobal::viewName(list_))));
    showView(view.list == 1 ? List1 : view.list == 2 ? List2 : List3, view);
}

// Redraws from list_ without reading the disk. gs().GenbaName is not touched, so a pick outlives a
// change of order although the rebuilt list has no selected line.
void frmGenbaKanri::RefreshView()
{
    if (scanFailed_)
        return;   // the explanation of the failed scan stays
    ClearSiteLists();
    ShowSiteList();
}

// Each line keeps the index of its folder in the scanned list: two names alike in their
// first 16 columns show alike, and the pick must act on the folder the line stands for.
constexpr int SiteIndexRole = Qt::UserRole;

void frmGenbaKanri::showView(QListWidget* list, const bas_GenbaGlobal::ViewFill& view)
{
    list->clear();
    for (size_t i = 0; i < view.lines.size(); ++i) {
        auto* item = new QListWidgetItem(ui::qs(view.lines[i]), list);
        const size_t site = view.sites[i];
        item->setData(SiteIndexRole, static_cast<int>(site));
        // A site that cannot be chosen keeps its line but is disabled, so it cannot be clicked or
        // selected.
        if (!list_.SiteChoosable[site])
            item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    }
    list->show();
}

// An index outside the scanned list leaves the pick alone, while a site that cannot be chosen
// clears it.
void frmGenbaKanri::PickSiteName(int siteIndex)
{
    if (siteIndex < 0 || siteIndex >= static_cast<int>(list_.SiteFolders.size()))
        return;
    const auto at = static_cast<size_t>(siteIndex);
    gs().GenbaName = list_.SiteChoosable[at] ? list_.SiteFolders[at] : std::string();
}

void frmGenbaKanri::List_Click(QListWidget* list)
{
    QListWidgetItem* item = list->currentItem();
    if (!item)
        return;
    // The lines of a failed scan's explanation stand for no folder.
    const QVariant site = item->data(SiteIndexRole);
    // Without this test the missing value would convert to 0 and pick the first folder.
    if (site.isValid())
        PickSiteName(site.toInt());
}

void frmGenbaKanri::List_DblClick(QListWidget* list)
{
    List_Click(list);
    confirmSite();
}

void frmGenbaKanri::confirmSite()
{
    bool confirmed = false;
    {
        frmGenbaSentaku sentaku(this, this);
        sentaku.showModal();
        confirmed = sentaku.confirmed();
    }
    if (confirmed)
        unload();
}

// `order` refers to a field of list_ and flips between 1 and 2 even when the click comes from
// another view. After loading, NameOrder is 1, so the first click on the name button shows the
// name view in order 2.
void frmGenbaKanri::switchOrder(int view, int& order)
{
    order = order == 1 ? 2 : 1;
    list_.SiteView = view;
    RefreshView();
}

// The view numbers 1 to 4 must agree with those set in Combo1_Click.
void frmGenbaKanri::cmdGenbaMei_Click() { switchOrder(1, list_.NameOrder); }
void frmGenbaKanri::cmdArea_Click() { switchOrder(2, list_.SystemOrder); }
void frmGenbaKanri::cmdKanrisya_Click() { switchOrder(3, list_.AdminOrder); }
void frmGenbaKanri::cmdSakuseiBi_Click() { switchOrder(4, list_.DateOrder); }

void frmGenbaKanri::Combo1_Click()
{
    const std::string text = Combo1->currentText().toStdString();
    // The first three names each select a view and keep its order; the last two both select the
    // date view, with order 1 or 2. A text that matches none redraws the present view.
    const auto& names = bas_GenbaGlobal::viewNames();
    if (text == names[0])
        list_.SiteView = 1;
    else if (text == names[1])
        list_.SiteView = 2;
    else if (text == names[2])
        list_.SiteView = 3;
    else if (text == names[3] || text == names[4]) {
        list_.SiteView = 4;
        list_.DateOrder = text == names[3] ? 1 : 2;
    }
    RefreshView();
}

bool frmGenbaKanri::requireSite(const char* message, const char* title)
{
    // A name of blanks counts as no pick.
    if (!trimmed(gs().GenbaName).empty())
        return true;
    ui::MsgBox(message, ui::Icon::Exclamation, ui::Buttons::OK, title);
    return false;
}

void frmGenbaKanri::cmdSinki_Click()
{
    // If the starting values cannot be prepared, the error is shown and the present pick stays.
    try {
        edit_ = newSiteEdit();
    } catch (...) {
        bas_GenbaKanri::ShowError();
        return;
    }
    // A new site has no folder yet, so the earlier pick must not stand while its settings are
    // entered.
    gs().GenbaName.clear();
    frmGenbaSettei settei(this, edit_, this);
    settei.txtDate->setText(ui::qs(edit_.info.CreationDate));
    settei.showModal();
}

void frmGenbaKanri::cmdHenkou_Click()
{
    if (!requireSite("変更する現場名を選定してください。", "現場の内容"))
        return;
    try {
        // The folder is opened by its exact name; trimming is for the display below.
        edit_ = changeSiteEdit(gs().GenbaName);
    } catch (...) {
        bas_GenbaKanri::ShowError();
        return;
    }
    frmGenbaSettei settei(this, edit_, this);
    settei.showSite(trimmed(gs().GenbaName));
    settei.showModal();
}

void frmGenbaKanri::cmdHukusya_Click()
{
    if (!requireSite("複写する現場名を選定してください。", "現場の複写"))
        return;
    {
        frmGenbaHukusya hukusya(this, this);
        hukusya.showModal();
    }
    // The copy window has already had the root rescanned if it got as far as copying; this redraws
    // the result, or leaves the explanation of a failed scan in place.
    RefreshView();
}

void frmGenbaKanri::cmdDelete_Click()
{
    if (!requireSite("削除する現場名を選定してください。", "現場の削除"))
        return;
    {
        frmGenbaSakuzyo sakuzyo(this, this);
        sakuzyo.showModal();
    }
    RefreshView();
}

void frmGenbaKanri::cmdOK_Click()
{
    if (!requireSite("選択する現場名を選定してください。", "現場の選択"))
        return;
    confirmSite();
}

void frmGenbaKanri::cmdCAN_Click()
{
    // Cleared before the write, because the current-site file is made from this name.
    gs().GenbaName.clear();
    try {
        // The current-site file then names the site root itself: no site.
        bas_GenbaKanri::WriteCurrentSite();
    } catch (...) {
        // A failed write is reported, and the window closes all the same.
        bas_GenbaKanri::ShowError();
    }
    unload();
}

}  // namespace zv::site::forms

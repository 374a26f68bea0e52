#pragma once
// "座標ファイル登録": the frame of the point-file program. It checks the settings, reads the
// current site and shows the entry window; its three toolbar buttons open the
// range-delete, search and list windows and show pressed while their window is open.
#include "ui/MdiFrame.h"

#include <QPointer>

class QAction;
class QToolBar;

namespace zv::pointregistry {

class frmTrv_In;
class frmTrvDel;
class frmTrvReName;
class frmTrvList;
class frmTrvKensaku;

class MDI_Pointregistry : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDI_Pointregistry(QWidget* parent = nullptr);
    ~MDI_Pointregistry() override;

    QAction* Toolbar1;   // "削除"
    QAction* Toolbar2;   // "検索"
    QAction* Toolbar3;   // "出力リスト"

    void Toolbar1_ButtonClick();
    void Toolbar2_ButtonClick();
    void Toolbar3_ButtonClick();

    // Closes the range-delete, list and search windows (not the rename window) and
    // releases the three toolbar buttons.
    void CloseSubForms();
    // Shows a toolbar button (1 to 3) pressed or released.
    void pressButton(int button, bool pressed = true);

    // The windows, made on first use and kept (each is loaded anew when opened).
    frmTrv_In* entryWindow();
    frmTrvDel* delWindow();
    frmTrvReName* renameWindow();
    frmTrvList* listWindow();
    frmTrvKensaku* searchWindow();
    // Whether a window exists and is open.
    bool delOpen() const;
    bool renameOpen() const;
    bool listOpen() const;
    bool searchOpen() const;

    // Opening the windows (the caller has checked what it must).
    void openDel();
    void openRename();
    void openList();
    // The list window starting a new report, which replaces the report before once its
    // first list is made.
    void openNewList();
    void openSearch();

protected:
    void MDIForm_Load() override;
    void MDIForm_Unload(bool& cancel) override;

private:
    QPointer<frmTrv_In> entry_;
    QPointer<frmTrvDel> del_;
    QPointer<frmTrvReName> rename_;
    QPointer<frmTrvList> list_;
    QPointer<frmTrvKensaku> search_;
};

}  // namespace zv::pointregistry

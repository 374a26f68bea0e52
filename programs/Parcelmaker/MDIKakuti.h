#pragma once
// "画地データ作成": the frame of the Parcelmaker program. It shows the parcel data menu
// at start; with the menu closed the frame stays with its toolbar, whose button starts
// the point-file program.
#include "parcel/forms/frmParcelmaker.h"
#include "ui/MdiFrame.h"

#include <QPointer>

class QAction;

namespace zv::parcelmaker {

class MDIKakuti : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDIKakuti(QWidget* parent = nullptr);
    ~MDIKakuti() override;

    QAction* Toolbar1;
    void Toolbar1_ButtonClick();

    // The parcel data menu, made at start and kept while the program runs.
    parcel::forms::frmParcelmaker* parcelMenu() const { return menu_; }

protected:
    void MDIForm_Load() override;
    void MDIForm_Unload(bool& cancel) override;

private:
    QPointer<parcel::forms::frmParcelmaker> menu_;
};

}  // namespace zv::parcelmaker

#include "frmCoord_Data.h"

#include "bas_CoordCnge.h"
#include "frmCoord_Te_Data.h"
#include "frmCoord_Za_Data.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QPalette>
#include <QPushButton>

#include <filesystem>

namespace zv::zorvatrine::geodesy {

namespace {
constexpr uint32_t kCyan = 0xFFFF00;
}

frmCoord_Data::frmCoord_Data(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frmCoord_Data");
    setCaption("測地系 変換データ作成");
    setFont(japaneseFont(9));
    Panel* panels[3];
    makePanelButtons(this, panels,
                     {{&cmdZahyou, "cmdZahyou", "座標ファイルより作成", 60}, {&cmdTenyu, "cmdTenyu", "手入力　作成", 720}},
                     60, 2700, 615, 75);
    SSPanel1 = panels[1];
    SSPanel2 = panels[2];
    SSPanel3 = makePanel(this, "SSPanel3", {660, 1440, 1500, 540});
    cmdEnd = makeButton(SSPanel3, "cmdEnd", "終了", {75, 75, 1350, 390});
    const QFont font = designFont("ＭＳ Ｐゴシック", 11.25);
    for (QPushButton* b : {cmdZahyou, cmdTenyu, cmdEnd})
        b->setFont(font);
    connect(cmdZahyou, &QPushButton::clicked, this, [this] { cmdZahyou_Click(); });
    connect(cmdTenyu, &QPushButton::clicked, this, [this] { cmdTenyu_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmCoord_Data::~frmCoord_Data()
{
    if (za_)
        delete za_.data();
}

void frmCoord_Data::Form_Load() { Move(3050, 1100, 2955, 2580); }

void frmCoord_Data::Form_Unload(bool&)
{
    if (za_ && za_->isLoaded())
        za_->unload();
}

zv::ui::Form* frmCoord_Data::pointFileWindow() const { return za_ && za_->isLoaded() ? za_.data() : nullptr; }

void frmCoord_Data::HighlightStep(zv::ui::Panel* panel)
{
    const uint32_t face = zv::ui::buttonFace();
    zv::ui::setBackColor(SSPanel1, face);
    zv::ui::setBackColor(SSPanel2, face);
    zv::ui::setBackColor(panel, kCyan);
    if (za_ && za_->isLoaded())
        za_->unload();
}

void frmCoord_Data::cmdZahyou_Click()
{
    HighlightStep(SSPanel1);
    za_ = new frmCoord_Za_Data();
    za_->setDeleteOnUnload(true);
    za_->showModeless();
}

void frmCoord_Data::cmdTenyu_Click()
{
    HighlightStep(SSPanel2);
    const auto existing = zv::text::findFile(zv::site::gs().GenbaFolder, bas_CoordCnge::InputFileName);
    if (existing) {
        if (zv::ui::MsgBox("今までの手入力データ( CoordData.in )が失われます。", zv::ui::Icon::Exclamation,
                           zv::ui::Buttons::OKCancel, "測地系 変換データ作成") != zv::ui::Answer::OK)
            return;
        try {
            zv::text::removeFile(*existing);
        } catch (...) {
            // The typed points are appended to what is left.
        }
    }
    frmCoord_Te_Data typed;
    typed.showModal();
}

void frmCoord_Data::cmdEnd_Click()
{
    HighlightStep(SSPanel3);
    unload();
}

}  // namespace zv::zorvatrine::geodesy

#include "frmSectprops.h"

#include <QApplication>
#include <QPushButton>

#include "forms/FixedChild.h"
#include "forms/frmGR_K_HA.h"
#include "frmSectpropsData.h"
#include "frmSectpropsKeisan.h"
#include "section/HeightCurve.h"
#include "section/bas_K_DataSeiri.h"
#include "section/bas_SectpropsData.h"
#include "section/bas_SectpropsKeisan.h"
#include "site/Globals.h"
#include "site/bas_GenbaKanri.h"
#include "site/frmKaniGosa.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

namespace zv::sectprops {

namespace {

constexpr const char* kTitle = "河川断面特性計算";

uint32_t buttonFace() { return ui::fromQColor(QApplication::palette().color(QPalette::Button)); }

bool siteHas(const char* name) { return text::findFile(site::gs().GenbaFolder, name).has_value(); }

template <class W>
void closeIfOpen(const QPointer<W>& w)
{
    if (w && w->isLoaded())
        w->unload();
}

template <class W>
W* openOrNull(const QPointer<W>& w)
{
    return w && w->isLoaded() ? w.data() : nullptr;
}

}  // namespace

frmSectprops::frmSectprops(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmSectprops");
    setCaption(kTitle);
    setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdData, "cmdData", "水位データ 作成", 120},
                          {&cmdKyorihyoData, "cmdKyorihyoData", "水位データ 修正・出力", 840},
                          {&cmdKeisan, "cmdKeisan", "断面特性計算", 1560},
                          {&cmdKekka, "cmdKekka", "計算書表示・出力", 2280},
                          {&cmdHA, "cmdHA", "Ｈ－Ａ 曲線", 3000}},
                         120, 2595, 615, 60);
    SSPanel[6] = ui::makePanel(this, "SSPanel6", {840, 3780, 1155, 435});
    cmdEnd = ui::makeButton(SSPanel[6], "cmdEnd", "終了", {60, 60, 1035, 315});

    connect(cmdData, &QPushButton::clicked, this, [this] { cmdData_Click(); });
    connect(cmdKyorihyoData, &QPushButton::clicked, this, [this] { cmdKyorihyoData_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdHA, &QPushButton::clicked, this, [this] { cmdHA_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmSectprops::~frmSectprops()
{
    // The curve window stands on its own; the others are children of the frame.
    delete curve_.data();
}

void frmSectprops::Form_Load()
{
    Move(30, 1100, 2955, 4710);
    for (int i = 1; i <= 6; ++i)
        ui::setBackColor(SSPanel[i], buttonFace());
}

frmSectpropsData* frmSectprops::dataWindow() const { return openOrNull(data_); }
frmSectpropsKeisan* frmSectprops::calculationWindow() const { return openOrNull(keisan_); }
site::frmKaniGosa* frmSectprops::resultList() const { return openOrNull(list_); }
forms::frmGR_K_HA* frmSectprops::curveWindow() const { return openOrNull(curve_); }

void frmSectprops::Highlight(int panel)
{
    for (int i = 1; i <= 5; ++i)
        ui::setBackColor(SSPanel[i], buttonFace());
    ui::setBackColor(SSPanel[panel], 0x00FF00);
    closeIfOpen(data_);
    closeIfOpen(keisan_);
    closeIfOpen(list_);
    closeIfOpen(curve_);
}

void frmSectprops::cmdData_Click()
{
    Highlight(1);
    auto& g = site::gs();
    // The station file is refreshed from the current results and marker table even when
    // the user then keeps the old level data.
    if (const auto stop = section::bas_K_DataSeiri::K_DataSeiri(g.GenbaFolder)) {
        ui::MsgBox(stop->text, ui::Icon::Critical, ui::Buttons::OK, stop->title);
        return;
    }
    namespace levels = section::bas_SectpropsData;
    if (siteHas(levels::kLevelDataFile)) {
        if (ui::MsgBox("今までの水位データが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel, kTitle) !=
            ui::Answer::OK)
            return;
        try {
            text::removeFile(text::sitePath(g.GenbaFolder, levels::kLevelDataFile));
        } catch (const RuntimeError& e) {
            // A file that will not go is kept and the user told: the window would only
            // replace it whole.
            site::bas_GenbaKanri::ShowError(e);
            return;
        }
    }
    g.AbortFlag = 0;
    data_ = new frmSectpropsData(list_, frame_);
    data_->setDeleteOnUnload(true);
    forms::showFixedChild(frame_, data_);
    if (g.AbortFlag != 0 && data_)
        data_->unload();
}

void frmSectprops::cmdKyorihyoData_Click()
{
    Highlight(2);
    site::bas_GenbaKanri::OpenInViewer(section::bas_SectpropsData::kLevelDataFile);
}

void frmSectprops::cmdKeisan_Click()
{
    Highlight(3);
    if (!siteHas(section::bas_SectpropsData::kLevelDataFile)) {
        ui::MsgBox("水位データファイルがありません。\n\n「水位データ 作成」 からやり直してください。",
                   ui::Icon::Exclamation, ui::Buttons::OK, "断面特性計算");
        return;
    }
    keisan_ = new frmSectpropsKeisan(list_, frame_);
    keisan_->setDeleteOnUnload(true);
    forms::showFixedChild(frame_, keisan_);
}

void frmSectprops::cmdKekka_Click()
{
    Highlight(4);
    const char* book = section::bas_SectpropsKeisan::kBookFile;
    try {
        text::setReadOnly(text::sitePath(site::gs().GenbaFolder, book), true);
    } catch (const RuntimeError&) {
        // A book that is missing or cannot be marked is still handed to the viewer.
    }
    site::bas_GenbaKanri::OpenInViewer(book);
}

void frmSectprops::cmdHA_Click()
{
    Highlight(5);
    if (!siteHas(section::curve::kSectionCurveFile)) {
        site::bas_K_ErrMsg::K_ErrMsg("断面特性");
        return;
    }
    site::gs().CurveKind = 1;
    delete curve_.data();
    curve_ = new forms::frmGR_K_HA(frame_);
    curve_->setDeleteOnUnload(true);
    curve_->showModeless();
}

void frmSectprops::cmdEnd_Click()
{
    Highlight(6);
    site::gs().CurveKind = 0;
    unload();
}

}  // namespace zv::sectprops

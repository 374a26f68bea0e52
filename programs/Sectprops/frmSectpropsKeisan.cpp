/*
 * Runs the section calculation with the chosen decimals on a staged copy of the site and reports
 * how it ended. The callback given to RunOnStagedSite only records its findings in out and
 * noResults, and its return value tells whether the outputs may reach the site. The message boxes
 * for those findings and the result list follow after it has returned. The list is the panel's
 * shared one, held by reference as in the data window.
 */
#include "frmSectpropsKeisan.h"

#include "hydraulics/bas_SectpropsData.h"
#include "hydraulics/bas_SectpropsKeisan.h"
#include "river/bas_K_Danmensu.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace zv::sectprops {

namespace keisan = hydraulics::bas_SectpropsKeisan;

frmSectpropsKeisan::frmSectpropsKeisan(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame, QWidget* parent)
    : ui::Form(parent), list_(resultList), frame_(frame)
{
    setObjectName("frmSectpropsKeisan");
    setCaption("河川断面特性計算");
    setFont(ui::japaneseFont(9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    SSPanel1 = ui::makePanel(this, "SSPanel1", {120, 120, 3960, 540});
    QLabel* name = ui::makeLabel(SSPanel1, "Label1", "河川名 ：", {120, 135, 900, 255});
    ui::setBackColor(name, 0xC0FFC0);
    txtKasenMei = ui::makeTextBox(SSPanel1, "txtKasenMei", {1080, 105, 2760, 330});
    Frame1 = ui::makeFrame(this, "Frame1", "計算桁 小数点以下", {120, 780, 3960, 660});
    const char* captions[] = {"０位", "１位", "２位", "３位"};
    for (int i = 0; i < 4; ++i) {
        Option[i] = ui::makeOption(Frame1, "Option" + std::to_string(i), captions[i], {240 + 930 * i, 300, 840, 255});
        // The index is also the number of decimals. It is captured by value because the loop
        // variable is gone by the time of a click.
        connect(Option[i], &QRadioButton::clicked, this, [this, i] { CalcDecimals = i; });
    }
    cmdStart = ui::makeButton(this, "cmdStart", "計算開始", {120, 1620, 1320, 450});
    ProgressBar1 = ui::makeProgressBar(this, "ProgressBar1", {1560, 1717, 1200, 255});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {2880, 1620, 1200, 450});

    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmSectpropsKeisan::Form_Load()
{
    Move(3050, 1100, 4305, 3030);
    try {
        // The level data is opened here only for the river name. A read error is shown, and the
        // defaults below are still set.
        hydraulics::bas_SectpropsData::LevelDataReader data(site::gs().GenbaFolder);
        txtKasenMei->setText(ui::qs(data.riverName()));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    // setChecked does not emit clicked, so the handler that stores the decimals does not run and
    // CalcDecimals has to be set separately.
    Option[3]->setChecked(true);
    CalcDecimals = 3;
    ProgressBar1->setVisible(false);
    txtKasenMei->setEnabled(false);
}

void frmSectpropsKeisan::cmdStart_Click()
{
    auto& g = site::gs();
    if (!list_)
        list_ = new site::forms::frmKaniGosa(frame_ ? nullptr : parentWidget());
    list_->load();
    list_->clearList();
    keisan::Outcome out;
    // The book, the two curve files and the mean beds of the station records are written
    // station by station: the run goes on a copy of the site, and they reach the site
    // together, with the removal of the book before, only when every station went
    // through. A stop, a damaged input or a full disk leaves those of the run before.
    bool noResults = false;
    const bool through = site::bas_GenbaKanri::RunOnStagedSite([&] {
        // Taken inside the callback, because the folder in the globals stands for the copy only
        // while the staged run lasts.
        const std::filesystem::path staged = g.GenbaFolder;
        try {
            // Counted anew at each start and on the copy itself, so the bar's range fits the
            // results this run reads.
            const std::optional<int> count = river::bas_K_Danmensu::CountSections(staged);
            if (!count) {
                noResults = true;
                return false;
            }
            // Showing the book leaves it read-only, so the old one is removed before the
            // calculation writes a new one.
            text::removeFile(text::sitePath(staged, keisan::kBookFile));
            if (*count > 1) {
                ProgressBar1->setRange(1, *count);
                ProgressBar1->setValue(1);
                ProgressBar1->setVisible(true);
            }
            out = keisan::Calculate(staged, CalcDecimals, [this](int k) {
                if (ProgressBar1->isVisible())
                    ProgressBar1->setValue(std::min(k, ProgressBar1->maximum()));
            });
        } catch (const text::RuntimeError& e) {
            // The error is carried out of the callback in out, and abort makes the code after the
            // run return before it shows the list.
            out.error = e;
            out.abort = true;
        }
        // One of these four is enough to give false and keep the outputs of this run from the
        // site.
        return !out.box && !out.error && !out.missingResults && !out.abort;
    });
    // The count failed before the bar was shown, so this return has no bar to hide.
    if (noResults) {
        site::bas_K_ErrMsg::K_ErrMsg("河川横断");
        g.AbortFlag = 0;
        return;
    }
    ProgressBar1->setVisible(false);
    if (out.missingResults)
        site::bas_K_ErrMsg::K_ErrMsg("河川横断");
    if (out.box)
        ui::MsgBox(out.box->text, ui::Icon::Critical, ui::Buttons::OK, out.box->title);
    if (out.error)
        site::bas_GenbaKanri::ShowError(*out.error);
    if (out.abort) {
        g.AbortFlag = 0;
        return;
    }
    // A sound run whose outputs could not be brought into the site has shown its box.
    if (!through && !out.box)
        return;
    // A run stopped by a box without abort also gets here, so the list shows the stations done
    // before the stop. If the level data names No.2a where the results have No.2, the list holds
    // just the line of No.1.
    list_->addLines(out.list);
    list_->setCaption("河川断面特性計算");
    list_->setLeft(7440);
    list_->setTop(2100);
    ui::showFixedChild(frame_, list_);
}

void frmSectpropsKeisan::cmdEnd_Click()
{
    if (list_ && list_->isLoaded())
        list_->unload();
    // The list is closed first, since the window may be deleted by its own unload and list_ is
    // then out of reach.
    unload();
}

}  // namespace zv::sectprops

/*
 * Starts the calculation of HeronKeisan on the data file of the current site, with one to three
 * decimals chosen by the user. cmdKeisan_Click checks that the file exists, lets HeronKeisan::Run
 * work on a staged copy of the site and then reports how it ended. The chosen decimals are held
 * both in the window and in the program-wide CoordDecimals. The shared PageNo and AbortFlag are
 * reset before each run and updated from its outcome.
 */
#include "frmHeronKeisan.h"

#include "HeronKeisan.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::zorvatrine::plane {

using zv::ui::qs;

frmHeronKeisan::frmHeronKeisan(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frmHeronKeisan");
    setCaption(HeronKeisan::Title);
    setFont(japaneseFont(9));

    Panel* panel = makePanel(this, "SSPanel2", {120, 60, 3585, 765});
    QLabel* Label8 = makeLabel(panel, "Label8", "作業名", {75, 60, 3435, 225});
    Label8->setAlignment(Qt::AlignCenter);
    Label8->setAutoFillBackground(true);
    zv::ui::setBackColor(Label8, 0x00C0FFC0);
    txtSagyou = makeTextBox(panel, "txtSagyou", {75, 330, 3435, 345});
    txtSagyou->setReadOnly(true);

    Frame5 = makeFrame(this, "Frame5", "計算桁 小数第", {120, 960, 3585, 750});
    Option1 = makeOption(Frame5, "Option1", "１位", {240, 360, 900, 255});
    Option2 = makeOption(Frame5, "Option2", "２位", {1320, 360, 900, 255});
    Option3 = makeOption(Frame5, "Option3", "３位", {2400, 360, 900, 255});
    auto* group = new QButtonGroup(this);
    int d = 1;
    // d is captured by value, so the three options keep their own 1, 2 and 3 although the variable
    // goes on counting.
    for (QRadioButton* option : {Option1, Option2, Option3}) {
        group->addButton(option);
        connect(option, &QRadioButton::clicked, this, [this, d] { Option_Click(d); });
        ++d;
    }

    cmdKeisan = makeButton(this, "cmdKeisan", "計算開始", {120, 1920, 1695, 465});
    cmdEnd = makeButton(this, "cmdEnd", "CAN", {2010, 1920, 1695, 465});
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

// setChecked does not emit clicked, so Option_Click is called directly to make decimals_ and the
// shared setting agree with the option shown.
void frmHeronKeisan::Form_Load()
{
    Move(3050, 1100, 4080, 3045);
    txtSagyou->setText(qs(zv::text::trimmed(zv::site::gs().WorkName)));
    Option3->setChecked(true);
    Option_Click(3);
}

void frmHeronKeisan::Option_Click(int decimals)
{
    decimals_ = decimals;
    zv::site::gs().CoordDecimals = static_cast<int16_t>(decimals);
}

void frmHeronKeisan::ShowTriangleError(const std::string& group, const std::string& mark)
{
    zv::ui::MsgBox(HeronKeisan::TriangleErrorText({group, mark}), zv::ui::Icon::Critical, zv::ui::Buttons::OK,
                   "データエラー");
}

// Without the data file the window closes; after any other failure it stays open for another try.
void frmHeronKeisan::cmdKeisan_Click()
{
    auto& g = zv::site::gs();
    g.AbortFlag = 0;
    g.PageNo = 1;
    const std::filesystem::path folder = g.GenbaFolder;
    if (!zv::text::findFile(folder, HeronKeisan::DataFileName)) {
        zv::ui::MsgBox("データファイル（ HeronData.dat ）が見つかりません。\n\n計算を中止します。", zv::ui::Icon::Critical,
                       zv::ui::Buttons::OK, "エラー");
        unload();
        return;
    }
    // The two reports are made on a copy of the site and, with the removal of those
    // before, reach the site together only when the calculation went through: a triangle
    // that cannot be, a damaged data file or a full disk leaves the reports before.
    HeronKeisan::Outcome outcome;
    // Tells a run that returned an outcome from one that threw. The result of RunOnStagedSite
    // cannot do this, as it is also false for a triangle error.
    bool read = false;
    const bool through = zv::site::bas_GenbaKanri::RunOnStagedSite([&] {
        // Has to be read inside the lambda, where GenbaFolder names the staged copy; folder above
        // was copied earlier and still names the site itself.
        const std::filesystem::path staged = g.GenbaFolder;
        for (const char* report : {HeronKeisan::ReportFileName, HeronKeisan::SummaryFileName}) {
            // One try for each report, so a failure with the first does not keep the second from
            // being removed.
            try {
                zv::text::removeFile(staged / report);
            } catch (const zv::text::RuntimeError&) {
                // A report that cannot go is replaced when the calculation writes it.
            }
        }
        try {
            // The decimals of this window: another window may have set the program-wide
            // value since the option was clicked.
            g.CoordDecimals = static_cast<int16_t>(decimals_);
            outcome = HeronKeisan::Run(staged, decimals_);
        } catch (const zv::text::RuntimeError& e) {
            zv::site::bas_GenbaKanri::ShowError(e);
            return false;
        }
        read = true;
        // An error or a fault in the outcome gives false, so the staged reports are not taken
        // over.
        return !outcome.error && !outcome.fault;
    });
    // The error box has already been shown inside the lambda and outcome is still empty, so PageNo
    // stays at 1.
    if (!read)
        return;
    // Taken over for a run that ended in an error as well, before the outcome is examined.
    g.PageNo = outcome.pageNo;
    if (outcome.error) {
        ShowTriangleError(outcome.error->group, outcome.error->mark);
        // Set after the message, to leave the triangle error visible to code that looks at the
        // shared flag.
        g.AbortFlag = 1;
        return;
    }
    if (outcome.fault) {
        zv::site::bas_GenbaKanri::ShowError(*outcome.fault);
        return;
    }
    // The calculation itself was in order here, but the staged result did not go through, so the
    // message of success must not appear.
    if (!through)
        return;
    zv::ui::MsgBox("**  計算 終了  **", zv::ui::Icon::Information, zv::ui::Buttons::OK, HeronKeisan::Title);
}

void frmHeronKeisan::cmdEnd_Click() { unload(); }

}  // namespace zv::zorvatrine::plane

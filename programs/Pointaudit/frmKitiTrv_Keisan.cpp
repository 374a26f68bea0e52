/*
 * Lets the user enter the tolerances and mean heights of the check calculation and runs it.
 * Form_Load fills the boxes from the site's globals, settings() turns them into one Settings
 * value, and cmdKeisan_Click hands that to CheckCalculation. The lines the run collects go to a
 * result list held in gosa_, which is closed along with this window. Numbers are checked and
 * converted before old books are deleted, so a refused entry costs nothing.
 */
#include "frmKitiTrv_Keisan.h"

#include "calc/fun_Dbl_Format2.h"
#include "control/forms/bas_T_KititenKeisan.h"
#include "forms/CorrectionProgram.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"
#include "ui/sub_TextSentaku.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace zv::pointaudit {

namespace {

namespace K = bas_KitiTrv_Keisan;

// Added to the box of a failed run when the books of the run before were there.
constexpr const char* kBooksRemovedNote =
    "前回の計算簿 ( KitiTrv_ST.txt, KitiTrv_SD.txt ) は、別のデータの計算簿として残らないよう削除しました。";

const char* const kWindowTitle = "既設基準点 点検観測の計算";

// State and colour change together, so a box that takes no input also looks like part of the
// window.
void enable(QLineEdit* box, bool on)
{
    box->setEnabled(on);
    ui::setBackColor(box, on ? ui::vbWhite : ui::buttonFace());
}

// The number a box starts with, rounded half to even, when it fits 16 bits.
std::optional<int16_t> integerOf(const QLineEdit* box)
{
    const double v = text::Val(box->text().toStdString());
    // The test is written negated so that a NaN is refused as well. The bounds let in what may
    // still round into range: -32768.5 goes to the even -32768 and fits, while 32767.5 goes to
    // 32768 and is turned away by the overflow CInt throws.
    if (!(v >= -32768.5 && v <= 32767.5))
        return std::nullopt;
    try {
        return text::CInt(v);
    } catch (const text::RuntimeError&) {
        return std::nullopt;
    }
}

// Enter rounds a tolerance box to its integer; a number that does not fit is left for
// the calculation button to refuse.
void roundOnEnter(QLineEdit* box, std::function<QWidget*()> next)
{
    // next is called at the key press, not when the handler is set up, so the target can depend on
    // what is checked at that moment. The focus moves on even when the number does not fit.
    ui::onKeyPress(box, [box, next](int& key) {
        if (key != 13)
            return;
        key = 0;
        if (auto v = integerOf(box))
            box->setText(QString::number(*v));
        if (QWidget* w = next())
            w->setFocus();
    });
}

}  // namespace

// Builds the controls and connects them; the starting values wait for Form_Load. The controls get
// this window or one of its panels as parent, so Qt deletes them with it.
frmKitiTrv_Keisan::frmKitiTrv_Keisan(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmKitiTrv_Keisan");
    setCaption(kWindowTitle);
    setFont(ui::japaneseFont(9));
    SSPanel1 = ui::makePanel(this, "SSPanel1", {120, 120, 4515, 1035});
    Label9 = ui::makeLabel(SSPanel1, "Label9", "作業名", {180, 240, 1000, 240});
    txtSagyou = ui::makeTextBox(SSPanel1, "txtSagyou", {180, 480, 3375, 315});
    Label1 = ui::makeLabel(SSPanel1, "Label1", "座標系", {3780, 240, 700, 240});
    txtArea = ui::makeTextBox(SSPanel1, "txtArea", {3780, 480, 495, 315});
    txtArea->setAlignment(Qt::AlignCenter);
    // The units stand after their boxes as labels of their own, so that no caption
    // runs under a box in a proportional font.
    lblGeoid = ui::makeLabel(this, "lblGeoid", "作業地域の平均標高 ：", {240, 1440, 2340, 240});
    lblHmUnit = ui::makeLabel(this, "lblHmUnit", "m", {3555, 1440, 300, 240});
    txtHm = ui::makeTextBox(this, "txtHm", {2640, 1380, 855, 270});
    lblHm = ui::makeLabel(this, "lblHm", "   〃   平均ジオイド高 ：", {240, 1740, 2340, 240});
    lblGeoidUnit = ui::makeLabel(this, "lblGeoidUnit", "m", {3555, 1740, 300, 240});
    for (QLabel* l : {lblGeoid, lblHm})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtGeoid = ui::makeTextBox(this, "txtGeoid", {2640, 1680, 855, 270});
    for (QLineEdit* b : {txtHm, txtGeoid})
        b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Frame3 = ui::makeFrame(this, "Frame3", "較差の許容値", {720, 2220, 3315, 1935});
    // Both options sit in Frame3, and radio buttons with the same parent exclude each other, so
    // one kind of distance tolerance is in force at a time.
    Option1 = ui::makeOption(Frame3, "Option1", "距 　離 ：", {360, 420, 1400, 240});
    txtS1 = ui::makeTextBox(Frame3, "txtS1", {1860, 360, 675, 270});
    Label3 = ui::makeLabel(Frame3, "Label3", "㎜", {2640, 420, 400, 240});
    Option2 = ui::makeOption(Frame3, "Option2", "距 　離 ：     S/", {360, 780, 1480, 240});
    txtS2 = ui::makeTextBox(Frame3, "txtS2", {1860, 720, 675, 270});
    Label2 = ui::makeLabel(Frame3, "Label2", "m", {2640, 780, 400, 240});
    lblH = ui::makeLabel(Frame3, "lblH", "水平角 ：", {600, 1140, 1200, 240});
    lblHUnit = ui::makeLabel(Frame3, "lblHUnit", "秒", {2640, 1140, 400, 240});
    txtA = ui::makeTextBox(Frame3, "txtA", {1860, 1080, 675, 270});
    Check3 = ui::makeCheck(Frame3, "Check3", "高低差 ：", {360, 1500, 1400, 240});
    txtV = ui::makeTextBox(Frame3, "txtV", {1860, 1440, 675, 270});
    Label4 = ui::makeLabel(Frame3, "Label4", "㎜", {2640, 1500, 400, 240});
    for (QLineEdit* b : {txtS1, txtS2, txtA, txtV})
        b->setAlignment(Qt::AlignCenter);
    cmdKeisan = ui::makeButton(this, "cmdKeisan", "計算開始", {120, 4380, 975, 375});
    cmdCAN = ui::makeButton(this, "cmdCAN", "キャンセル", {3540, 4380, 1095, 375});

    // clicked reports the user's clicks but not setChecked, which is why Form_Load calls these
    // handlers itself.
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Check3, &QCheckBox::clicked, this, [this] { Check3_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
    for (QLineEdit* b : {txtHm, txtGeoid, txtS1, txtS2, txtA, txtV})
        ui::onGotFocus(b, [b] { ui::sub_TextSentaku::TextSentaku(b); });
    for (QLineEdit* b : {txtHm, txtGeoid})
        ui::onLostFocus(b, [b] {
            // An empty box stays empty instead of turning into 0.000; 36.5 becomes 36.500. The
            // second trim drops the padding of the ten-column format.
            const std::string t = text::trimmed(b->text().toStdString());
            if (!t.empty())
                b->setText(QString::fromStdString(
                    text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(text::Val(t), 10, 3))));
        });
    // The mean heights show with three decimals in ten columns; a tolerance beyond 16 bits
    // has the window's own refusal as 計算開始 is pressed.
    ui::NumberKind height;
    // Both limits fill the ten columns exactly, the sign counting as one: -99999.999 and
    // 999999.999.
    height.min = -99999.999;
    height.max = 999999.999;
    ui::numberEntry(txtHm, "作業地域の平均標高", height);
    ui::numberEntry(txtGeoid, "平均ジオイド高", height);
    ui::numberEntry(txtS1, "距離の許容値");
    ui::numberEntry(txtS2, "距離の許容値");
    ui::numberEntry(txtA, "水平角の許容値");
    ui::numberEntry(txtV, "高低差の許容値");
    ui::enterMovesTo(txtHm, txtGeoid);
    ui::enterMovesTo(txtGeoid, [this]() -> QWidget* { return Option1->isChecked() ? txtS1 : txtS2; });
    roundOnEnter(txtS1, [this] { return txtA; });
    roundOnEnter(txtS2, [this] { return txtA; });
    roundOnEnter(txtA, [this]() -> QWidget* { return Check3->isChecked() ? static_cast<QWidget*>(txtV) : cmdKeisan; });
    roundOnEnter(txtV, [this] { return cmdKeisan; });
}

frmKitiTrv_Keisan::~frmKitiTrv_Keisan()
{
    // A list standing in an MDI subwindow is left to that subwindow; one without is deleted here.
    // gosa_ is a QPointer, so a list already destroyed reads as null.
    if (gosa_ && !gosa_->subWindow())
        delete gosa_.data();
}

site::forms::frmKaniGosa* frmKitiTrv_Keisan::resultList() const { return gosa_ && gosa_->isLoaded() ? gosa_.data() : nullptr; }

void frmKitiTrv_Keisan::Form_Load()
{
    Move(3050, 1100, 4840, 5250);
    const auto& g = site::gs();
    txtSagyou->setText(QString::fromStdString(g.WorkName));
    txtArea->setText(QString::number(g.AreaNo));
    txtHm->clear();
    txtGeoid->clear();
    Option1->setChecked(true);
    Option1_Click();
    txtS1->setText("20");
    txtS2->setText("5000");
    txtA->setText("60");
    txtV->setText("100");
    Check3->setChecked(true);
    Check3_Click();
    txtSagyou->setEnabled(false);
    txtArea->setEnabled(false);
    // Without a coordinate system the distances are not reduced: no heights to give.
    const bool reduced = g.AreaNo != 0;
    txtHm->setEnabled(reduced);
    txtGeoid->setEnabled(reduced);
    ui::setBackColor(txtHm, reduced ? ui::vbWhite : ui::buttonFace());
    ui::setBackColor(txtGeoid, reduced ? ui::vbWhite : ui::buttonFace());
}

void frmKitiTrv_Keisan::Form_Unload(bool&)
{
    if (gosa_ && gosa_->isLoaded())
        gosa_->unload();
}

void frmKitiTrv_Keisan::Option1_Click()
{
    enable(txtS1, true);
    enable(txtS2, false);
}

void frmKitiTrv_Keisan::Option2_Click()
{
    enable(txtS1, false);
    enable(txtS2, true);
}

void frmKitiTrv_Keisan::Check3_Click() { enable(txtV, Check3->isChecked()); }

std::optional<bas_KitiTrv_Keisan::Settings> frmKitiTrv_Keisan::settings()
{
    K::Settings s;
    // With coordinate system 0 the height boxes are disabled, and Hm and N keep the values a new
    // Settings starts with.
    if (site::gs().AreaNo != 0) {
        s.Hm = text::Val(txtHm->text().toStdString());
        s.N = text::Val(txtGeoid->text().toStdString());
    }
    // A tolerance that does not fit would leave a blank marker or 0 in its place and
    // judge every direction wrongly: it is refused before anything is deleted.
    const auto take = [](QLineEdit* box, const char* what, int16_t& into) {
        const auto v = integerOf(box);
        if (!v) {
            ui::MsgBox(std::string(what) + "の許容値が大きすぎます。\n\n-32768 から 32767 までの数値を入力してください。",
                       ui::Icon::Exclamation, ui::Buttons::OK, kWindowTitle);
            box->setFocus();
            return false;
        }
        into = *v;
        return true;
    };
    // The checks run in the order distance, angle, height difference and stop at the first
    // refusal, so one press shows one message. The number left in the box of the other option is
    // not looked at, however large.
    if (Option1->isChecked() ? !take(txtS1, "距離", s.S1) : !take(txtS2, "距離", s.S2))
        return std::nullopt;
    if (!take(txtA, "水平角", s.A))
        return std::nullopt;
    if (Check3->isChecked()) {
        if (!take(txtV, "高低差", s.V))
            return std::nullopt;
    } else {
        // The blank marker switches the height check off; a 0 would instead be a tolerance of 0
        // mm.
        s.V = K::kBlank;
    }
    return s;
}

// Goes through entry check, settings, deletion of the old books, run and result list, in that
// order. The two early returns come before the deletion, so the earlier books survive an entry
// that is refused.
void frmKitiTrv_Keisan::cmdKeisan_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    const auto s = settings();
    if (!s)
        return;
    auto& g = site::gs();
    // The books of the run before go at the start and a failed run's go after it, so that
    // no book of other data stands beside a run that failed: the box of a failed run says
    // so when there were books to lose.
    const bool earlier = text::findFile(g.GenbaFolder, K::kCheckBookFile).has_value() ||
                         text::findFile(g.GenbaFolder, K::kComputedBookFile).has_value();
    const std::string note = earlier ? std::string("\n\n") + kBooksRemovedNote : std::string();
    // The comparison table is made from the last calculation, so it goes out of date with the
    // books and is removed as well.
    for (const char* f : {K::kCheckBookFile, K::kComputedBookFile, "KitiTrv_Hikakuhyo.txt"})
        control::forms::bas_T_KititenKeisan::removeReportQuietly(f);

    // Cleared first, so that a stop left over from another step is not taken for one of this run.
    g.AbortFlag = 0;
    std::vector<std::string> lines;
    try {
        // lines is filled as the run proceeds, so a run that stops early still has its messages to
        // show in the list below.
        const auto outcome = K::CheckCalculation(g.GenbaFolder, *s, lines);
        g.AbortFlag = outcome.abortFlag;
        if (outcome.abortFlag != 0)
            ui::MsgBox(K::kFailureBox + note, ui::Icon::Critical, ui::Buttons::OK, K::kTitle);
    } catch (const text::RuntimeError& e) {
        // The fault keeps its number and the note is added to its text, so that one box tells
        // both.
        site::bas_GenbaKanri::ShowError(text::RuntimeError(e.number(), e.description() + note));
    }
    // A stopped run may have written books up to the point where it stopped. The comparison table
    // needs no second removal, as it is written from the results list and not by the run.
    if (g.AbortFlag != 0) {
        control::forms::bas_T_KititenKeisan::removeReportQuietly(K::kCheckBookFile);
        control::forms::bas_T_KititenKeisan::removeReportQuietly(K::kComputedBookFile);
    }

    forms::showResultList(gosa_, frame_, lines, 8000, 2100);
    gosa_->setCaption(K::kTitle);
}

void frmKitiTrv_Keisan::cmdCAN_Click()
{
    if (gosa_ && gosa_->isLoaded())
        gosa_->unload();
    unload();
}

}  // namespace zv::pointaudit

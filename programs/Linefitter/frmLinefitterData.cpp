/*
 * Lets the user pick points of the site's point file and writes their numbers and names to the
 * data file the regression reads. Choosing the digits empties the two point lists, and
 * cmdList_Click fills them, one in number order and one in name order. A click on a row yields a
 * point number, and AddPoint checks it against the point file before it joins chosen_. chosen_ is
 * the data that gets written, while List3 is only a view of it. cmdWrite_Click saves chosen_ and
 * closes the form, and cmdEND_Click closes it without writing.
 */
#include "frmLinefitterData.h"

#include "bas_Linefitter_Keisan.h"
#include "forms/bas_TrvAllList.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace zv::linefitter {

namespace {

constexpr int kShownChosen = 15;  // the chosen list shows the last picks

}  // namespace

frmLinefitterData::frmLinefitterData(QWidget* parent) : ui::Form(parent)
{
    using namespace ui;
    setObjectName("frmLinefitterData");
    setCaption("回帰直線の計算");
    setFont(japaneseFont(9));
    // A fixed dialog border: no minimise or maximise, no border to drag.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    fraKeta = makeFrame(this, "fraKeta", "計算桁数", {120, 60, 2580, 660});
    makeLabel(fraKeta, "Label1", "小数点以下 ：", {120, 300, 1080, 240});
    Option3 = makeOption(fraKeta, "Option3", "３桁", {1200, 270, 660, 270});
    Option6 = makeOption(fraKeta, "Option6", "６桁", {1860, 270, 660, 270});
    auto* keta = new QButtonGroup(this);
    keta->addButton(Option3);
    keta->addButton(Option6);
    cmdList = makeButton(this, "cmdList", "ファイルリスト", {2760, 180, 1440, 420});
    makeLabel(this, "Label2", "登録済み", {4260, 90, 900, 240});
    txtMax = makeTextBox(this, "txtMax", {4260, 360, 900, 285});
    txtMax->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    makeLabel(this, "Label3", "番まで", {5220, 390, 700, 240});
    cmdSort = makeButton(this, "cmdSort", "ソート", {5940, 180, 900, 420});
    fraSort = makeFrame(this, "fraSort", "", {6900, 0, 1320, 700});
    Option8 = makeOption(fraSort, "Option8", "登録順", {120, 150, 1100, 240});
    Option9 = makeOption(fraSort, "Option9", "点名順", {120, 420, 1100, 240});
    auto* order = new QButtonGroup(this);
    order->addButton(Option8);
    order->addButton(Option9);

    // The rows are padded with spaces into columns, so the lists and their heading labels need a
    // fixed-pitch font to line up.
    const QFont fixed = designFont("ＭＳ ゴシック", 9);
    lblTorokuZyun = makeLabel(this, "lblTorokuZyun", "登録No 点名", {120, 780, 2400, 240});
    lblNamaeZyun = makeLabel(this, "lblNamaeZyun", "点名                  登録No", {120, 780, 2400, 240});
    makeLabel(this, "lblX", "Ｘ", {3000, 780, 400, 240});
    makeLabel(this, "lblY", "Ｙ", {4500, 780, 400, 240});
    // List1 and List2 lie on the same rectangle, as do their two heading labels. showNumberOrder
    // keeps one pair visible at a time.
    List1 = makeList(this, "List1", {120, 1020, 5400, 2700});
    List2 = makeList(this, "List2", {120, 1020, 5400, 2700});
    QGroupBox* fraInput = makeFrame(this, "fraInput", "入力データ", {5640, 720, 2580, 2400});
    makeLabel(fraInput, "Label4", "登録No  点名", {120, 240, 2200, 240});
    List3 = makeList(fraInput, "List3", {120, 480, 2340, 1800});
    for (QWidget* w : {static_cast<QWidget*>(List1), static_cast<QWidget*>(List2), static_cast<QWidget*>(List3),
                       static_cast<QWidget*>(lblTorokuZyun), static_cast<QWidget*>(lblNamaeZyun)})
        w->setFont(fixed);
    cmdCan = makeButton(this, "cmdCan", "CAN", {5640, 3180, 1200, 360});
    cmdDataList = makeButton(this, "cmdDataList", "リスト", {7020, 3180, 1200, 360});
    cmdWrite = makeButton(this, "cmdWrite", "書き込み", {5640, 3660, 1200, 420});
    cmdEnd = makeButton(this, "cmdEnd", "ＣＡＮ", {7020, 3660, 1200, 420});
    ProgressBar1 = makeProgressBar(this, "ProgressBar1", {120, 3780, 5400, 240});

    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    connect(Option6, &QRadioButton::clicked, this, [this] { Option6_Click(); });
    connect(cmdList, &QPushButton::clicked, this, [this] { cmdList_Click(); });
    connect(cmdSort, &QPushButton::clicked, this, [this] { cmdSort_Click(); });
    connect(Option8, &QRadioButton::clicked, this, [this] { Option8_Click(); });
    connect(Option9, &QRadioButton::clicked, this, [this] { Option9_Click(); });
    // itemClicked comes from a mouse click on a row, not from a change of the current row made in
    // code.
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    connect(cmdCan, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
    connect(cmdDataList, &QPushButton::clicked, this, [this] { cmdDataList_Click(); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

// The order matters: setDecimals empties List1, so the guidance lines can be added only after it.
void frmLinefitterData::Form_Load()
{
    Move(3050, 2100, 8340, 4710);
    ClearChosen();
    ProgressBar1->setVisible(false);
    // setChecked emits no clicked signal, so the handler does not run and setDecimals must be
    // called as well. The same holds for Option8 and showNumberOrder below.
    Option3->setChecked(true);
    setDecimals(3);
    fraSort->setVisible(false);
    Option8->setChecked(true);
    showNumberOrder(true);
    // The guidance is put in as ordinary rows of List1. A click on one goes through List1_Click,
    // which picks nothing unless the row yields a number above 0.
    for (const char* line : {"", "", "", "", "        回帰直線のデータを作成します。", "", "",
                             "        [ ファイルリスト ]をクリックして", "", "              リストの中から座標を選んでください。"})
        List1->addItem(ui::qs(line));
    txtMax->setEnabled(false);
}

void frmLinefitterData::ClearChosen()
{
    chosen_.clear();
    List3->clear();
}

// The digits are kept in the shared site globals, where cmdList_Click reads them. Rows already
// listed were made with the earlier setting, so both lists are emptied and sorting is hidden until
// they are filled again. The chosen points stay.
void frmLinefitterData::setDecimals(int decimals)
{
    site::gs().CoordDecimals = static_cast<int16_t>(decimals);
    cmdSort->setVisible(false);
    List1->clear();
    List2->clear();
}

void frmLinefitterData::showNumberOrder(bool numberOrder)
{
    lblTorokuZyun->setVisible(numberOrder);
    List1->setVisible(numberOrder);
    lblNamaeZyun->setVisible(!numberOrder);
    List2->setVisible(!numberOrder);
}

void frmLinefitterData::Option3_Click() { setDecimals(3); }

void frmLinefitterData::Option6_Click() { setDecimals(6); }

void frmLinefitterData::cmdList_Click()
{
    // The digits cannot be changed while the lists fill. The frame comes back at the end of the
    // method, also after a RuntimeError, because that is caught here and does not leave the
    // method.
    fraKeta->setVisible(false);
    try {
        forms::bas_TrvAllList::TrvAllList(1, List1, List2, ProgressBar1, site::gs().CoordDecimals);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    txtMax->setText(QString::number(site::gs().TrvLastNo));
    cmdSort->setVisible(true);
    // Each filling returns to number order, whichever list was in view before.
    Option8->setChecked(true);
    showNumberOrder(true);
    fraKeta->setVisible(true);
}

void frmLinefitterData::cmdSort_Click() { fraSort->setVisible(true); }

void frmLinefitterData::Option8_Click()
{
    fraSort->setVisible(false);
    showNumberOrder(true);
}

void frmLinefitterData::Option9_Click()
{
    fraSort->setVisible(false);
    showNumberOrder(false);
}

void frmLinefitterData::List1_Click()
{
    if (!List1->currentItem())
        return;
    // The row's text is the only link to the point, so the number is parsed back out of it. Rows
    // without a positive number are ignored.
    const int32_t number = forms::bas_TrvAllList::List1Number(List1->currentItem()->text().toStdString());
    if (number > 0)
        AddPoint(number);
}

void frmLinefitterData::List2_Click()
{
    if (!List2->currentItem())
        return;
    const int32_t number = forms::bas_TrvAllList::List2Number(List2->currentItem()->text().toStdString());
    if (number > 0)
        AddPoint(number);
}

// The number is right-aligned in 6 columns, then a bar and the name in 15 columns: point 1 named A
// gives five spaces, "1|A" and 14 spaces.
std::string frmLinefitterData::chosenLine(const control::LinefitterPoint& p)
{
    return text::padLeft(std::to_string(p.pointNumber), 6) + "|" + text::fun_Str_Format::Str_Format(p.name, 15, 0);
}

// Each refusal returns before chosen_ is touched, so a failed pick leaves the choice and the view
// as they were. A number already chosen is accepted again.
void frmLinefitterData::AddPoint(int32_t number)
{
    site::TrvRecord record;
    try {
        record = site::TrvFile::openCurrent(false).read(number);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    if (record.empty()) {
        ui::MsgBox("登録されていません。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
        return;
    }
    // The test comes before the push, hence >=: with 200 points held, the 201st is refused.
    if (static_cast<int>(chosen_.size()) >= bas_Linefitter_Keisan::MaxPoints) {
        ui::MsgBox("計算点 Over Flow Max=200点", ui::Icon::Critical, ui::Buttons::OK, "エラー");
        return;
    }
    chosen_.push_back({number, record.Name});
    List3->clear();
    // With 16 points chosen, first is 1 and rows 1 to 15 are shown. The size is compared first
    // because the subtraction is unsigned and would wrap around for fewer than 15.
    const size_t first = chosen_.size() > kShownChosen ? chosen_.size() - kShownChosen : 0;
    for (size_t i = first; i < chosen_.size(); ++i)
        List3->addItem(ui::qs(chosenLine(chosen_[i])));
}

void frmLinefitterData::cmdCAN_Click() { ClearChosen(); }

// Shows the whole choice. The next AddPoint cuts the view back to the last 15.
void frmLinefitterData::cmdDataList_Click()
{
    List3->clear();
    for (const auto& p : chosen_)
        List3->addItem(ui::qs(chosenLine(p)));
}

void frmLinefitterData::cmdWrite_Click()
{
    const auto& g = site::gs();
    try {
        control::writeLinefitterData(g.GenbaFolder, g.WorkName, chosen_);
    } catch (const text::RuntimeError& e) {
        // The chosen points stay, so the user can write them again.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    unload();
}

void frmLinefitterData::cmdEND_Click() { unload(); }

}  // namespace zv::linefitter

/*
 * Builds the point list on a window and turns clicks on its lines into point numbers. Both orders
 * are filled together by fill, so changing the order only swaps which of two lists in the same
 * place is visible, without reading the point file again. The window sets onPick, calls open for
 * the starting state, and from then on the click handlers drive the panel. The decimals go through
 * the program-wide state, which fill reads on each run.
 */
#include "plot/PointListPanel.h"

#include "forms/bas_TrvAllList.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace zv::plot {

PointListPanel::PointListPanel(QWidget* window, int left, int top, int listHeight) : QObject(window)
{
    const auto at = [left, top](int x, int y, int w, int h) { return ui::Twips{left + x, top + y, w, h}; };
    lblDecimals = ui::makeLabel(window, "lblDecimals", "計算表示桁数　　　　小数点以下 ：", at(0, 30, 3000, 255));
    Opt3 = ui::makeOption(window, "Opt3", "３位", at(3060, 0, 720, 285));
    Opt6 = ui::makeOption(window, "Opt6", "６位", at(3840, 0, 720, 285));
    cmdList = ui::makeButton(window, "cmdList", "ファイルリスト", at(0, 360, 1560, 360));
    cmdSort = ui::makeButton(window, "cmdSort", "ソート", at(1620, 360, 900, 360));

    lblTorokuZyun = ui::makeLabel(window, "lblTorokuZyun", "登録No 点名", at(60, 810, 2000, 240));
    lblNamaeZyun = ui::makeLabel(window, "lblNamaeZyun", "点名                  登録No", at(60, 810, 2700, 240));
    Label3 = ui::makeLabel(window, "Label3", "Ｘ", at(2880, 810, 300, 240));
    Label4 = ui::makeLabel(window, "Label4", "Ｙ", at(4230, 810, 300, 240));
    // Both lists take the same rectangle, as do their heading labels in part, so one pair must be
    // hidden whenever the other is shown.
    List1 = ui::makeList(window, "List1", at(0, 1080, 6500, listHeight));
    List2 = ui::makeList(window, "List2", at(0, 1080, 6500, listHeight));
    for (auto* list : {List1, List2})
        list->setFont(ui::designFont("ＭＳ ゴシック", 9));

    fraSort = ui::makeFrame(window, "fraSort", "", at(2580, 240, 2400, 540));
    // The order buttons are children of the frame, not of the window: Qt makes radio buttons with
    // the same parent exclusive, so on the window they would switch Opt3 and Opt6 off.
    Option8 = ui::makeOption(fraSort, "Option8", "登録順", {120, 180, 1000, 285});
    Option9 = ui::makeOption(fraSort, "Option9", "点名順", {1200, 180, 1000, 285});
    // The frame starts at 240 and the decimals buttons end at 285, so it has to lie above them
    // where they overlap.
    fraSort->raise();

    // With a listHeight of 3000 the bottom row starts at 1080 + 3000 + 90 = 4170.
    const int below = 1080 + listHeight + 90;
    txtMax = ui::makeTextBox(window, "txtMax", at(0, below, 900, 315));
    txtMax->setReadOnly(true);
    txtMax->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblMax = ui::makeLabel(window, "lblMax", "番まで　　登録済み", at(960, below + 45, 1800, 255));
    lblTrvmax = ui::makeLabel(window, "lblTrvmax", "", at(3000, below + 45, 3400, 255));
    ProgressBar1 = ui::makeProgressBar(window, "ProgressBar1", at(2900, below + 45, 3600, 240));
    // The bar covers the place of lblTrvmax, so it starts hidden to leave that text readable.
    ProgressBar1->setVisible(false);

    // The clicked signal comes from the user and not from setChecked, so code that checks a button
    // must also call what belongs to it, as open does.
    connect(Opt3, &QRadioButton::clicked, this, [this] { Opt3_Click(); });
    connect(Opt6, &QRadioButton::clicked, this, [this] { Opt6_Click(); });
    connect(cmdList, &QPushButton::clicked, this, [this] { cmdList_Click(); });
    connect(cmdSort, &QPushButton::clicked, this, [this] { cmdSort_Click(); });
    connect(Option8, &QRadioButton::clicked, this, [this] { Option8_Click(); });
    connect(Option9, &QRadioButton::clicked, this, [this] { Option9_Click(); });
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
}

void PointListPanel::open(const std::vector<std::string>& hints)
{
    // The highest number offered is one below Trvmax: a Trvmax of 1000 gives 999.
    lblTrvmax->setText(ui::qs("登録可能点番 = " + std::to_string(site::gs().Trvmax - 1) + " 番まで"));
    Opt3->setChecked(true);
    Opt3_Click();
    cmdSort->setVisible(false);
    fraSort->setVisible(false);
    Option8->setChecked(true);
    showRegistrationOrder();
    // Opt3_Click has just filled both lists, so the hints can replace the lines of List1 only
    // after it.
    List1->clear();
    for (const auto& line : hints)
        List1->addItem(ui::qs(line));
}

void PointListPanel::fill()
{
    try {
        // A fixedDecimals above 0 wins over the shared setting: with 4 here and CoordDecimals 6
        // the lists are filled with 4.
        forms::bas_TrvAllList::TrvAllList(2, List1, List2, ProgressBar1,
                                   fixedDecimals > 0 ? fixedDecimals : site::gs().CoordDecimals);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void PointListPanel::cmdList_Click()
{
    fill();
    txtMax->setText(QString::number(site::gs().TrvLastNo));
    cmdSort->setVisible(true);
    showRegistrationOrder();
    // Keeps the checked button in step with the list just shown, since the name order may have
    // been chosen before.
    Option8->setChecked(true);
}

void PointListPanel::chooseDecimals(int16_t decimals)
{
    // Stored before the fill, which reads it back.
    site::gs().CoordDecimals = decimals;
    fill();
}

void PointListPanel::Opt3_Click() { chooseDecimals(3); }
void PointListPanel::Opt6_Click() { chooseDecimals(6); }

void PointListPanel::cmdSort_Click() { fraSort->setVisible(true); }

void PointListPanel::showRegistrationOrder()
{
    lblTorokuZyun->setVisible(true);
    List1->setVisible(true);
    lblNamaeZyun->setVisible(false);
    List2->setVisible(false);
}

void PointListPanel::showNameOrder()
{
    lblNamaeZyun->setVisible(true);
    List2->setVisible(true);
    lblTorokuZyun->setVisible(false);
    List1->setVisible(false);
}

void PointListPanel::Option8_Click()
{
    fraSort->setVisible(false);
    showRegistrationOrder();
}

void PointListPanel::Option9_Click()
{
    fraSort->setVisible(false);
    showNameOrder();
}

void PointListPanel::List1_Click()
{
    const auto* item = List1->currentItem();
    if (!item)
        return;
    // The number is read back from the text of the line, so List1Number has to match the line
    // format that TrvAllList writes. A result of 0 or less is dropped, which keeps the promise
    // made for onPick.
    const int32_t number = forms::bas_TrvAllList::List1Number(item->text().toStdString());
    if (number > 0 && onPick)
        onPick(number);
}

void PointListPanel::List2_Click()
{
    const auto* item = List2->currentItem();
    if (!item)
        return;
    // The name order puts the number after the name, hence a parser of its own.
    const int32_t number = forms::bas_TrvAllList::List2Number(item->text().toStdString());
    if (number > 0 && onPick)
        onPick(number);
}

}  // namespace zv::plot

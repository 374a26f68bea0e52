/*
 * Shows the version and date in a fixed-size dialog and leads from there to the support box. The
 * constructor builds the controls and connects the three buttons to their handlers; the number and
 * date labels stay empty until Form_Load fills them from the header's constants. Each handler ends
 * in unload, so any of the buttons closes the window.
 */
#include "frmZorvatrineVersion.h"

#include "bas_ZorvatrineHelp.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/SuiteIcon.h"

#include <QLabel>
#include <QPushButton>

frmZorvatrineVersion::frmZorvatrineVersion(QWidget* parent) : zv::ui::Form(parent)
{
    setObjectName("frmZorvatrineVersion");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption("バージョン情報");
    // The icon is a flat button and not a label, because Image1_Click hangs on the clicked signal;
    // the pointing hand shows that it can be pressed.
    Image1 = zv::ui::makeButton(this, "Image1", "", {240, 240, 720, 720});
    Image1->setFlat(true);
    Image1->setIcon(QIcon(zv::ui::suiteIconPixmap(96)));
    Image1->setIconSize(QSize(44, 44));
    Image1->setCursor(Qt::PointingHandCursor);
    LabelProduct = zv::ui::makeLabel(this, "LabelProduct", "Zorvatrine for Windows ", {1140, 240, 3200, 330});
    LabelProduct->setFont(zv::ui::japaneseFont(12, false, true));
    LabelNo = zv::ui::makeLabel(this, "LabelNo", "", {1140, 600, 3200, 270});
    LabelDate = zv::ui::makeLabel(this, "LabelDate", "", {1140, 870, 3200, 270});
    LabelNotice = zv::ui::makeLabel(this, "LabelNotice",
                                    "測量計算システム\n本ソフトウェアの無断複製・転載を禁じます。",
                                    {240, 1260, 4100, 600});
    LabelNotice->setWordWrap(true);
    cmdHelp = zv::ui::makeButton(this, "cmdHelp", "Help", {1200, 1950, 1035, 375});
    cmdOK = zv::ui::makeButton(this, "cmdOK", "OK", {2400, 1950, 1035, 375});
    connect(Image1, &QPushButton::clicked, this, [this] { Image1_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void frmZorvatrineVersion::Form_Load()
{
    Move(10300, 1000, 4600, 2850);
    setBackColor(0x00FFFFC0);
    LabelNo->setText(QString::fromUtf8("Zorvatrine Ver.") + QString::fromUtf8(Version));
    LabelDate->setText(QString::fromUtf8(VersionDate));
}

void frmZorvatrineVersion::Image1_Click()
{
    // unload stays the last step, here and in cmdHelp_Click: nothing of the window is used after
    // it.
    bas_ZorvatrineHelp::ShowContact();
    unload();
}

void frmZorvatrineVersion::cmdHelp_Click()
{
    bas_ZorvatrineHelp::ShowContact();
    unload();
}

void frmZorvatrineVersion::cmdOK_Click() { unload(); }

/*
 * Builds a window of three buttons, each on its own panel. A click on either book button colours
 * its panel and hands a fixed file name to show(), which marks that file read-only in the current
 * site folder and then asks for the viewer. The end button colours its panel and unloads the form.
 * The form keeps nothing between clicks but the panel colours, so the books can be opened
 * repeatedly and in either order.
 */
#include "frmRadialobs_SyuboLis.h"

#include "bas_Radialobs_Syubo.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QPushButton>

namespace zv::radialobs {

frmRadialobs_SyuboLis::frmRadialobs_SyuboLis(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmRadialobs_SyuboLis");
    setCaption("観測手簿の表示");
    setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    SSPanel1 = ui::makePanel(this, "SSPanel1", {60, 60, 2730, 570});
    cmdKizyun = ui::makeButton(SSPanel1, "cmdKizyun", "基準点観測手簿型式", {60, 60, 2610, 450});
    SSPanel2 = ui::makePanel(this, "SSPanel2", {60, 660, 2730, 570});
    cmdIppan = ui::makeButton(SSPanel2, "cmdIppan", "一般的観測手簿型式", {60, 60, 2610, 450});
    SSPanel3 = ui::makePanel(this, "SSPanel3", {60, 1260, 2730, 570});
    cmdEnd = ui::makeButton(SSPanel3, "cmdEnd", "終了", {60, 60, 2610, 450});
    connect(cmdKizyun, &QPushButton::clicked, this, [this] { cmdKizyun_Click(); });
    connect(cmdIppan, &QPushButton::clicked, this, [this] { cmdIppan_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmRadialobs_SyuboLis::Form_Load() { Move(6070, 1100, 2955, 2430); }

// Both book panels are reset before the given one is coloured, so one book at a time stands out.
// SSPanel3 needs no reset: cmdEnd_Click colours it and then unloads the form.
void frmRadialobs_SyuboLis::HighlightPanel(ui::Panel* panel)
{
    const uint32_t face = ui::buttonFace();
    ui::setBackColor(SSPanel1, face);
    ui::setBackColor(SSPanel2, face);
    ui::setBackColor(panel, 0xFF80FFu);
}

// The book becomes read-only before it is shown; a book that is not there is the
// viewer's to report.
void frmRadialobs_SyuboLis::show(const char* book)
{
    const std::string folder = site::gs().GenbaFolder;
    try {
        if (auto f = text::findFile(folder, book))
            text::setReadOnly(*f, true);
    } catch (const text::RuntimeError&) {
    }
    // A try block of its own, so a failure to set the attribute above does not keep the book from
    // being opened.
    try {
        site::bas_GenbaKanri::OpenInViewer(book);
    } catch (const text::RuntimeError&) {
    }
}

void frmRadialobs_SyuboLis::cmdKizyun_Click()
{
    HighlightPanel(SSPanel1);
    show(bas_Radialobs_Syubo::kSyuboFile);
}

void frmRadialobs_SyuboLis::cmdIppan_Click()
{
    HighlightPanel(SSPanel2);
    show(bas_Radialobs_Syubo::kSyubo2File);
}

void frmRadialobs_SyuboLis::cmdEnd_Click()
{
    HighlightPanel(SSPanel3);
    unload();
}

}  // namespace zv::radialobs

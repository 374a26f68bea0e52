#include "site/forms/frmKaniGosa.h"

#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/OpeningFocus.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zv::site::forms {

frmKaniGosa::frmKaniGosa(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmKaniGosa");
    // A tool window keeps out of the task bar; it has no minimise or maximise button.
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setCaption(DesignCaption);
    // Made at its size: a frame's child window is made at the size its form has when the
    // frame takes it in, before the form loads.
    Move(0, 0, 5205, 4800);

    Label1 = ui::makeLabel(this, "Label1", " 計　算　結　果", {1440, 180, 2115, 255});
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(ui::designFont("ＭＳ Ｐゴシック", 12));
    ui::setForeColor(Label1, ui::RGB(0, 0, 255));

    List1 = ui::makeList(this, "List1", {120, 600, 4815, 3180});
    List1->setFont(ui::designFont("ＭＳ ゴシック", 9.75));

    cmdOK = ui::makeButton(this, "cmdOK", "ＯＫ", {4140, 3960, 795, 315});
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // The lines are read, not typed into: the window opens on ＯＫ, so that Enter closes it.
    ui::setOpeningFocus(this, cmdOK);
}

void frmKaniGosa::Form_Load()
{
    // The size is fixed; the place is the caller's.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setHeight(4800);
    setWidth(5205);
    setFixedSize(size());
}

void frmKaniGosa::Form_Unload(bool& /*cancel*/)
{
    clearList();
    setCaption(DesignCaption);
    Label1->setText(ui::qs(" 計　算　結　果"));
}

void frmKaniGosa::cmdOK_Click() { unload(); }

void frmKaniGosa::clearList() { List1->clear(); }

void frmKaniGosa::addLine(std::string_view line) { List1->addItem(ui::qs(line)); }

void frmKaniGosa::addLines(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        addLine(line);
}

std::vector<std::string> frmKaniGosa::lines() const
{
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(List1->count()));
    for (int i = 0; i < List1->count(); ++i)
        out.push_back(List1->item(i)->text().toStdString());
    return out;
}

}  // namespace zv::site::forms

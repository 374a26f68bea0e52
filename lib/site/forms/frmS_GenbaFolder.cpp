#include "site/forms/frmS_GenbaFolder.h"

#include "site/bas_GenbaKanri.h"
#include "site/forms/frmGenbaKanri.h"
#include "site/Globals.h"
#include "site/ProgramSettings.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/MdiFrame.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>

namespace zv::site::forms {

namespace {

// The mounted file-system root that holds `path`.
QString driveOf(const QString& path) { return QStorageInfo(path).rootPath(); }

}  // namespace

frmS_GenbaFolder::frmS_GenbaFolder(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmS_GenbaFolder");
    setCaption("現場フォルダの変更");
    ui::makeLabel(this, "Label1", "変更する", {120, 120, 1200, 255});
    ui::makeLabel(this, "Label2", "現場フォルダ ：", {120, 450, 1500, 255});
    txtGenbaFolder = ui::makeTextBox(this, "txtGenbaFolder", {1620, 420, 4080, 300});
    ui::makeLabel(this, "Label3", "ドライブ ：", {120, 870, 1500, 255});
    Drive1 = ui::makeCombo(this, "Drive1", {1620, 840, 4080, 300});
    ui::makeLabel(this, "Label4", "フォルダ ：", {120, 1290, 1500, 255});
    Dir1 = new QTreeView(this);
    Dir1->setObjectName("Dir1");
    // The list and the button fit what the window's title bar leaves of its size.
    ui::placeTwips(Dir1, {1620, 1260, 4080, 960});
    cmdEnd = ui::makeButton(this, "cmdEnd", "ＯＫ", {4365, 2310, 1335, 375});

    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    Dir1->setModel(model_);
    for (int column = 1; column < model_->columnCount(); ++column)
        Dir1->hideColumn(column);
    Dir1->setHeaderHidden(true);
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid())
            Drive1->addItem(volume.rootPath());

    connect(Drive1, &QComboBox::activated, this, [this](int) { Drive1_Change(); });
    // The folder chosen is the list's current one, however the surveyor made it so: a
    // click, the arrow keys, typing the start of its name (the list has the focus then;
    // the window's own placing of the list at its load chooses nothing).
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
        if (!index.isValid() || !Dir1->hasFocus())
            return;
        dirPath_ = model_->filePath(index).toStdString();
        Dir1_Change();
    });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });

    showSiteManager = [this] {
        if (!frame_)
            return;
        auto* manager = new frmGenbaKanri(frame_);
        manager->setDeleteOnUnload(true);
        frame_->showChild(manager);
    };
}

void frmS_GenbaFolder::Form_Load()
{
    Move(3050, 2100, 5980, 3160);
    try {
        if (const auto root = readDrivePath())
            gs().GenbaRoot = withTrailingSlash(*root);
    } catch (...) {
        bas_GenbaKanri::ShowError();
    }
    txtGenbaFolder->setText(ui::qs(gs().GenbaRoot));
    txtGenbaFolder->setEnabled(false);
    // The lists start at the program's current folder.
    const QString current = QDir::currentPath();
    const QString drive = driveOf(current);
    if (Drive1->findText(drive) < 0)
        Drive1->addItem(drive);
    Drive1->setCurrentIndex(Drive1->findText(drive));
    // A long mount point reads whole in a smaller font.
    ui::shrinkFontToFit(Drive1);
    model_->setRootPath(drive);
    Dir1->setRootIndex(model_->index(drive));
    Dir1->setCurrentIndex(model_->index(current));
    dirPath_ = current.toStdString();
}

void frmS_GenbaFolder::setDrive(const std::string& root)
{
    const QString drive = ui::qs(root);
    if (Drive1->findText(drive) < 0)
        Drive1->addItem(drive);
    Drive1->setCurrentIndex(Drive1->findText(drive));
    Drive1_Change();
}

void frmS_GenbaFolder::setDirPath(const std::string& folder)
{
    Dir1->setCurrentIndex(model_->index(ui::qs(folder)));
    dirPath_ = folder;
    Dir1_Change();
}

void frmS_GenbaFolder::Drive1_Change()
{
    try {
        const QString drive = Drive1->currentText();
        const QStorageInfo volume(drive);
        if (!volume.isValid() || !volume.isReady() || !QDir(drive).exists())
            throw text::pathNotFound(drive.toStdString());
        model_->setRootPath(drive);
        Dir1->setRootIndex(model_->index(drive));
        Dir1->setCurrentIndex(model_->index(drive));
        // The folder list now stands on the drive: that is the folder chosen until another is.
        dirPath_ = drive.toStdString();
        Dir1_Change();
    } catch (...) {
        bas_GenbaKanri::ShowError();
        txtGenbaFolder->clear();
    }
}

void frmS_GenbaFolder::Dir1_Change()
{
    // A file-system root keeps its own "/" and gets one more, as a drive root does.
    txtGenbaFolder->setText(ui::qs(dirPath_ + "/"));
}

void frmS_GenbaFolder::cmdEnd_Click()
{
    const std::string root = txtGenbaFolder->text().toStdString();
    // DrivePath.sav and the current-site file hold the root in CP932, the latter in
    // quotes: a folder whose path CP932 cannot hold, or that holds a quote, would come
    // back as another folder.
    if (root.find('"') != std::string::npos || text::fromCp932(text::toCp932(root)) != root) {
        ui::MsgBox("このフォルダは現場フォルダにできません。\n\n"
                   "「\"」や Shift-JIS にない文字を含むパスは使えません。",
                   ui::Icon::Exclamation, ui::Buttons::OK, "現場フォルダの変更");
        return;
    }
    try {
        writeDrivePath(root);
    } catch (...) {
        bas_GenbaKanri::ShowError();
        return;
    }
    gs().GenbaRoot = root;
    unload();
    if (showSiteManager)
        showSiteManager();
}

}  // namespace zv::site::forms

#pragma once
// The site root: choose a drive and a folder, and "ＯＫ" keeps it in DrivePath.sav and
// shows the site manager with the sites under the new root.
#include "ui/Form.h"

#include <functional>
#include <string>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace zv::ui {
class MdiFrame;
}

namespace zv::site::forms {

class frmS_GenbaFolder : public ui::Form {
    Q_OBJECT
public:
    explicit frmS_GenbaFolder(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);

    QLineEdit* txtGenbaFolder;
    QComboBox* Drive1;
    QTreeView* Dir1;
    QPushButton* cmdEnd;

    // Shows the site manager after the root was saved; by default a new manager in the
    // frame.
    std::function<void()> showSiteManager;

    // The drive (a mounted file-system root) and folder chosen in the lists.
    void setDrive(const std::string& root);
    void setDirPath(const std::string& folder);
    void Drive1_Change();
    void Dir1_Change();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    ui::MdiFrame* frame_;
    QFileSystemModel* model_;
    std::string dirPath_;
};

}  // namespace zv::site::forms

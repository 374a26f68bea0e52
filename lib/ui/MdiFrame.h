#pragma once
// A multi-document frame: a main window whose centre is an MDI area holding the child
// forms, with a menu bar and toolbars. Its background colour is the suite's frame
// colour (0x00BBGGRR). MDIForm_Load runs at the first load() or show; closing asks
// MDIForm_Unload, which may keep the frame.
#include "ui/Twips.h"

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace zv::ui {

class Form;

class MdiFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit MdiFrame(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return area_; }
    void setCaption(std::string_view caption);
    std::string caption() const;
    void setBackColor(uint32_t bgr);
    uint32_t backColor() const { return backColor_; }
    // Place and size in twips.
    void Move(int left, int top, int width, int height);

    // Shows a form as a child window of the frame, loading it first; the child keeps the
    // place and size in twips that the form was given (outer size of its frame).
    QMdiSubWindow* showChild(Form* form);
    // Shows a form as a child with a fixed border: a title and a close box, no minimise
    // or maximise button.
    QMdiSubWindow* showFixedChild(Form* form);
    // The child forms, in the order they were first shown.
    std::vector<Form*> childForms() const;
    Form* activeForm() const;

    // Menus: a top-level menu, an item with its click handler, a separator.
    QMenu* addMenu(std::string_view caption);
    QMenu* addSubMenu(QMenu* menu, std::string_view caption);
    QAction* addItem(QMenu* menu, std::string_view caption, std::function<void()> handler);
    void addSeparator(QMenu* menu);
    // Toolbars: a toolbar and a button with its key (objectName), tool tip, icon and handler.
    QToolBar* addToolbar(std::string_view name);
    QAction* addToolButton(QToolBar* bar, std::string_view key, std::string_view toolTip, const QIcon& icon,
                           std::function<void()> handler);

    void load();
    bool isLoaded() const { return loaded_; }
    void showFrame();  // load and show
    bool unload();     // false when MDIForm_Unload kept the frame

protected:
    virtual void MDIForm_Load() {}
    virtual void MDIForm_Unload(bool& cancel) {}
    void closeEvent(QCloseEvent* event) override;

private:
    QMdiArea* area_;
    uint32_t backColor_ = 0x808080;  // Qt's own MDI background until set
    bool loaded_ = false;
    bool closing_ = false;
};

}  // namespace zv::ui

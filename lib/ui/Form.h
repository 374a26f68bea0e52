#pragma once
// The base of every window of the suite. A form is built (its controls made) in its
// constructor and loaded (its Form_Load run) the first time it is shown; it is shown as
// a child of a multi-document frame (MdiFrame::showChild), as a top-level window
// (showModeless) or as a modal dialog (showModal), and unloaded by unload() or by its
// close box, which first ask Form_Unload whether it may go.
//
// Modal showing: a program waits in a local event loop until the form is hidden or
// unloaded. A test must not wait, so it installs a modal handler (the test support does
// this): showModal then shows the form, hands it to the handler, which drives it (sets
// text, clicks buttons, unloads or hides it), and returns.
#include "ui/Twips.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QMdiSubWindow;

namespace zv::ui {

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Caption (window title).
    void setCaption(std::string_view caption);
    std::string caption() const;
    // Background colour 0x00BBGGRR.
    void setBackColor(uint32_t bgr);
    uint32_t backColor() const;

    // Place and size in twips; a form inside a multi-document frame is moved with its
    // frame. Width and height below 0 keep the present size.
    void Move(int left, int top, int width = -1, int height = -1);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);

    // Life cycle.
    void load();                   // runs Form_Load once until the next unload
    bool isLoaded() const { return loaded_; }
    void showModeless();           // load and show (inside its frame when it has one)
    void showModal();              // load, show modal and wait until hidden or unloaded
    bool unload();                 // false when Form_Unload cancelled
    void hideForm();               // hide without unloading (a modal form so returns)
    // A form made with new sets this so that unloading also deletes it (with its
    // multi-document frame window). Off by default.
    void setDeleteOnUnload(bool on) { deleteOnUnload_ = on; }
    bool deleteOnUnload() const { return deleteOnUnload_; }

    // The multi-document frame window holding the form, if any.
    QMdiSubWindow* subWindow() const;
    // The window that is moved, shown and hidden: the frame window or the form itself.
    QWidget* container() const;

    using ModalHandler = std::function<void(Form&)>;
    // Replaces how showModal waits (nullptr: a local event loop). Returns the old one.
    static ModalHandler setModalHandler(ModalHandler handler);
    static const ModalHandler& modalHandler();

    // Runs the activation handler (a frame calls it when the form becomes active).
    void activate() { Form_Activate(); }

signals:
    void loaded();
    void unloaded();
    void hidden();

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    virtual void Form_Unload(bool& cancel) {}

    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void finishUnload();

    bool loaded_ = false;
    bool loading_ = false;
    bool deleteOnUnload_ = false;
    bool unloading_ = false;
};

}  // namespace zv::ui

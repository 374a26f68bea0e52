#pragma once
// How the shared windows find the window they fill.
//
// The point list picker (frmT_TrvLis) and the plot window (frmGR_Kakuti) are not told
// which window opened them. The opener stores a code in the program-wide state and the
// shared window writes its results straight into the window of that code:
//
//   picker  TrvLisCaller   11 known points, 12 latitude/longitude, 13 S・T, 14 centreline,
//                          15 geoid height, 16 point-to-point, 17 plane-system conversion,
//                          18 open traverse, 20 semi-dynamic, 21 revision correction
//   plot    PlotMode       11 parcels, 17 break lines (list box List3)
//           PlotPickForm   in mode 14: 1 elevation check, 3 horizontal check, 4 simple
//                          network, 5 result S・T data, 6 traverse height routes
//
// A receiving window implements TrvLisCallerWindow or PlotPickCallerWindow and registers
// itself under its code while it is loaded, usually with a CallerRegistration member:
//
//   class frmXxx_Data : public EntryWindow { ... };          // EntryWindow registers itself
//
//   class frmT_KouteiData : public ui::Form, public PlotPickCallerWindow {
//       CallerRegistration<PlotPickCallerWindow> plotReg_;
//       void Form_Load() override {
//           site::gs().PlotPickForm = 1;
//           plotReg_.set(plotPickFormCallers(), 1, this);
//           ...
//       }
//       void Form_Unload(bool&) override { plotReg_.clear(); }
//       QListWidget* plotPickList(int number) override { return number == 1 ? List1 : nullptr; }
//   };
//
// What a shared window writes for each code (which grid, which columns, which list) is
// fixed in the shared window; the receiving window only hands out its controls. A code
// whose window is not registered (not loaded, or not part of this program) receives
// nothing: the shared window still does the rest of its work (InputRow advances, picked
// stations are stored), as it does for a code it does not know.
//
// The registries hold plain pointers: a window must leave its registry before it is
// destroyed, which CallerRegistration does in its destructor.
#include <map>

class QAbstractButton;
class QLineEdit;
class QListWidget;
class QWidget;

namespace zv::ui {
class Grid;
}

namespace zv::forms {

// The open-traverse window's known-point boxes: backsight (row 0) and start point
// (row 1), and the option that selects a backsight given by direction angle.
struct KnownPointBoxes {
    QLineEdit* txtName0 = nullptr;
    QLineEdit* txtX0 = nullptr;
    QLineEdit* txtY0 = nullptr;
    QLineEdit* txtName1 = nullptr;
    QLineEdit* txtX1 = nullptr;
    QLineEdit* txtY1 = nullptr;
    QAbstractButton* Option1 = nullptr;   // "方向角入力": checked = backsight by direction angle
    // The display columns the window's file keeps of a name (0: all of it): a picked name
    // is shown as the file will hold it.
    int nameColumns = 0;
};

// A window that the point list picker fills (registered in trvLisCallers()).
class TrvLisCallerWindow {
public:
    virtual ~TrvLisCallerWindow() = default;
    // The window's grid SS1 (number 1) or SS2 (number 2); nullptr when it has none.
    virtual ui::Grid* trvLisGrid(int number) = 0;
    // The window's "１行追加" button cmdTuika (enabled again when the picker is
    // cancelled); nullptr when it has none.
    virtual QWidget* trvLisAddButton() = 0;
    // The known-point boxes: only the open-traverse window (code 18) has them.
    virtual const KnownPointBoxes* trvLisKnownPoints() { return nullptr; }
};

// A window that the plot window fills with picked points (registered in
// plotModeCallers() under PlotMode 11 or 17, or in plotPickFormCallers() under its
// PlotPickForm code).
class PlotPickCallerWindow {
public:
    virtual ~PlotPickCallerWindow() = default;
    // The list box List1, List3, List4 or List5 by its number; nullptr when missing.
    virtual QListWidget* plotPickList(int number) = 0;
    // The tab shown in the window's tab control SSTab (the simple-network window);
    // 0 for a window without one.
    virtual int plotPickTab() { return 0; }
};

// Windows by code. A code holds one window at a time: registering another window under
// it replaces the first (the window loaded last is the one the code means).
template <class W>
class CallerRegistry {
public:
    void add(int code, W* window) { windows_[code] = window; }
    // Removes `window` from `code` when it is the one registered there.
    void remove(int code, W* window) {
        auto it = windows_.find(code);
        if (it != windows_.end() && it->second == window) windows_.erase(it);
    }
    // The window of `code`, or nullptr.
    W* find(int code) const {
        auto it = windows_.find(code);
        return it == windows_.end() ? nullptr : it->second;
    }
    bool empty() const { return windows_.empty(); }

private:
    std::map<int, W*> windows_;
};

// The registries of the process (one window per code, like the program-wide state).
CallerRegistry<TrvLisCallerWindow>& trvLisCallers();
CallerRegistry<PlotPickCallerWindow>& plotModeCallers();
CallerRegistry<PlotPickCallerWindow>& plotPickFormCallers();

// One registration held by a window: set() registers (dropping an earlier registration
// of the same holder), clear() and the destructor remove it.
template <class W>
class CallerRegistration {
public:
    CallerRegistration() = default;
    CallerRegistration(const CallerRegistration&) = delete;
    CallerRegistration& operator=(const CallerRegistration&) = delete;
    ~CallerRegistration() { clear(); }

    void set(CallerRegistry<W>& registry, int code, W* window) {
        clear();
        registry.add(code, window);
        registry_ = &registry;
        code_ = code;
        window_ = window;
    }
    void clear() {
        if (registry_) registry_->remove(code_, window_);
        registry_ = nullptr;
        window_ = nullptr;
    }
    bool active() const { return registry_ != nullptr; }
    int code() const { return code_; }

private:
    CallerRegistry<W>* registry_ = nullptr;
    int code_ = 0;
    W* window_ = nullptr;
};

}  // namespace zv::forms

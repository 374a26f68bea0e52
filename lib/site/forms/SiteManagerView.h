#pragma once
// The site manager as its small windows (settings, copy, delete, choice) see it: they tell
// it when the sites change and name the chosen site in the caption of its frame.
namespace zv::ui {
class MdiFrame;
}

namespace zv::site::forms {

class SiteManagerView {
public:
    // Scans the site root again and rebuilds the lists.
    virtual void GenbaDir() = 0;
    // Shows the current view again after a scan that succeeded.
    virtual void RefreshView() = 0;
    // The main frame whose caption names the chosen site (may be null).
    virtual ui::MdiFrame* frame() const = 0;

protected:
    ~SiteManagerView() = default;
};

}  // namespace zv::site::forms

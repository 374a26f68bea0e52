#pragma once
// What the plot window's procedures and its distance and area tools need of the plot
// window that is open: the picture its pick line is drawn on, and closing it with its
// tools. The plot window implements it; they reach it through current() and so need
// nothing else of the window.
namespace zv::ui {
class PictureBox;
}

namespace zv::plot {

class PlotCanvas {
public:
    PlotCanvas(const PlotCanvas&) = delete;
    PlotCanvas& operator=(const PlotCanvas&) = delete;

    // The plot window that exists, if any (there is one at a time: the one made or
    // loaded last).
    static PlotCanvas* current();

    // The drawing area of the plot (its pick line lives on its overlay).
    virtual ui::PictureBox& pickPicture() = 0;
    // Closes the distance and area tools (windows of their own); with `plotToo`, the plot.
    virtual void unloadWithTools(bool plotToo) = 0;

protected:
    PlotCanvas() = default;
    // A plot that goes away is no longer the current one.
    ~PlotCanvas();
    // Makes this plot the one current() answers.
    void makeCurrent();
};

}  // namespace zv::plot
